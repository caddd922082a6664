/*
 * Turns measured wall time into game time and a number of fixed physics steps. BeginFrame caps the
 * real time, scales it and adds it to the accumulator; TakeFixedSteps then withdraws whole steps
 * and normally leaves the remainder for later frames. The Time functions give access to the
 * current engine's timer.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

void FrameTimer::BeginFrame(double realSeconds) {
    double real = std::clamp(realSeconds, 0.0, static_cast<double>(MAXIMUM_DELTA_TIME));
    if (resumed_) {
        // The inner max prevents division by zero; at a target of 60, the resumed frame counts as
        // at most about 0.0167 s.
        real = std::min(real, 1.0 / std::max(targetFrameRate, 1));
        resumed_ = false;
    }
    unscaledDeltaTime = static_cast<float>(real);
    deltaTime = unscaledDeltaTime * timeScale;
    unscaledTime += real;
    time += deltaTime;
    accumulator_ += deltaTime;
}

void FrameTimer::BeginSuspendedFrame(double realSeconds) {
    unscaledDeltaTime = static_cast<float>(std::clamp(realSeconds, 0.0, static_cast<double>(MAXIMUM_DELTA_TIME)));
    deltaTime = 0;
}

int FrameTimer::TakeFixedSteps() {
    // The small bias keeps rounding from losing a step when the quotient lands just under a whole
    // number.
    int steps = static_cast<int>(accumulator_ / FIXED_DELTA_TIME + 1e-6);
    if (steps > MAX_FIXED_STEPS_PER_FRAME) {
        steps = MAX_FIXED_STEPS_PER_FRAME;
        // With 0.25 s owed, 12 steps are cut to 8 and the remaining 0.09 s is discarded, so the
        // backlog does not burden later frames.
        accumulator_ = 0;
    } else {
        // The bias can round a step up, which would leave a slightly negative remainder without
        // the max.
        accumulator_ = std::max(0.0, accumulator_ - steps * static_cast<double>(FIXED_DELTA_TIME));
    }
    return steps;
}

float Time::deltaTime() {
    const FrameTimer& t = Engine::Get().timer();
    return t.inFixedStep ? FrameTimer::FIXED_DELTA_TIME : t.deltaTime;
}
float Time::unscaledDeltaTime() { return Engine::Get().timer().unscaledDeltaTime; }
float Time::timeScale() { return Engine::Get().timer().timeScale; }
void Time::SetTimeScale(float scale) { Engine::Get().timer().timeScale = std::max(0.0f, scale); }
double Time::time() { return Engine::Get().timer().time; }
double Time::unscaledTime() { return Engine::Get().timer().unscaledTime; }
int64_t Time::frameCount() { return Engine::Get().timer().frameCount; }

}  // namespace engine
