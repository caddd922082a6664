#include "engine/platform/Random.h"

#include <algorithm>

namespace engine {

namespace {

constexpr float UNIT_STEPS = 16777215.0f;  // 2^24 - 1: every step is exact in a float
constexpr float OPEN_UNIT_STEPS = 16777216.0f;

}  // namespace

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const std::uint64_t span =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Rejecting the top remainder of the 32-bit range keeps every value equally likely.
    const std::uint64_t limit = (std::uint64_t{1} << 32) / span * span;
    std::uint64_t draw = Next();
    while (draw >= limit)
        draw = Next();
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(draw % span));
}

float Random::Range(float minInclusive, float maxInclusive) {
    // Separate statements: a compiler may fuse one expression into a multiply-add on some targets,
    // which would change the last bit there.
    const float span = maxInclusive - minInclusive;
    const float offset = span * Value();
    const float value = minInclusive + offset;
    return std::clamp(value, std::min(minInclusive, maxInclusive), std::max(minInclusive, maxInclusive));
}

float Random::Value() {
    return static_cast<float>(Next() >> 8) / UNIT_STEPS;
}

bool Random::Chance(float probability) {
    return static_cast<float>(Next() >> 8) / OPEN_UNIT_STEPS < probability;
}

}  // namespace engine
