#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class RectTransform;
class Transform;

/// Starts tweens and delayed calls on the current TweenManager (one must exist). Every
/// tween reads its start values when it starts, after its delay; a duration of 0 jumps
/// to the end on the next update. Durations are in seconds, positions in the units of
/// the transform's space. Transform tweens have their transform as target and end
/// silently with its game object.
class Tweens {
public:
    /// World position: x and y (z left as it is), x y z, or one axis.
    static Tween Move(Transform* transform, Vec2 end, float duration);
    static Tween Move(Transform* transform, Vec3 end, float duration);
    static Tween MoveX(Transform* transform, float end, float duration);
    static Tween MoveY(Transform* transform, float end, float duration);

    /// Local position, likewise.
    static Tween LocalMove(Transform* transform, Vec2 end, float duration);
    static Tween LocalMove(Transform* transform, Vec3 end, float duration);
    static Tween LocalMoveX(Transform* transform, float end, float duration);
    static Tween LocalMoveY(Transform* transform, float end, float duration);

    /// A canvas element's anchoredPosition, in canvas units; the target is the rect.
    static Tween AnchorPos(RectTransform* rect, Vec2 end, float duration);
    static Tween AnchorPosX(RectTransform* rect, float end, float duration);
    static Tween AnchorPosY(RectTransform* rect, float end, float duration);

    /// Local scale: uniform (x y z), per axis, or one axis.
    static Tween Scale(Transform* transform, float end, float duration);
    static Tween Scale(Transform* transform, Vec3 end, float duration);
    static Tween ScaleX(Transform* transform, float end, float duration);
    static Tween ScaleY(Transform* transform, float end, float duration);

    /// Any value reached through a getter and a setter. They only read and write the
    /// value; they must not start or kill tweens. There is no target until SetTarget, and
    /// SetLink binds the tween to the object the setter writes to.
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float end,
                    float duration);
    static Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                    float duration);
    /// The alpha of a colour alone.
    static Tween Fade(std::function<Color()> getter, std::function<void(Color)> setter, float alpha,
                      float duration);

    /// Calls `callback` once after `seconds` of game time, or of real time with
    /// `ignoreTimeScale`. Kill() on the handle cancels it.
    static Tween DelayedCall(float seconds, std::function<void()> callback, bool ignoreTimeScale = false);

    /// Stops every tween whose target is `target`, without OnComplete unless `complete`
    /// (then each jumps to its end first). Returns how many were stopped. Safe to call
    /// with no manager left (does nothing).
    static int Kill(const void* target, bool complete = false);
    /// Some tween on `target` is running.
    static bool IsTweening(const void* target);
};

}  // namespace engine
