#pragma once

#include <cstdint>

namespace engine {

/// The frame clock of one engine: game time (scaled, frozen by a time scale of 0) against
/// real time, and the fixed physics step. Advanced only by the main loop.
class FrameTimer {
public:
    static constexpr float FIXED_DELTA_TIME = 0.02f;  ///< seconds per physics step
    /// A frame longer than this (seconds) counts as this long, so a stall or a debugger
    /// break does not arrive as one huge step.
    static constexpr float MAXIMUM_DELTA_TIME = 1.0f / 3.0f;
    /// Physics steps a frame may run to catch up; the rest of a backlog is dropped.
    static constexpr int MAX_FIXED_STEPS_PER_FRAME = 8;

    float timeScale = 1;
    float deltaTime = 0;          ///< seconds of game time this frame
    float unscaledDeltaTime = 0;  ///< seconds of real time this frame, capped
    double time = 0;              ///< game seconds since start
    double unscaledTime = 0;      ///< real seconds since start
    double fixedTime = 0;         ///< game seconds reached by physics steps
    int64_t frameCount = 0;
    int64_t fixedStepCount = 0;
    int targetFrameRate = 60;
    bool inFixedStep = false;

    /// Starts a frame that took `realSeconds` of wall time.
    void BeginFrame(double realSeconds);
    /// A frame while the app is suspended: only unscaledDeltaTime says how long it took;
    /// neither clock moves.
    void BeginSuspendedFrame(double realSeconds);
    /// The number of physics steps this frame owes, taking them from the accumulator.
    int TakeFixedSteps();
    /// The next frame comes after the app was in the background: it counts as one target
    /// frame whatever the wall clock says.
    void NotifyResumed() { resumed_ = true; }

private:
    double accumulator_ = 0;
    bool resumed_ = false;
};

/// Read access to the current engine's frame clock, for game code.
class Time {
public:
    /// Game seconds this frame; inside FixedUpdate, the physics step.
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime() { return FrameTimer::FIXED_DELTA_TIME; }
    static float timeScale();
    static void SetTimeScale(float scale);
    static double time();
    static double unscaledTime();
    static int64_t frameCount();
};

}  // namespace engine
