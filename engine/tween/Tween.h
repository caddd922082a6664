#pragma once

#include <cstdint>
#include <functional>

#include "engine/tween/Ease.h"

namespace engine {

class EngineObject;
class TweenManager;
struct TweenState;

/// How a tween that plays more than once starts each further play.
enum class LoopType : uint8_t {
    Restart,  ///< jumps back to the start values
    Yoyo,     ///< plays backwards, then forwards again
};

/// Names one running tween or delayed call: a slot and its generation, so it stays safe
/// to keep and to call after the tween has ended (it then reads as inactive and every
/// call does nothing). The setters return the handle for chaining; settings that shape
/// the timing (delay, loops, time) are meant to be set before the tween's first update.
class Tween {
public:
    Tween() = default;

    Tween SetEase(Ease ease) const;
    /// Plays `count` times in all (a count below 0: forever; 0 counts as 1).
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Waits `seconds` (in the tween's own time) before it reads its start values.
    Tween SetDelay(float seconds) const;
    /// true: runs on real time, so it plays on while the time scale is 0.
    Tween SetUpdate(bool unscaled) const;
    /// The key Tweens::Kill(target) finds it by; transform tweens start with their transform.
    Tween SetTarget(const void* target) const;
    /// Ends the tween silently (no OnComplete) once `owner` is destroyed: bind tweens that
    /// write through a getter and setter to the object those reach into.
    Tween SetLink(const EngineObject* owner) const;
    /// Runs once, after the last loop, or on Complete().
    Tween OnComplete(std::function<void()> callback) const;
    /// Runs after each update that wrote new values.
    Tween OnUpdate(std::function<void()> callback) const;
    /// Runs at the end of each loop, the last one included (before OnComplete).
    Tween OnStepComplete(std::function<void()> callback) const;

    /// Stops it; with `complete`, first jumps to its end and runs OnComplete.
    void Kill(bool complete = false) const;
    /// Jumps to the end (of the last loop; an endless tween to its end values) and
    /// runs OnComplete; a delayed call runs its callback now.
    void Complete() const;
    /// Still running: neither finished, killed, nor bound to a destroyed object.
    bool IsActive() const;

    bool operator==(const Tween&) const = default;

private:
    friend class TweenManager;
    Tween(uint32_t slot, uint32_t generation) : slot_(slot), generation_(generation) {}
    /// The running tween's state, or nullptr.
    TweenState* State() const;

    uint32_t slot_ = 0;
    uint32_t generation_ = 0;  ///< 0 never names a tween
};

}  // namespace engine
