#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/TrackEntry.h"

namespace engine {

class Skeleton;

/// Plays animations of one skeleton data on numbered tracks (0..MAX_TRACKS-1); higher tracks
/// pose over lower ones where both key the same bone or slot. Notices (start, complete, end,
/// event) go to the entry's own listeners, then to the state's; they are sent in order once the
/// call that caused them is done, so a listener may set or clear animations, even on its own
/// track: what it starts is sent after what is already pending, and an entry that has ended
/// sends no further completes or events.
class AnimationState {
public:
    static constexpr int MAX_TRACKS = 16;

    AnimationState() = default;
    explicit AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    /// Clears every track (ending what played) and plays from `data` from now on. Listeners and
    /// the time scale stay.
    void SetData(std::shared_ptr<const SkeletonData> data);
    const std::shared_ptr<const SkeletonData>& data() const { return data_; }

    /// Plays `name` on `track` now, ending the current entry and dropping queued ones. An
    /// unknown name or track logs one error line, changes nothing and returns nullptr.
    TrackEntry* SetAnimation(int track, std::string_view name, bool loop);
    /// Queues `name` after the last entry of `track` (plays it now if the track is empty; then
    /// `delay` > 0 postpones it). Queued: with `delay` <= 0 it takes over when the previous entry
    /// ends (its next loop end when looping) plus `delay`; with `delay` > 0, that many seconds
    /// after the previous entry started. Errors as SetAnimation.
    TrackEntry* AddAnimation(int track, std::string_view name, bool loop, float delay);
    /// Ends the track's entry and drops queued ones; the pose stays as it was.
    void ClearTrack(int track);
    void ClearTracks();

    /// The entry playing on `track`, or nullptr.
    TrackEntry* GetCurrent(int track) const;

    /// Advances every track by `deltaSeconds` times timeScale and sends the notices.
    void Update(float deltaSeconds);
    /// Poses `skeleton` from the current entries, lowest track first. A skeleton of other
    /// data than an entry's is left alone by that entry.
    void Apply(Skeleton& skeleton) const;

    /// Multiplies every track's time; 0 freezes the state (negative counts as 0).
    float timeScale = 1;

    TrackCallbacks onStart;
    TrackCallbacks onComplete;
    TrackCallbacks onEnd;
    TrackEventCallbacks onEvent;

private:
    enum class Notice { Start, Complete, End, Event };
    struct Pending {
        Notice notice;
        std::shared_ptr<TrackEntry> entry;
        const AnimationEvent* event = nullptr;
    };

    const Animation* FindAnimation(int track, std::string_view name) const;
    std::shared_ptr<TrackEntry> NewEntry(int track, const Animation& animation, bool loop);
    void SetCurrent(int track, std::shared_ptr<TrackEntry> entry);
    void EndEntry(const std::shared_ptr<TrackEntry>& entry);
    void UpdateTrack(size_t track, double delta);
    void Advance(const std::shared_ptr<TrackEntry>& entry, double delta);
    void QueueEvents(const std::shared_ptr<TrackEntry>& entry, double from, double to, bool includeTo);
    void Drain();
    void Send(const Pending& pending);

    std::shared_ptr<const SkeletonData> data_;
    std::vector<std::shared_ptr<TrackEntry>> tracks_;
    std::vector<Pending> pending_;
    /// Entries that ended since the last Update, kept so pointers handed out stay valid.
    std::vector<std::shared_ptr<TrackEntry>> retired_;
    bool draining_ = false;
};

}  // namespace engine
