#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/ContentEnums.h"

namespace app {

/// Which levels the level checker plays: whole regions, or a stretch of one.
struct LevelSelection {
    struct Part {
        game::MapRegion region = game::MapRegion::USA;
        int first = 1;
        int last = 0;  ///< 0: to the region's last level
    };
    std::vector<Part> parts;
};

/// Reads "all", a region ("USA", "France", "Japan", any case) or a region with levels
/// ("Japan:4" or "USA:1-12"); the one-line reason when it cannot be read.
std::optional<LevelSelection> ParseLevelSelection(std::string_view text, std::string& error);

}  // namespace app
