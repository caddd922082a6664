#pragma once

#include <cstdint>

namespace game {

/// Buzzes the phone, when the player allows it.
class Vibration {
public:
    /// Every footstep of a running cat.
    static constexpr int64_t FOOTSTEP_MS = 10;
    /// The cat hides, the cat is caught, a flying coin lands.
    static constexpr int64_t HIT_MS = 50;
    /// A falling switch or trap hits the ground.
    static constexpr int64_t DROP_MS = 100;

    /// Vibrates for `milliseconds` if the player's vibration setting is on.
    static void Vibrate(int64_t milliseconds);
};

}  // namespace game
