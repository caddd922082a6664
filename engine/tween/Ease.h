#pragma once

#include <cstdint>

namespace engine {

/// The shape of a tween's progress over time. Every ease maps 0 to 0 and 1 to 1;
/// Back and Elastic overshoot in between.
enum class Ease : uint8_t {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    OutElastic,
};

/// The eased progress for linear progress `t`; `t` is clamped to 0..1.
float ApplyEase(Ease ease, float t);

}  // namespace engine
