#pragma once

#include <cstdint>

namespace game {

/// The opening and closing effect of a panel. Stored as its integer value in templates.
enum class FxShow : std::int32_t {
    None = 0,
    Scale = 1,
    MoveUp = 2,
};

}  // namespace game
