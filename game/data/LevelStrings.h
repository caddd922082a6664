#pragma once

#include "game/data/Level.h"

#include <optional>
#include <string_view>
#include <vector>

// The two string encodings inside a level. Numbers are read the same way whatever the
// device's language: ',' counts as a decimal point, and neither the C nor the C++ locale is
// consulted. Surrounding blanks and a leading '+' are allowed; anything else left over, or a
// number that is not finite, means the part does not read.

namespace game {

/// A placement "distance_id" ("12.5_3", "7,25_40"). The id must be a whole number; a
/// decimal point followed only by zeros is accepted ("4.0_2.00"). Parts after the second
/// are ignored. Nothing when either part is missing or does not read.
std::optional<Milestone> ParsePlacement(std::string_view text);

/// A scan: numbers joined by '_'. Pieces that do not read are left out, so "5_x_3" gives
/// {5, 3}; a string with no readable piece gives an empty list.
std::vector<float> ParseScan(std::string_view text);

}  // namespace game
