#pragma once

#include <cstdint>
#include <random>

namespace engine {

/// The game's one seeded random source. The engine is std::mt19937, whose output the standard fixes;
/// the distributions are our own, so a seed gives the same numbers with every standard library and
/// compiler. Not thread-safe.
class Random {
public:
    static constexpr std::uint32_t DEFAULT_SEED = 5489u;

    explicit Random(std::uint32_t seed = DEFAULT_SEED) : engine(seed) {}

    void Seed(std::uint32_t seed) { engine.seed(seed); }

    /// A uniform integer in [minInclusive, maxExclusive); minInclusive when maxExclusive <= minInclusive.
    int Range(int minInclusive, int maxExclusive);

    /// A uniform float between the two bounds, both included (either order).
    float Range(float minInclusive, float maxInclusive);

    /// A uniform float in [0, 1], both ends included.
    float Value();

    /// True with probability `probability`: never for 0 or less, always for 1 or more. Uses one draw.
    bool Chance(float probability);

private:
    std::uint32_t Next() { return static_cast<std::uint32_t>(engine()); }

    std::mt19937 engine;
};

}  // namespace engine
