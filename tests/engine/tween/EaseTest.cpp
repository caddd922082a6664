/*
 * Samples the listed easing curves at their ends, at their middle and beyond their range, then
 * walks each in small steps to look for breaks. Both tests go through the same table, so a curve
 * added there gets both checks.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/Ease.h"

using engine::ApplyEase;
using engine::Ease;

namespace {

struct EaseCase {
    Ease ease;
    float half;  ///< the value at t = 0.5
};

constexpr EaseCase CASES[] = {
    {Ease::Linear, 0.5f},          {Ease::InQuad, 0.25f},       {Ease::OutQuad, 0.75f},
    {Ease::InOutQuad, 0.5f},       {Ease::InCubic, 0.125f},     {Ease::OutCubic, 0.875f},
    {Ease::InOutCubic, 0.5f},      {Ease::InQuart, 0.0625f},    {Ease::OutQuart, 0.9375f},
    {Ease::InOutQuart, 0.5f},      {Ease::InSine, 0.292893f},   {Ease::OutSine, 0.707107f},
    {Ease::InOutSine, 0.5f},       {Ease::InBack, -0.0876975f}, {Ease::OutBack, 1.0876975f},
    {Ease::InOutBack, 0.5f},       {Ease::InBounce, 0.234375f}, {Ease::OutBounce, 0.765625f},
    {Ease::OutElastic, 1.015625f},
};

TEST(EaseTest, EndsAreExactAndMidpointsMatchTheCurves) {
    for (const EaseCase& c : CASES) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_EQ(ApplyEase(c.ease, 0), 0.0f);
        EXPECT_EQ(ApplyEase(c.ease, 1), 1.0f);
        EXPECT_NEAR(ApplyEase(c.ease, 0.5f), c.half, 1e-5f);
        // Times outside 0 to 1 must give exactly the end values, even for curves that overshoot in
        // between.
        EXPECT_EQ(ApplyEase(c.ease, -0.5f), 0.0f);
        EXPECT_EQ(ApplyEase(c.ease, 1.5f), 1.0f);
    }
}

// Piecewise curves (in-out halves, bounce arcs) must meet where the pieces join, or a
// tween jumps visibly mid-flight.
TEST(EaseTest, CurvesHaveNoJumps) {
    constexpr int STEPS = 2000;
    for (const EaseCase& c : CASES) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        float previous = ApplyEase(c.ease, 0);
        for (int i = 1; i <= STEPS; ++i) {
            float value = ApplyEase(c.ease, static_cast<float>(i) / STEPS);
            // With 2000 steps, a change of 0.02 a step allows a slope of up to 40, so steep curves
            // pass and a real break does not.
            ASSERT_LT(std::fabs(value - previous), 0.02f) << "at step " << i;
            previous = value;
        }
    }
}

}  // namespace
