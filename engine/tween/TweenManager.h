#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenState.h"

namespace engine {

class FrameTimer;

/// Runs the tweens and delayed calls of one engine, after Update and the routines (see
/// Lifecycle.h). The app or a test creates one and adds it to the engine's systems; game
/// code reaches it through Current() and the Tweens functions. Slots are reused, so a
/// frame allocates nothing. Callbacks may start and kill tweens, their own included;
/// tweens started during the pass join the next one. Remove it from the engine's systems
/// before it goes.
class TweenManager : public EngineSystem {
public:
    explicit TweenManager(const FrameTimer& timer);
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;
    ~TweenManager() override;

    /// The manager made last and still alive. Only valid while one exists.
    static TweenManager& Current();
    static bool Exists();

    /// Takes a described tween and runs it from the next update on.
    Tween Add(TweenState tween);
    /// The running tween's state, or nullptr once it has ended.
    TweenState* Find(Tween handle);
    bool IsActive(Tween handle) const;
    /// Stops it; with `complete`, first jumps to its end and runs OnComplete.
    void Kill(Tween handle, bool complete);
    /// Stops every tween whose target is `target`; returns how many.
    int KillTarget(const void* target, bool complete);
    bool IsTweening(const void* target) const;
    size_t activeCount() const { return active_; }

    void AfterUpdate() override;

private:
    struct Slot {
        TweenState tween;
        uint32_t generation = 1;
        uint64_t firstPass = 0;  ///< the first update pass it takes part in
        bool live = false;
        uint32_t killMark = 0;  ///< picked by the KillTarget call with this number
    };
    using Callback = std::function<void()> TweenState::*;

    bool IsLive(uint32_t index, uint32_t generation) const;
    void Step(uint32_t index, double seconds);
    /// Ends one loop; false once the tween has ended.
    bool EndLoop(uint32_t index, uint32_t generation);
    void Finish(uint32_t index, bool naturally);
    void Free(uint32_t index);
    /// Runs a callback of a slot; false if the tween ended meanwhile.
    bool Run(uint32_t index, uint32_t generation, Callback callback);

    const FrameTimer& timer_;
    std::deque<Slot> slots_;  ///< a deque: slots keep their place while new ones are added
    std::vector<uint32_t> free_;
    size_t active_ = 0;
    uint64_t pass_ = 0;
    uint32_t killMarks_ = 0;
    TweenManager* previous_ = nullptr;
};

}  // namespace engine
