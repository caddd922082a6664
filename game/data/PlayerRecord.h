#pragma once

#include "game/data/PlayerData.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// Reads a stored player record. Damage inside a sound record costs only the damaged fields: a
/// value of the wrong type or out of its range keeps the field's default, counts and gold below 0
/// read as 0, a next level below 1 as 1, and a region that is none as USA; each such field adds
/// one line naming it to `problems`. Nothing, with one line in `problems`, when the text is no
/// record at all (not JSON, or not a JSON object).
std::optional<PlayerData> ReadPlayerRecord(std::string_view text, std::vector<std::string>& problems);

}  // namespace game
