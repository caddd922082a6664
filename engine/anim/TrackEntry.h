#pragma once

#include <memory>
#include <string>

#include "engine/anim/SkeletonData.h"
#include "engine/core/Signal.h"

namespace engine {

class TrackEntry;
using TrackCallbacks = Signal<TrackEntry&>;
using TrackEventCallbacks = Signal<TrackEntry&, const AnimationEvent&>;

/// One animation played on one track of an AnimationState. Returned by SetAnimation and
/// AddAnimation; the pointer stays valid while the entry is playing or queued, and until the
/// state's next Update after it ended. Keep no pointer past its end notice.
class TrackEntry {
public:
    TrackEntry(std::shared_ptr<const SkeletonData> data, const Animation& animation, int track, bool loop)
        : loop(loop), data_(std::move(data)), animation_(&animation), track_(track) {}
    TrackEntry(const TrackEntry&) = delete;
    TrackEntry& operator=(const TrackEntry&) = delete;

    const Animation& animation() const { return *animation_; }
    const std::string& animationName() const { return animation_->name; }
    int trackIndex() const { return track_; }

    /// Restart at each end instead of holding the last frame.
    bool loop = false;
    /// Multiplies the state's time for this entry only; 0 freezes it.
    float timeScale = 1;

    /// Seconds played since it started, after time scales.
    double trackTime() const { return trackTime_; }
    /// Where in the animation it stands (0..duration): wraps when looping, holds the end when not.
    float animationTime() const { return static_cast<float>(passTime_); }
    /// Loop ends reached (at most 1 when not looping).
    int completedCount() const { return completions_; }
    /// Seconds still to wait before it starts to advance (only from AddAnimation on an empty track).
    float delay() const { return delay_; }
    /// Started (current on its track), and ended (replaced or cleared).
    bool started() const { return started_; }
    bool ended() const { return ended_; }

    /// Notices for this entry alone; they run before the state's own listeners. onStart added
    /// after SetAnimation returned is too late for the start, which has already been sent.
    TrackCallbacks onStart;
    /// After each pass: every loop end, or the one end of an animation that does not loop.
    TrackCallbacks onComplete;
    /// When replaced or cleared; nothing follows it.
    TrackCallbacks onEnd;
    TrackEventCallbacks onEvent;

private:
    friend class AnimationState;

    std::shared_ptr<const SkeletonData> data_;  ///< keeps the animation alive across a data swap
    const Animation* animation_;
    int track_;
    double trackTime_ = 0;
    double passTime_ = 0;
    int completions_ = 0;
    float delay_ = 0;
    double switchAt_ = 0;  ///< when queued: the previous entry's track time at which this one takes over
    bool started_ = false;
    bool ended_ = false;
    std::shared_ptr<TrackEntry> next_;
};

}  // namespace engine
