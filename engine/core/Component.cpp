/*
 * Turns changes of activity and of the enabled flag into lifecycle callbacks. SyncEnabled compares
 * the state wanted with the callbacks already made and runs only those still due, so a repeated
 * call with nothing changed does nothing.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"

namespace engine {

Transform* Component::transform() const { return gameObject_->transform(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    SyncEnabled();
}

void Component::SyncEnabled() {
    bool live = gameObject_ && gameObject_->activeInHierarchy() && !destroyCalled_;
    if (live && !awoken_) RunAwake();
    // Awake may have deactivated the object or disabled this component.
    live = gameObject_ && gameObject_->activeInHierarchy() && !destroyCalled_;
    bool shouldBeEnabled = live && enabled_;
    if (shouldBeEnabled && !enabledCalled_) {
        RunEnable();
    } else if (!shouldBeEnabled && enabledCalled_) {
        RunDisable();
    }
}

void Component::RunAwake() {
    // Set before the call, so a SyncEnabled reached from inside Awake does not run Awake again.
    awoken_ = true;
    Awake();
}

void Component::RunEnable() {
    enabledCalled_ = true;
    GameObject::NoteStructureChange();
    Attach();
    OnEnable();
}

void Component::RunDisable() {
    enabledCalled_ = false;
    GameObject::NoteStructureChange();
    OnDisable();
    Detach();
}

void Component::RunDestroy() {
    if (enabledCalled_) RunDisable();
    if (destroyCalled_) return;
    destroyCalled_ = true;
    // A component that never woke gets no OnDestroy.
    if (awoken_) OnDestroy();
}

}  // namespace engine
