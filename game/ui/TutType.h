#pragma once

#include <cstdint>

namespace game {

/// Which tutorial hint is showing: hold left to hide, or tap right to jump.
enum class TutType : std::int32_t {
    Hide = 0,
    Jump = 1,
};

}  // namespace game
