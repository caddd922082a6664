#pragma once

#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "support/EngineFixture.h"

namespace testsupport {

/// An engine, whose tween manager runs in its frame, stepped at 60 frames a second.
class TweenFixture : public EngineFixture {
protected:
    /// A float driven by To(), with linear ease so values are easy to predict.
    engine::Tween Drive(float& value, float end, float duration) {
        return engine::Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
            .SetEase(engine::Ease::Linear);
    }

    engine::TweenManager& tweens = engine.tweens();
};

}  // namespace testsupport
