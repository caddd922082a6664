/*
 * Drives the enabled skeleton components once a frame and tracks which of them belong to it. A
 * component's system_ pointer and its place in components_ change together through Add and Remove.
 * Removal during the frame's pass only blanks the place, and AfterUpdate closes the gaps once the
 * pass is over.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/SkeletonComponent.h"

namespace engine {
namespace {
AnimationSystem* current = nullptr;
}

AnimationSystem::AnimationSystem(Engine& engine) : engine_(engine), previous_(current) {
    current = this;
    engine_.AddSystem(this);
}

AnimationSystem::~AnimationSystem() {
    // Keeps components that outlive the system from holding a pointer to it.
    for (SkeletonComponent* c : components_) {
        if (c) c->system_ = nullptr;
    }
    // The engine may already be gone, or another may have taken its place, so engine_ is used only
    // if it is still the live one.
    if (Engine::Exists() && &Engine::Get() == &engine_) engine_.RemoveSystem(this);
    if (current == this) current = previous_;
}

AnimationSystem* AnimationSystem::Current() {
    return current;
}

void AnimationSystem::Add(SkeletonComponent* component) {
    if (component->system_ == this) return;
    // A component belongs to one system at a time, so it leaves the old one first.
    if (component->system_) component->system_->Remove(component);
    component->system_ = this;
    components_.push_back(component);
}

void AnimationSystem::Remove(SkeletonComponent* component) {
    if (component->system_ != this) return;
    component->system_ = nullptr;
    auto it = std::find(components_.begin(), components_.end(), component);
    if (it == components_.end()) return;
    // Erasing now would shift later components down under the loop's index, and one would miss its
    // frame.
    if (advancing_) {
        *it = nullptr;
        hasHoles_ = true;
    } else {
        components_.erase(it);
    }
}

void AnimationSystem::AfterUpdate() {
    const FrameTimer& timer = engine_.timer();
    advancing_ = true;
    // Listeners may enable skeletons (they join next frame) or disable them (they leave a hole).
    const size_t count = components_.size();
    // Goes by index because Add may reallocate the vector during the pass.
    for (size_t i = 0; i < count; ++i) {
        if (SkeletonComponent* c = components_[i]) {
            c->Advance(c->useUnscaledTime ? timer.unscaledDeltaTime : timer.deltaTime);
        }
    }
    advancing_ = false;
    if (hasHoles_) {
        std::erase(components_, nullptr);
        hasHoles_ = false;
    }
}

}  // namespace engine
