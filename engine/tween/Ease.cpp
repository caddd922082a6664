/*
 * Turns linear progress into eased progress with one closed formula per curve and no stored state.
 * Out curves are In curves turned around, 1 - In(1 - t), and in-out curves join two half-height
 * pieces at 0.5. Results may leave 0..1 between the ends for the Back and Elastic shapes.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/core/Math.h"

namespace engine {
namespace {

constexpr float BACK = 1.70158f;  ///< overshoot of the Back eases (about 10%)
// Each half of InOutBack is drawn at half height, so it needs about 20% overshoot of its own to
// show about 10% overall; a factor near 2.595 gives that.
constexpr float BACK_IN_OUT = BACK * 1.525f;

// Four parabolas that touch 1 where they meet. As n is d squared, the first reaches exactly 1 at t
// = 1 / d; the later ones dip to 0.75, 0.9375 and 0.984375.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float InOutPower(float t, float power) {
    // With power 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875; both branches meet at 0.5.
    return t < 0.5f ? std::pow(2 * t, power) / 2 : 1 - std::pow(2 - 2 * t, power) / 2;
}

}  // namespace

float ApplyEase(Ease ease, float t) {
    // Exact ends, whatever rounding the curves below have there: a finished tween sits
    // exactly on its end value.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const float u = 1 - t;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - u * u;
        case Ease::InOutQuad:
            return InOutPower(t, 2);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 - u * u * u;
        case Ease::InOutCubic:
            return InOutPower(t, 3);
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart:
            return 1 - u * u * u * u;
        case Ease::InOutQuart:
            return InOutPower(t, 4);
        case Ease::InSine:
            return 1 - std::cos(t * math::PI / 2);
        case Ease::OutSine:
            return std::sin(t * math::PI / 2);
        case Ease::InOutSine:
            return (1 - std::cos(t * math::PI)) / 2;
        case Ease::InBack:
            // Below zero until t passes about 0.63; t = 0.5 gives about -0.088.
            return (BACK + 1) * t * t * t - BACK * t * t;
        case Ease::OutBack:
            return 1 - (BACK + 1) * u * u * u + BACK * u * u;
        case Ease::InOutBack: {
            const float s = BACK_IN_OUT;
            if (t < 0.5f) return (2 * t) * (2 * t) * ((s + 1) * 2 * t - s) / 2;
            const float v = 2 * t - 2;
            return (v * v * ((s + 1) * v + s) + 2) / 2;
        }
        case Ease::InBounce:
            return 1 - OutBounce(u);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::OutElastic:
            // A sine that fades by half every tenth of t. At t = 1 the formula leaves about
            // 1.0005, which the early return above hides.
            return std::pow(2.0f, -10 * t) * std::sin((10 * t - 0.75f) * (2 * math::PI / 3)) + 1;
    }
    return t;
}

}  // namespace engine
