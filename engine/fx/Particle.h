#pragma once

#include "engine/core/Math.h"

namespace engine {

/// One live particle. A renderer draws a quad of `size` by `size` centred on `position`,
/// turned by `rotation`, tinted by `color`; the rest is the emitter's to simulate.
struct Particle {
    Vec2 position;  ///< in the emitter's simulation space
    float size = 0;
    float rotation = 0;  ///< degrees counter-clockwise
    Color color;

    Vec2 origin;         ///< where it was born
    Vec2 velocity;       ///< at birth, units per second
    float age = 0;       ///< seconds
    float lifetime = 1;  ///< seconds
    float startSize = 0;
    float startRotation = 0;
    float rotationSpeed = 0;
};

}  // namespace engine
