#pragma once

#include <cstdint>

namespace engine {

/// A small seeded random source for effects: the same seed gives the same sequence on
/// every machine. Effects keep their own so drawing one never disturbs the game's draws.
class XorShift32 {
public:
    /// A seed of 0 (which xorshift cannot leave) is taken as a fixed non-zero one.
    explicit XorShift32(uint32_t seed = 1) : state_(seed ? seed : 0x9E3779B9u) {}

    uint32_t Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    /// Uniform in [0, 1).
    float Value() { return float(Next() >> 8) * (1.0f / 16777216.0f); }
    /// Uniform in [min, max).
    float Range(float min, float max) { return min + (max - min) * Value(); }

private:
    uint32_t state_;
};

}  // namespace engine
