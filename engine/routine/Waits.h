#pragma once

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine {

/// Each wait names the clock it counts in. All of them resume the routine inside the
/// frame phase they belong to (see Lifecycle.h).

/// Resumes in the next frame, after Update.
struct NextFrame {
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle h) const {
        h.promise().scheduler->Suspend(h.promise().slot, WaitKind::NextFrame, 0);
    }
    void await_resume() const {}
};

/// Resumes once `seconds` of game time have passed; frozen while the time scale is 0.
struct WaitForSeconds {
    float seconds;
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle h) const {
        h.promise().scheduler->Suspend(h.promise().slot, WaitKind::GameSeconds, seconds);
    }
    void await_resume() const {}
};

/// Resumes once `seconds` of real time have passed, whatever the time scale.
struct WaitForSecondsRealtime {
    float seconds;
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle h) const {
        h.promise().scheduler->Suspend(h.promise().slot, WaitKind::RealSeconds, seconds);
    }
    void await_resume() const {}
};

/// Resumes after the next physics step.
struct WaitForFixedUpdate {
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle h) const {
        h.promise().scheduler->Suspend(h.promise().slot, WaitKind::FixedStep, 0);
    }
    void await_resume() const {}
};

/// Resumes at the end of this frame, after drawing.
struct WaitForEndOfFrame {
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle h) const {
        h.promise().scheduler->Suspend(h.promise().slot, WaitKind::EndOfFrame, 0);
    }
    void await_resume() const {}
};

/// Checks `condition` once a frame, after Update, and resumes when it holds. Does not
/// suspend at all when it already holds.
template <class Predicate>
struct WaitUntil {
    Predicate condition;

    explicit WaitUntil(Predicate p) : condition(std::move(p)) {}
    bool await_ready() { return condition(); }
    void await_suspend(Routine::Handle h) {
        h.promise().scheduler->SuspendUntil(h.promise().slot, &Check, this);
    }
    void await_resume() const {}

private:
    static bool Check(void* self) { return static_cast<WaitUntil*>(self)->condition(); }
};

/// Checks `condition` once a frame and resumes when it no longer holds.
template <class Predicate>
auto WaitWhile(Predicate p) {
    return WaitUntil([p = std::move(p)]() mutable { return !p(); });
}

}  // namespace engine
