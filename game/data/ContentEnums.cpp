#include "game/data/ContentEnums.h"

namespace game {

std::string_view MapRegionName(MapRegion region) {
    switch (region) {
        case MapRegion::USA: return "USA";
        case MapRegion::FRANCE: return "FRANCE";
        case MapRegion::JAPAN: return "JAPAN";
    }
    return {};
}

bool IsMapRegion(MapRegion region) { return !MapRegionName(region).empty(); }

bool IsOwnedFromStart(ItemUnlockType type) {
    const auto value = static_cast<std::int32_t>(type);
    return value == 5 || value == 6;
}

}  // namespace game
