#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ObjectId.h"
#include "engine/routine/Routine.h"

namespace engine {

enum class WaitKind : uint8_t {
    None,         ///< runnable now (only while starting)
    NextFrame,
    GameSeconds,
    RealSeconds,
    Condition,
    FixedStep,
    EndOfFrame,
    Routine,      ///< another routine's end
};

/// Where in a frame routines are resumed.
enum class RoutinePhase : uint8_t { FixedStep, Frame, EndOfFrame };

class FrameTimer;

/// Runs the routines of one engine. Slots are reused, so resuming allocates nothing.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const FrameTimer& timer) : timer_(timer) {}
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    /// Runs the routine up to its first wait; it then belongs to `owner`.
    RoutineHandle Start(Routine routine, ObjectId owner);
    void Stop(RoutineHandle handle);
    void StopAllOwnedBy(ObjectId owner);
    void StopAll();
    bool IsRunning(RoutineHandle handle) const;
    size_t runningCount() const { return running_; }

    /// Resumes every routine whose wait ends in this phase.
    void Resume(RoutinePhase phase);

    // Called by the waits.
    void Suspend(uint32_t slot, WaitKind kind, double seconds);
    void SuspendUntil(uint32_t slot, bool (*check)(void*), void* context);
    void SuspendOnRoutine(uint32_t slot, RoutineHandle awaited);
    /// The scheduler of the engine running now.
    static RoutineScheduler& Current();

private:
    struct Slot {
        Routine::Handle handle;
        uint32_t generation = 1;
        ObjectId owner;
        WaitKind wait = WaitKind::None;
        double until = 0;
        int64_t sinceFrame = 0;
        int64_t sinceFixedStep = 0;
        bool (*check)(void*) = nullptr;
        void* checkContext = nullptr;
        RoutineHandle awaited;
        bool live = false;
        bool resuming = false;
        bool stopRequested = false;
    };

    bool IsDue(const Slot& slot, RoutinePhase phase) const;
    void ResumeSlot(uint32_t index);
    void Finish(uint32_t index);

    const FrameTimer& timer_;
    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
    size_t running_ = 0;
    bool inEndOfFramePass_ = false;
};

}  // namespace engine
