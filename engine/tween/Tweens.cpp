/*
 * Turns each request into a TweenState and hands it to the current TweenManager, whose Add gives
 * back the handle the caller gets. Transform tweens are built by OnTransform and colour tweens by
 * OnColor, while float tweens and delayed calls fill in their own state; all of them end in Start.
 * Only the end value and a channel mask are set here, and the start value is left for when the
 * tween begins. Kill and IsTweening go the other way and look tweens up by target pointer.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenState.h"

namespace engine {
namespace {

constexpr uint8_t CHANNELS_XY = CHANNEL_X | CHANNEL_Y;
constexpr uint8_t CHANNELS_XYZ = CHANNEL_X | CHANNEL_Y | CHANNEL_Z;
constexpr uint8_t CHANNELS_RGBA = CHANNEL_X | CHANNEL_Y | CHANNEL_Z | CHANNEL_W;

// Takes the state by value and moves it on, so the callbacks inside are not copied on their way to
// the manager.
Tween Start(TweenState state, float duration) {
    state.duration = duration;
    return TweenManager::Current().Add(std::move(state));
}

// Reads the game object's id at once, so `transform` must not be null and must already be on an
// object.
Tween OnTransform(Transform* transform, TweenProperty property, uint8_t channels, Vec3 end, float duration) {
    TweenState s;
    s.property = property;
    s.channels = channels;
    s.transform = transform;
    s.target = transform;
    // The raw transform pointer is valid only while this object lives; the id lets TargetsAlive()
    // find that out without touching the pointer.
    s.owner = transform->gameObject()->id();
    s.to = {{end.x, end.y, end.z, 0}};
    return Start(std::move(s), duration);
}

// Sets neither target nor owner, since the functions do not reveal which object they write to.
Tween OnColor(std::function<Color()> getter, std::function<void(Color)> setter, uint8_t channels, Color end,
              float duration) {
    TweenState s;
    s.property = TweenProperty::Color;
    s.channels = channels;
    s.getColor = std::move(getter);
    s.setColor = std::move(setter);
    s.to = {{end.r, end.g, end.b, end.a}};
    return Start(std::move(s), duration);
}

}  // namespace

Tween Tweens::Move(Transform* t, Vec2 end, float duration) {
    return OnTransform(t, TweenProperty::Position, CHANNELS_XY, end, duration);
}
Tween Tweens::Move(Transform* t, Vec3 end, float duration) {
    return OnTransform(t, TweenProperty::Position, CHANNELS_XYZ, end, duration);
}
Tween Tweens::MoveX(Transform* t, float end, float duration) {
    // The 0 only fills the unused slots. MoveX(t, 5, 1) stores {5, 0, 0, 0} with CHANNEL_X alone,
    // so y and z are not pulled to 0; the other one-axis tweens rely on the same mask.
    return OnTransform(t, TweenProperty::Position, CHANNEL_X, {end, 0}, duration);
}
Tween Tweens::MoveY(Transform* t, float end, float duration) {
    return OnTransform(t, TweenProperty::Position, CHANNEL_Y, {0, end}, duration);
}

Tween Tweens::LocalMove(Transform* t, Vec2 end, float duration) {
    return OnTransform(t, TweenProperty::LocalPosition, CHANNELS_XY, end, duration);
}
Tween Tweens::LocalMove(Transform* t, Vec3 end, float duration) {
    return OnTransform(t, TweenProperty::LocalPosition, CHANNELS_XYZ, end, duration);
}
Tween Tweens::LocalMoveX(Transform* t, float end, float duration) {
    return OnTransform(t, TweenProperty::LocalPosition, CHANNEL_X, {end, 0}, duration);
}
Tween Tweens::LocalMoveY(Transform* t, float end, float duration) {
    return OnTransform(t, TweenProperty::LocalPosition, CHANNEL_Y, {0, end}, duration);
}

// The state holds a plain Transform pointer, so AnchoredPosition must be paired only with a
// RectTransform; the parameter type of these three methods ensures it.
Tween Tweens::AnchorPos(RectTransform* r, Vec2 end, float duration) {
    return OnTransform(r, TweenProperty::AnchoredPosition, CHANNELS_XY, end, duration);
}
Tween Tweens::AnchorPosX(RectTransform* r, float end, float duration) {
    return OnTransform(r, TweenProperty::AnchoredPosition, CHANNEL_X, {end, 0}, duration);
}
Tween Tweens::AnchorPosY(RectTransform* r, float end, float duration) {
    return OnTransform(r, TweenProperty::AnchoredPosition, CHANNEL_Y, {0, end}, duration);
}

// The three axes share an end but not a start: a scale of (1, 2, 1) tweened to 3 moves each axis
// from its own value to 3.
Tween Tweens::Scale(Transform* t, float end, float duration) {
    return OnTransform(t, TweenProperty::LocalScale, CHANNELS_XYZ, {end, end, end}, duration);
}
Tween Tweens::Scale(Transform* t, Vec3 end, float duration) {
    return OnTransform(t, TweenProperty::LocalScale, CHANNELS_XYZ, end, duration);
}
Tween Tweens::ScaleX(Transform* t, float end, float duration) {
    return OnTransform(t, TweenProperty::LocalScale, CHANNEL_X, {end, 0}, duration);
}
Tween Tweens::ScaleY(Transform* t, float end, float duration) {
    return OnTransform(t, TweenProperty::LocalScale, CHANNEL_Y, {0, end}, duration);
}

Tween Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float end,
                 float duration) {
    TweenState s;
    s.property = TweenProperty::Float;
    // A lone float travels in the first slot, so it needs the first channel bit.
    s.channels = CHANNEL_X;
    s.getFloat = std::move(getter);
    s.setFloat = std::move(setter);
    s.to = {{end, 0, 0, 0}};
    return Start(std::move(s), duration);
}

Tween Tweens::To(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                 float duration) {
    return OnColor(std::move(getter), std::move(setter), CHANNELS_RGBA, end, duration);
}

Tween Tweens::Fade(std::function<Color()> getter, std::function<void(Color)> setter, float alpha,
                   float duration) {
    // The zero r, g and b are placeholders that the mask leaves out; only the alpha slot counts as
    // an end value.
    return OnColor(std::move(getter), std::move(setter), CHANNEL_W, {0, 0, 0, alpha}, duration);
}

// The wait is the tween's duration, not its delay: a single loop with no property and no channels,
// whose completion runs the callback. With no owner it is not tied to the life of an object unless
// it is linked to one.
Tween Tweens::DelayedCall(float seconds, std::function<void()> callback, bool ignoreTimeScale) {
    TweenState s;
    s.unscaled = ignoreTimeScale;
    s.onComplete = std::move(callback);
    return Start(std::move(s), seconds);
}

int Tweens::Kill(const void* target, bool complete) {
    // Exists() is asked before Current(), so objects torn down after the manager can still call
    // this and get 0.
    return TweenManager::Exists() ? TweenManager::Current().KillTarget(target, complete) : 0;
}

bool Tweens::IsTweening(const void* target) {
    return TweenManager::Exists() && TweenManager::Current().IsTweening(target);
}

}  // namespace engine
