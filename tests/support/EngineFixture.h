#pragma once

#include <gtest/gtest.h>

#include "engine/core/Lifecycle.h"
#include "support/Recorder.h"

namespace testsupport {

/// A fresh engine per test, stepped at 60 frames a second.
class EngineFixture : public ::testing::Test {
protected:
    static constexpr double FRAME = 1.0 / 60.0;

    void Frames(int n, double seconds = FRAME) {
        for (int i = 0; i < n; ++i) engine.Frame(seconds);
    }
    /// Advances whole frames until at least `seconds` of real time have passed.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds / FRAME + 0.5)); }

    CallLog log;  ///< declared before the engine: recorders write to it while it shuts down
    engine::Engine engine;
};

}  // namespace testsupport
