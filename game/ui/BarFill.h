#pragma once

#include <algorithm>

namespace game {

/// A result screen's progress bar moves over FILL_MOVE_TIME, then holds until FILL_TIME
/// (game seconds) before the screen goes on.
inline constexpr float FILL_MOVE_TIME = 1.0f;
inline constexpr float FILL_TIME = 1.5f;

/// A progress bar moving from `from` to `to`, both counted in parts of `whole`.
struct BarFill {
    float from = 0;
    float to = 0;
    float whole = 1;

    /// The bar's fill amount `elapsed` seconds after the move began.
    float At(float elapsed) const {
        return (from + (to - from) * std::clamp(elapsed / FILL_MOVE_TIME, 0.0f, 1.0f)) / whole;
    }
};

/// The fill's sound starts; returns the fill to step through for FILL_TIME.
BarFill StartBarFill(float from, float to, float whole);

}  // namespace game
