#pragma once

#include <cstdint>

namespace game {

/// The tabs of the home screen's bottom bar. Stored as its integer value in templates.
enum class HomeTabType : std::int32_t {
    Gameplay = 0,
    Map = 1,
    CatHouse = 2,
    Skin = 3,
    Store = 4,
};

}  // namespace game
