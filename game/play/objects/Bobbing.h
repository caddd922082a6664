#pragma once

#include "engine/core/Time.h"

namespace game {

/// One physics step of an object bobbing between `low` and `low + height`: `y` moved by
/// `speed` (world units per second, signed), which turns round past either end.
inline float BobStep(float y, float& speed, float low, float height) {
    y += speed * engine::Time::fixedDeltaTime();
    if (y > low + height || y < low) speed = -speed;
    return y;
}

}  // namespace game
