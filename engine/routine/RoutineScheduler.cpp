/*
 * Runs coroutines across frames from a table of reusable slots. Start takes over a coroutine, runs
 * it at once to its first wait and returns a handle of slot and generation. Each wait calls back
 * into one of the Suspend methods, which note in the slot what is awaited. Resume then asks IsDue
 * about the waiting slots in each phase and continues those that are due; a routine that is done
 * or was told to stop ends in Finish. Routine code can start or stop other routines while it runs,
 * so no reference into the table may be kept across a resume or a destroy.
 */
#include "engine/routine/RoutineScheduler.h"

#include <exception>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {
// Frame lengths do not add up exactly; half a second at 60 frames a second must still
// end on the thirtieth frame.
constexpr double TIME_EPSILON = 1e-5;
}  // namespace

void Routine::promise_type::unhandled_exception() {
    // A failing routine ends; the rest of the game carries on.
    try {
        // Rethrowing gives access to the exception by type. Once it is caught, the coroutine goes
        // on to its final suspend, and ResumeSlot finishes it like one that returned.
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("routine failed: ") + e.what());
    } catch (...) {
        Log::Error("routine failed");
    }
}

bool RoutineHandle::IsRunning() const { return RoutineScheduler::Current().IsRunning(*this); }

void RoutineHandle::await_suspend(Routine::Handle waiting) const {
    waiting.promise().scheduler->SuspendOnRoutine(waiting.promise().slot, *this);
}

RoutineScheduler& RoutineScheduler::Current() { return Engine::Get().routines(); }

RoutineScheduler::~RoutineScheduler() { StopAll(); }

RoutineHandle RoutineScheduler::Start(Routine routine, ObjectId owner) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& slot = slots_[index];
    slot.handle = h;
    slot.owner = owner;
    slot.live = true;
    slot.stopRequested = false;
    // Needed before the first resume, because the waits find the scheduler and their slot through
    // the promise.
    h.promise().scheduler = this;
    h.promise().slot = index;
    ++running_;
    // Taken before the routine runs: if it ends without waiting, Finish raises the generation and
    // this handle correctly reads as finished.
    RoutineHandle handle{index, slot.generation};
    ResumeSlot(index);
    return handle;
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    if (!handle || handle.slot >= slots_.size()) return false;
    const Slot& s = slots_[handle.slot];
    // The generation tells a handle from a later user of the same slot. A routine asked to stop
    // already counts as ended, even while its frame is still on the stack.
    return s.live && s.generation == handle.generation && !s.stopRequested;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (!IsRunning(handle)) return;
    Slot& s = slots_[handle.slot];
    if (s.resuming) {
        s.stopRequested = true;  // its frame is on the stack; end it once it suspends
    } else {
        Finish(handle.slot);
    }
}

void RoutineScheduler::StopAllOwnedBy(ObjectId owner) {
    // By index, since stopping runs destructors that may start routines and grow the table.
    for (uint32_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].live && slots_[i].owner == owner) Stop({i, slots_[i].generation});
    }
}

void RoutineScheduler::StopAll() {
    for (uint32_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].live) Stop({i, slots_[i].generation});
    }
}

void RoutineScheduler::Resume(RoutinePhase phase) {
    if (phase == RoutinePhase::EndOfFrame) inEndOfFramePass_ = true;
    for (uint32_t i = 0; i < slots_.size(); ++i) {
        const Slot& s = slots_[i];
        // A coroutine that is already running must not be resumed again, which a nested call could
        // otherwise do.
        if (s.live && !s.resuming && !s.stopRequested && IsDue(s, phase)) ResumeSlot(i);
    }
    inEndOfFramePass_ = false;
}

bool RoutineScheduler::IsDue(const Slot& s, RoutinePhase phase) const {
    bool laterFrame = timer_.frameCount > s.sinceFrame;
    switch (s.wait) {
        case WaitKind::Routine:
            // Due in any phase. A waiter in slot 2 is passed before slot 5 ends, so it continues
            // at the next Resume; one in slot 7 continues in the same pass.
            return !IsRunning(s.awaited);
        case WaitKind::FixedStep:
            return phase == RoutinePhase::FixedStep && timer_.fixedStepCount > s.sinceFixedStep;
        case WaitKind::EndOfFrame:
            return phase == RoutinePhase::EndOfFrame && timer_.frameCount >= static_cast<int64_t>(s.until);
        default:
            break;
    }
    // The remaining kinds need a later frame, so even a wait of 0 seconds lasts until the next
    // one.
    if (phase != RoutinePhase::Frame || !laterFrame) return false;
    switch (s.wait) {
        case WaitKind::NextFrame:
            return true;
        case WaitKind::GameSeconds:
            return timer_.time + TIME_EPSILON >= s.until;
        case WaitKind::RealSeconds:
            return timer_.unscaledTime + TIME_EPSILON >= s.until;
        case WaitKind::Condition:
            return s.check(s.checkContext);
        default:
            return false;
    }
}

void RoutineScheduler::ResumeSlot(uint32_t index) {
    Routine::Handle h = slots_[index].handle;
    slots_[index].resuming = true;
    // Cleared before resuming, as the next wait writes its own kind while the routine runs.
    slots_[index].wait = WaitKind::None;
    h.resume();
    // The routine may have started others and moved the slot table.
    Slot& s = slots_[index];
    s.resuming = false;
    if (h.done() || s.stopRequested) Finish(index);
}

void RoutineScheduler::Finish(uint32_t index) {
    Routine::Handle h = slots_[index].handle;
    Slot& s = slots_[index];
    s.handle = {};
    s.live = false;
    s.stopRequested = false;
    s.check = nullptr;
    s.checkContext = nullptr;
    // Outdates every handle to the ended routine. Zero is skipped on wrap-around because it marks
    // an empty handle.
    if (++s.generation == 0) s.generation = 1;
    free_.push_back(index);
    --running_;
    // Last: destroying the frame runs the routine's destructors, which may start or
    // stop other routines.
    h.destroy();
}

void RoutineScheduler::Suspend(uint32_t slot, WaitKind kind, double seconds) {
    Slot& s = slots_[slot];
    s.wait = kind;
    s.sinceFrame = timer_.frameCount;
    s.sinceFixedStep = timer_.fixedStepCount;
    switch (kind) {
        case WaitKind::GameSeconds:
            s.until = timer_.time + seconds;
            break;
        case WaitKind::RealSeconds:
            s.until = timer_.unscaledTime + seconds;
            break;
        // Here until holds a frame number, not a time: asked in frame 10 it is 10, or 11 from
        // within the pass.
        case WaitKind::EndOfFrame:
            // Asked for during the end-of-frame pass: that means the next frame's end.
            s.until = static_cast<double>(timer_.frameCount + (inEndOfFramePass_ ? 1 : 0));
            break;
        default:
            s.until = 0;
            break;
    }
}

// The check is called later from IsDue, so context must outlive the wait. WaitUntil passes itself,
// kept in the suspended coroutine's frame.
void RoutineScheduler::SuspendUntil(uint32_t slot, bool (*check)(void*), void* context) {
    Suspend(slot, WaitKind::Condition, 0);
    slots_[slot].check = check;
    slots_[slot].checkContext = context;
}

void RoutineScheduler::SuspendOnRoutine(uint32_t slot, RoutineHandle awaited) {
    Suspend(slot, WaitKind::Routine, 0);
    // The handle is enough: should the awaited slot be reused, its generation differs and the wait
    // still ends.
    slots_[slot].awaited = awaited;
}

}  // namespace engine
