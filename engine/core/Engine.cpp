/*
 * Drives the game frame by frame: starts waiting behaviours, runs fixed steps, updates, routines,
 * systems and drawing, then applies queued destruction. Behaviours sit in a vector and know their
 * own index; one that leaves is nulled at once and squeezed out at the end of the frame, so
 * callbacks may add or remove behaviours during a pass. Suspended and frozen frames take a shorter
 * path without fixed steps or routines. A new engine becomes the current one and its destructor
 * restores the one before, so nested engines must end in reverse order.
 */
#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Input.h"
#include "engine/platform/Random.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Vibrator.h"
#include "engine/serial/TemplateLibrary.h"
#include "engine/services/Services.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {
Engine* current = nullptr;
}

Engine::Engine()
    : scenes_(std::make_unique<SceneManager>()),
      input_(std::make_unique<Input>()),
      random_(std::make_unique<Random>()),
      clock_(std::make_unique<Clock>()),
      resources_(std::make_unique<Resources>()),
      vibrator_(std::make_unique<Vibrator>()),
      templates_(std::make_unique<TemplateLibrary>(*resources_)),
      services_(std::make_unique<Services>()),
      previous_(current) {
    // The members above were built while Get() still gave the previous engine; from here on it
    // gives this one, the tween manager's constructor included.
    current = this;
    tweens_ = std::make_unique<TweenManager>(timer_);
    AddSystem(tweens_.get());
}

Engine::~Engine() {
    // Scenes go first, while the services, routines and tweens that their objects may use on the
    // way out still exist and Get() still answers.
    scenes_->UnloadAll();
    services_.reset();
    routines_.StopAll();
    RemoveSystem(tweens_.get());
    tweens_.reset();
    templates_.reset();
    current = previous_;
}

Engine& Engine::Get() { return *current; }
bool Engine::Exists() { return current != nullptr; }

void Engine::AddSystem(EngineSystem* system) {
    if (std::find(systems_.begin(), systems_.end(), system) == systems_.end()) systems_.push_back(system);
}

void Engine::RemoveSystem(EngineSystem* system) {
    systems_.erase(std::remove(systems_.begin(), systems_.end(), system), systems_.end());
}

void Engine::SetApplicationPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    if (!paused) timer_.NotifyResumed();
    // The count is taken up front, so behaviours added by a callback are not told. Unlike
    // ForEachBehaviour, this also reaches behaviours whose Start has not run yet.
    const size_t count = behaviours_.size();
    for (size_t i = 0; i < count; ++i) {
        if (Behaviour* b = behaviours_[i]) b->OnApplicationPause(paused);
    }
}

void Engine::SetSuspended(bool suspended) {
    if (suspended_ == suspended) return;
    suspended_ = suspended;
    SetApplicationPaused(suspended);
}

void Engine::NotifyQuit() {
    const size_t count = behaviours_.size();
    for (size_t i = 0; i < count; ++i) {
        if (Behaviour* b = behaviours_[i]) b->OnApplicationQuit();
    }
}

void Engine::Frame(double realSeconds) {
    if (suspended_ || frozen_) {
        SuspendedFrame(realSeconds);
        return;
    }
    ++timer_.frameCount;
    timer_.BeginFrame(realSeconds);
    RunPendingStarts();

    for (int steps = timer_.TakeFixedSteps(); steps > 0; --steps) {
        timer_.inFixedStep = true;
        ForEachBehaviour([](Behaviour* b) { b->FixedUpdate(); });
        for (EngineSystem* s : systems_) s->FixedStep();
        // Time moves on after the systems have stepped: FixedUpdate sees the time at the start of
        // the step, the fixed-step routines the time at its end.
        ++timer_.fixedStepCount;
        timer_.fixedTime += FrameTimer::FIXED_DELTA_TIME;
        routines_.Resume(RoutinePhase::FixedStep);
        timer_.inFixedStep = false;
    }

    input_->BeginFrame();
    for (EngineSystem* s : systems_) s->BeginFrame();
    // A second round, so that behaviours enabled during the fixed steps or the input phase get
    // Start before this frame's Update instead of missing it.
    RunPendingStarts();
    ForEachBehaviour([](Behaviour* b) { b->Update(); });
    routines_.Resume(RoutinePhase::Frame);
    for (EngineSystem* s : systems_) s->AfterUpdate();
    ForEachBehaviour([](Behaviour* b) { b->LateUpdate(); });
    for (EngineSystem* s : systems_) s->Render();
    routines_.Resume(RoutinePhase::EndOfFrame);

    // Drained before the scenes' own end-of-frame work, and once more after it for whatever that
    // work queues.
    ApplyDestroys();
    scenes_->EndOfFrame();
    ApplyDestroys();
    CompactBehaviours();
}

void Engine::SuspendedFrame(double realSeconds) {
    ++timer_.frameCount;
    timer_.BeginSuspendedFrame(realSeconds);
    auto runs = [](Behaviour* b) { return b->updatesWhileSuspended; };
    // Only the system screen's own behaviours start; the rest keep waiting for theirs.
    std::vector<Behaviour*> waiting;
    std::erase_if(pendingStart_, [&](Behaviour* b) {
        if (!b || runs(b)) return false;
        waiting.push_back(b);
        return true;
    });
    RunPendingStarts();
    pendingStart_ = std::move(waiting);

    input_->BeginFrame();
    for (EngineSystem* s : systems_) s->BeginFrame();
    ForEachBehaviour([&](Behaviour* b) {
        if (runs(b)) b->Update();
    });
    ForEachBehaviour([&](Behaviour* b) {
        if (runs(b)) b->LateUpdate();
    });
    for (EngineSystem* s : systems_) s->Render();
    ApplyDestroys();
    CompactBehaviours();
}

template <class Fn>
void Engine::ForEachBehaviour(Fn&& fn) {
    // Behaviours enabled during the pass wait for the next frame; ones that leave are
    // nulled, not erased, so the indices stay put.
    const size_t count = behaviours_.size();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = behaviours_[i];
        // One that has not started is skipped, so none of these callbacks comes before Start.
        if (b && b->started_) fn(b);
    }
}

void Engine::RunPendingStarts() {
    // Start may enable further behaviours, which are appended here; reading the size each turn
    // starts them in the same call, and indexing survives a reallocation.
    for (size_t i = 0; i < pendingStart_.size(); ++i) {
        Behaviour* b = pendingStart_[i];
        if (b && !b->started_ && b->isActiveAndEnabled() && !b->destroyPending_) {
            // Set before the call, so a behaviour that disables and re-enables itself inside Start
            // is not queued for a second one.
            b->started_ = true;
            b->Start();
        }
    }
    // Entries passed over as inactive are dropped too; AddBehaviour queues them again, as started_
    // is still false.
    pendingStart_.clear();
}

void Engine::AddBehaviour(Behaviour* b) {
    b->updateIndex_ = static_cast<int>(behaviours_.size());
    behaviours_.push_back(b);
    ++behaviourCount_;
    if (!b->started_) pendingStart_.push_back(b);
}

// Nulls the slot instead of erasing it: with slots 0 to 4, removing slot 2 leaves 3 and 4 in
// place, so a running pass misses nobody. The index of -1 keeps a second call from lowering the
// count again.
void Engine::RemoveBehaviour(Behaviour* b) {
    if (b->updateIndex_ >= 0) {
        behaviours_[static_cast<size_t>(b->updateIndex_)] = nullptr;
        b->updateIndex_ = -1;
        behavioursHaveHoles_ = true;
        --behaviourCount_;
    }
    std::replace(pendingStart_.begin(), pendingStart_.end(), b, static_cast<Behaviour*>(nullptr));
}

// Must not run during a pass, because it moves slots. A, null, C becomes A, C, and C's
// updateIndex_ changes from 2 to 1, which RemoveBehaviour depends on.
void Engine::CompactBehaviours() {
    if (!behavioursHaveHoles_) return;
    behaviours_.erase(std::remove(behaviours_.begin(), behaviours_.end(), nullptr), behaviours_.end());
    for (size_t i = 0; i < behaviours_.size(); ++i) behaviours_[i]->updateIndex_ = static_cast<int>(i);
    behavioursHaveHoles_ = false;
}

void Engine::QueueDestroy(GameObject* object) {
    if (object->destroyPending_) return;
    object->destroyPending_ = true;
    // Queues the id, not the pointer, since the object may be freed with an ancestor before its
    // turn comes.
    destroyQueue_.push_back(object->id());
}

void Engine::QueueDestroy(Component* component) {
    if (component->destroyPending_) return;
    component->destroyPending_ = true;
    destroyQueue_.push_back(component->id());
}

void Engine::ApplyDestroys() {
    // OnDestroy may destroy more; keep going until nothing is left.
    while (!destroyQueue_.empty()) {
        // Callbacks push into destroyQueue_ while the loop walks the scratch list, so the walked
        // vector does not change underneath it.
        destroyScratch_.swap(destroyQueue_);
        for (ObjectId id : destroyScratch_) {
            EngineObject* target = ObjectRegistry::Resolve(id);
            if (!target) continue;  // already gone with an ancestor
            if (auto* object = dynamic_cast<GameObject*>(target)) {
                // Callbacks run while the object is still in the tree and can reach its parent and
                // scene. Detaching then hands over ownership, and the reset frees the whole
                // subtree.
                object->RunDestroyCallbacks();
                std::unique_ptr<GameObject> owned = object->DetachFromParent();
                owned.reset();
            } else if (auto* component = dynamic_cast<Component*>(target)) {
                component->RunDestroy();
                GameObject* owner = component->gameObject();
                auto& list = owner->components_;
                // Erasing the owning pointer frees the component, so it must not be touched after
                // this.
                list.erase(std::remove_if(list.begin(), list.end(),
                                          [component](auto& c) { return c.get() == component; }),
                           list.end());
                ++owner->componentsVersion_;
                GameObject::NoteStructureChange();
            }
        }
        destroyScratch_.clear();
    }
}

}  // namespace engine
