#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

class FieldVisitor;

/// A value picked uniformly between two bounds for each particle.
struct FloatRange {
    float min = 0;
    float max = 0;

    /// Serialized as {"min": .., "max": ..}.
    void VisitFields(FieldVisitor& v);
};

/// A value that runs linearly from `start` at a particle's birth to `end` at its death.
template <class T>
struct OverLife {
    T start;
    T end;

    constexpr T At(float lifeFraction) const { return math::Lerp(start, end, lifeFraction); }

    /// Serialized as {"start": .., "end": ..}; made for float and Color.
    void VisitFields(FieldVisitor& v);
};

/// A number of particles emitted at once, at `time` seconds into every cycle.
struct Burst {
    float time = 0;  ///< seconds, in [0, duration)
    int count = 0;

    /// Serialized as {"time": .., "count": ..}.
    void VisitFields(FieldVisitor& v);
};

/// How an emitter looks and moves; plain data, set on a template or in code. Distances
/// are in the units of the space the emitter lives in (world units, or canvas units on a
/// canvas); angles in degrees counter-clockwise from +x; times in seconds.
struct ParticleSettings {
    float duration = 5;      ///< length of one emission cycle
    bool looping = true;     ///< start a new cycle at the end of each one; otherwise stop emitting
    bool prewarm = false;    ///< looping only: Play begins as if a whole cycle had already run
    int maxParticles = 100;  ///< capacity, fixed at Play; particles beyond it are not emitted

    float rateOverTime = 10;    ///< particles per second while emitting
    std::vector<Burst> bursts;  ///< read at emission time; no allocation while running

    FloatRange lifetime{1, 1};
    FloatRange startSpeed{1, 1};       ///< units per second
    FloatRange startSize{0.1f, 0.1f};  ///< quad width and height, in units
    FloatRange startRotation{0, 0};    ///< degrees
    FloatRange rotationSpeed{0, 0};    ///< degrees per second
    Color startColor = Color::White();

    float direction = 90;   ///< centre of the directions particles leave in; 90 is up
    float spread = 0;       ///< full width of the cone of directions, degrees
    float shapeRadius = 0;  ///< particles start anywhere in a circle this wide around the emitter
    Vec2 gravity{0, 0};     ///< acceleration, units per second squared

    OverLife<Color> colorOverLife{Color::White(), Color::White()};  ///< multiplies startColor
    OverLife<float> sizeOverLife{1, 1};                             ///< multiplies startSize

    /// Every field above under its own name; ranges, bursts and curves as nested objects.
    void VisitFields(FieldVisitor& v);
};

}  // namespace engine
