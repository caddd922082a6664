#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/ObjectId.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {

class Transform;

/// What a tween writes to.
enum class TweenProperty : uint8_t {
    None,              ///< nothing: a delayed call
    Position,          ///< Transform world position
    LocalPosition,     ///< Transform local position
    AnchoredPosition,  ///< RectTransform anchoredPosition
    LocalScale,        ///< Transform local scale
    Float,             ///< through getFloat / setFloat
    Color,             ///< through getColor / setColor
};

/// Up to four channels of a tweened value: x y z of a vector, r g b a of a colour, or
/// one float in the first.
struct TweenValue {
    float v[4] = {0, 0, 0, 0};
};

/// Channel bits of TweenState::channels.
inline constexpr uint8_t CHANNEL_X = 1, CHANNEL_Y = 2, CHANNEL_Z = 4, CHANNEL_W = 8;

/// One tween as the TweenManager keeps it: what it writes, its settings and its
/// progress. Built by Tweens, changed through Tween handles.
struct TweenState {
    // What it writes.
    TweenProperty property = TweenProperty::None;
    uint8_t channels = 0;            ///< the channels driven; the others are left as they are
    Transform* transform = nullptr;  ///< for the transform properties; valid while `owner` lives
    std::function<float()> getFloat;
    std::function<void(float)> setFloat;
    std::function<Color()> getColor;
    std::function<void(Color)> setColor;
    TweenValue from;  ///< read when it starts
    TweenValue to;

    // Settings.
    const void* target = nullptr;
    ObjectId owner;      ///< the game object written to; the tween ends with it
    ObjectId link;       ///< SetLink: another object it ends with
    float duration = 0;  ///< seconds per loop
    float delay = 0;     ///< seconds
    int loops = 1;       ///< below 0: forever
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool unscaled = false;
    std::function<void()> onComplete;
    std::function<void()> onUpdate;
    std::function<void()> onStepComplete;

    // Progress.
    bool started = false;  ///< the delay is over and `from` is read
    double waited = 0;     ///< seconds of delay spent
    double elapsed = 0;    ///< seconds into the current loop
    int completedLoops = 0;

    /// Neither `owner` nor `link` has been destroyed.
    bool TargetsAlive() const;
    /// Reads the start values.
    void Begin();
    /// Writes the values at linear progress `t` (0..1) of a forward play, eased.
    void Apply(float t);
    /// The linear progress in the current loop, yoyo turns included.
    float LoopProgress() const;
    /// The linear progress where the whole tween ends: a yoyo with an even count ends
    /// where it began.
    float FinalProgress() const;

private:
    TweenValue Read() const;
    void Write(const TweenValue& value) const;
};

}  // namespace engine
