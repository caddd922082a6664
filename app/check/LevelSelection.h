#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/ContentEnums.h"

namespace app {

/// Which levels the level checker plays: whole regions, or a stretch of one, or bonus streets.
struct LevelSelection {
    struct Part {
        game::MapRegion region = game::MapRegion::USA;
        int first = 1;
        int last = 0;  ///< 0: to the region's last level
        bool bonus = false;  ///< the bonus streets behind the portals instead of a region
        /// One endless run over every region's levels instead, to cross `first` streets.
        bool endless = false;
    };
    std::vector<Part> parts;
};

/// Reads a comma-separated list of "all", regions ("USA", "France", "Japan", any case),
/// regions with levels ("Japan:4", "USA:1-12"), bonus streets ("bonus", "bonus:3") and
/// endless runs ("endless" for 5 streets, "endless:12"); the one-line reason when it cannot
/// be read.
std::optional<LevelSelection> ParseLevelSelection(std::string_view text, std::string& error);

}  // namespace app
