#pragma once

#include <cstdint>

namespace game {

/// The kind of a level object; stored in templates as its number.
enum class ObjType : std::int32_t {
    obstacle = 0,  ///< plain obstacles and cover, and the default
    jump = 1,      ///< obstacles that must be jumped
    coin = 2,      ///< coins; never removed by the off-screen rule
    item = 3,      ///< items; contact counts toward achievements
    portal = 4,
    special = 5,
};

}  // namespace game
