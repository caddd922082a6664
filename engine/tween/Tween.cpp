/*
 * Forwards each call on a handle to the current TweenManager, which looks the tween up by slot and
 * generation. The handle holds no tween data, so copies of it all act on the same tween, and a
 * stale one finds nothing. Setters write straight into the running state, and ending a tween is
 * left to the manager.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/core/ObjectId.h"
#include "engine/tween/TweenManager.h"

namespace engine {

TweenState* Tween::State() const {
    // Handles outlive managers (a behaviour's OnDestroy at shutdown): then they do nothing.
    return TweenManager::Exists() ? TweenManager::Current().Find(*this) : nullptr;
}

Tween Tween::SetEase(Ease ease) const {
    if (TweenState* s = State()) s->ease = ease;
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    if (TweenState* s = State()) {
        // Negative counts become -1, which the manager's "loops > 0" test treats as endless.
        s->loops = count < 0 ? -1 : std::max(count, 1);
        s->loopType = type;
    }
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    // Step hands the time beyond the delay to the tween, so a negative delay would start it
    // part-way through.
    if (TweenState* s = State()) s->delay = std::max(seconds, 0.0f);
    return *this;
}

Tween Tween::SetUpdate(bool unscaled) const {
    if (TweenState* s = State()) s->unscaled = unscaled;
    return *this;
}

Tween Tween::SetTarget(const void* target) const {
    if (TweenState* s = State()) s->target = target;
    return *this;
}

Tween Tween::SetLink(const EngineObject* owner) const {
    // Keeps the id, not the pointer, so a destroyed owner can be detected; nullptr removes the
    // link.
    if (TweenState* s = State()) s->link = owner ? owner->id() : ObjectId{};
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    if (TweenState* s = State()) s->onComplete = std::move(callback);
    return *this;
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
    if (TweenState* s = State()) s->onUpdate = std::move(callback);
    return *this;
}

Tween Tween::OnStepComplete(std::function<void()> callback) const {
    if (TweenState* s = State()) s->onStepComplete = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) const {
    if (TweenManager::Exists()) TweenManager::Current().Kill(*this, complete);
}

void Tween::Complete() const {
    Kill(true);
}

bool Tween::IsActive() const {
    // Stricter than State(): a tween whose object is gone reads as inactive even before the next
    // update frees its slot.
    return TweenManager::Exists() && TweenManager::Current().IsActive(*this);
}

}  // namespace engine
