#pragma once

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace engine {

/// A component with per-frame callbacks and routines. See Lifecycle.h for the order.
class Behaviour : public Component {
public:
    Behaviour() = default;
    /// A copy carries the fields; it has not started and runs no routines.
    Behaviour(const Behaviour& other) : Component(other) {}
    ~Behaviour() override = default;

    /// Runs `routine` up to its first wait and keeps it running until it ends, is stopped,
    /// or this behaviour is disabled or destroyed. An inactive behaviour starts nothing.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

protected:
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    /// The app went to the background (true) or came back (false). A phone may give no
    /// time after going to the background: save here, at once.
    virtual void OnApplicationPause(bool /*paused*/) {}
    /// The app is quitting; the last frame has run.
    virtual void OnApplicationQuit() {}

    void Attach() override;
    void Detach() override;

    /// Set by a system screen's own behaviours: they update while the app is suspended
    /// under it (Engine::SetSuspended); every other behaviour waits.
    bool updatesWhileSuspended = false;

private:
    friend class Engine;

    bool started_ = false;
    /// Position in the engine's list of behaviours to update; -1 when not listed.
    int updateIndex_ = -1;
};

}  // namespace engine
