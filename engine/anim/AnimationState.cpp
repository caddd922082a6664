/*
 * Plays animations on tracks, each holding a current entry and a linked chain of queued ones.
 * Update moves the entries through time and hands a track over to the next in its chain; Apply
 * then poses a skeleton from whatever is current. Starting, ending and advancing entries never
 * call listeners directly: they append to pending_, and Drain sends the notices once the tracks
 * are consistent again. That is why the methods that change tracks finish with Drain.
 */
#include "engine/anim/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Skeleton.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

/// Loop ends reported in one update at most. Only a very short loop under a huge step gets
/// near it; the passes beyond it are skipped rather than reported.
constexpr int MAX_PASSES_PER_UPDATE = 64;

}  // namespace

void AnimationState::SetData(std::shared_ptr<const SkeletonData> data) {
    // Set first, so that a listener starting an animation on the old entries' end uses the new data.
    data_ = std::move(data);
    ClearTracks();
}

// The range check also protects the callers, which use the track as an index once this has
// returned an animation.
const Animation* AnimationState::FindAnimation(int track, std::string_view name) const {
    const std::string what = "\"" + std::string(name) + "\"";
    if (track < 0 || track >= MAX_TRACKS) {
        Log::Error("Animation track " + std::to_string(track) + " out of range for " + what);
        return nullptr;
    }
    if (!data_) {
        Log::Error("Animation state has no skeleton data: cannot play " + what);
        return nullptr;
    }
    const Animation* animation = data_->FindAnimation(name);
    if (!animation) Log::Error(data_->name + ": no animation " + what);
    return animation;
}

// Grows tracks_ up to the track asked for, leaving null entries in between. The track must already
// have passed FindAnimation, as a negative one would turn into a huge size here.
std::shared_ptr<TrackEntry> AnimationState::NewEntry(int track, const Animation& animation, bool loop) {
    if (tracks_.size() <= static_cast<size_t>(track)) tracks_.resize(static_cast<size_t>(track) + 1);
    return std::make_shared<TrackEntry>(data_, animation, track, loop);
}

// The lookup comes before any change, so a failure leaves the track playing. Should a listener
// replace the new entry during Drain, retired_ keeps the returned pointer valid until the next
// Update.
TrackEntry* AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    const Animation* animation = FindAnimation(track, name);
    if (!animation) return nullptr;
    std::shared_ptr<TrackEntry> entry = NewEntry(track, *animation, loop);
    SetCurrent(track, entry);
    Drain();
    return entry.get();
}

TrackEntry* AnimationState::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    const Animation* animation = FindAnimation(track, name);
    if (!animation) return nullptr;
    std::shared_ptr<TrackEntry> entry = NewEntry(track, *animation, loop);
    TrackEntry* last = tracks_[static_cast<size_t>(track)].get();
    // On an empty track the entry becomes current at once and its start notice is sent now; only
    // its time waits, while UpdateTrack counts delay_ down.
    if (!last) {
        entry->delay_ = std::max(delay, 0.0f);
        SetCurrent(track, entry);
        Drain();
        return entry.get();
    }
    while (last->next_)
        last = last->next_.get();
    // Measured in the previous entry's own track time, which is what UpdateTrack compares it with.
    double switchAt = delay;
    if (delay <= 0) {
        const double duration = last->animation_->duration;
        double end = last->trackTime_;
        if (duration > 0) {
            // A loop of 2 s at track time 5 ends next at 2 * (1 + 2) = 6, so a delay of -0.5
            // switches at 5.5. Exactly on a loop end, at 4, the next end is still 6. A finished
            // single pass counts as ending now.
            end = last->loop ? duration * (1 + std::floor(last->trackTime_ / duration))
                             : std::max(duration, last->trackTime_);
        }
        switchAt = end + delay;
    }
    entry->switchAt_ = std::max(switchAt, 0.0);
    last->next_ = entry;
    return entry.get();
}

void AnimationState::ClearTrack(int track) {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return;
    // Moving the entry out empties the track before any listener can look at it.
    if (std::shared_ptr<TrackEntry> current = std::move(tracks_[static_cast<size_t>(track)]))
        EndEntry(current);
    Drain();
}

// All the entries are ended before Drain runs, so no listener of these ends can resize tracks_
// during the loop.
void AnimationState::ClearTracks() {
    for (auto& track : tracks_) {
        if (std::shared_ptr<TrackEntry> current = std::move(track)) EndEntry(current);
    }
    Drain();
}

TrackEntry* AnimationState::GetCurrent(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return nullptr;
    return tracks_[static_cast<size_t>(track)].get();
}

// Queues the end of the old entry before the start of the new one. `entry` is taken by value
// because ending the old entry drops its chain, which may hold the new one.
void AnimationState::SetCurrent(int track, std::shared_ptr<TrackEntry> entry) {
    std::shared_ptr<TrackEntry>& slot = tracks_[static_cast<size_t>(track)];
    if (slot) EndEntry(slot);
    slot = std::move(entry);
    slot->started_ = true;
    pending_.push_back({Notice::Start, slot});
}

void AnimationState::EndEntry(const std::shared_ptr<TrackEntry>& entry) {
    // Queued entries never started, so they end silently.
    entry->next_.reset();
    entry->ended_ = true;
    pending_.push_back({Notice::End, entry});
    retired_.push_back(entry);
}

void AnimationState::Update(float deltaSeconds) {
    // Done before any time passes, so an entry that ends during this update stays valid until the
    // next one.
    retired_.clear();
    // Negative results become 0: time never runs backwards.
    const double delta = std::max(0.0, static_cast<double>(deltaSeconds) * std::max(timeScale, 0.0f));
    for (size_t i = 0; i < tracks_.size(); ++i) {
        if (tracks_[i]) UpdateTrack(i, delta);
    }
    Drain();
}

// Spends the step on the entry's remaining delay, then on the entry, then on those queued behind
// it, so one long step can cross several entries. Each round takes one entry off a finite chain,
// so the loop ends.
void AnimationState::UpdateTrack(size_t track, double delta) {
    std::shared_ptr<TrackEntry> entry = tracks_[track];
    for (;;) {
        const double scale = std::max(entry->timeScale, 0.0f);
        double step = delta * scale;
        // The delay runs in the entry's scaled time. With 0.25 left and a step of 1, the entry
        // plays the remaining 0.75 in this same update.
        if (entry->delay_ > 0) {
            if (step < entry->delay_) {
                entry->delay_ -= static_cast<float>(step);
                return;
            }
            step -= entry->delay_;
            entry->delay_ = 0;
        }
        std::shared_ptr<TrackEntry> next = entry->next_;
        if (!next || entry->trackTime_ + step < next->switchAt_) {
            Advance(entry, step);
            return;
        }
        // The next entry takes over within this step; it plays what is left of the step.
        const double played = std::max(0.0, next->switchAt_ - entry->trackTime_);
        Advance(entry, played);
        // Turned back into unscaled time so that the next entry can apply its own timeScale: at
        // scale 2, a step of 1 with 0.5 played leaves 0.25. At scale 0 nothing is left, and the
        // division is avoided.
        delta = scale > 0 ? (step - played) / scale : 0.0;
        SetCurrent(static_cast<int>(track), next);
        entry = next;
    }
}

// Keeps two clocks: trackTime_ grows without limit and decides when queued entries take over,
// while passTime_ is the position within the current pass.
void AnimationState::Advance(const std::shared_ptr<TrackEntry>& entry, double delta) {
    TrackEntry& e = *entry;
    const double duration = e.animation_->duration;
    e.trackTime_ += delta;
    if (duration <= 0) {
        // A pass of no length ends as soon as it starts, and again at each step while looping.
        if (e.completions_ == 0 || (e.loop && delta > 0)) {
            QueueEvents(entry, 0, 0, true);
            ++e.completions_;
            pending_.push_back({Notice::Complete, entry});
        }
        return;
    }
    // trackTime_ has already moved on above, so a queued entry still gets its turn.
    if (!e.loop && e.completions_ > 0) return;  // holds the last frame
    double from = e.passTime_;
    double to = from + delta;
    int passes = 0;
    // With a duration of 1, passTime_ 0.75 and a delta of 1.5, `to` is 2.25: the spans are 0.75 to
    // 1, 0 to 1 and 0 to 0.25, with two completes between them.
    while (to >= duration) {
        // The end is included because the next pass starts again from 0, and an event exactly at
        // `duration` would otherwise be lost.
        QueueEvents(entry, from, duration, true);
        ++e.completions_;
        pending_.push_back({Notice::Complete, entry});
        if (!e.loop) {
            e.passTime_ = duration;
            return;
        }
        to -= duration;
        from = 0;
        // Bringing `to` below the duration ends the loop while keeping the right position within
        // the pass.
        if (++passes == MAX_PASSES_PER_UPDATE) to = std::fmod(to, duration);
    }
    QueueEvents(entry, from, to, false);
    e.passTime_ = to;
}

// Pending notices point at the animation's own events instead of copying them, so the animation
// must outlive them.
void AnimationState::QueueEvents(const std::shared_ptr<TrackEntry>& entry, double from, double to,
                                 bool includeTo) {
    const auto& events = entry->animation_->events;
    auto [first, last] = entry->animation_->EventsBetween(from, to, includeTo);
    for (size_t i = first; i < last; ++i)
        pending_.push_back({Notice::Event, entry, &events[i]});
}

void AnimationState::Drain() {
    if (draining_) return;  // the outer drain sends what a listener queued
    draining_ = true;
    // Goes by index and reads the size each time, because listeners may append notices and make
    // the vector reallocate.
    for (size_t i = 0; i < pending_.size(); ++i) {
        // Moved into a local for the same reason; it also keeps the entry alive while its
        // listeners run, even if they clear the track.
        const Pending pending = std::move(pending_[i]);
        Send(pending);
    }
    pending_.clear();
    draining_ = false;
}

void AnimationState::Send(const Pending& p) {
    TrackEntry& entry = *p.entry;
    switch (p.notice) {
        case Notice::Start:
            entry.onStart.Invoke(entry);
            onStart.Invoke(entry);
            break;
        case Notice::Complete:
            if (entry.ended_) return;
            entry.onComplete.Invoke(entry);
            onComplete.Invoke(entry);
            break;
        case Notice::End:
            entry.onEnd.Invoke(entry);
            onEnd.Invoke(entry);
            break;
        case Notice::Event:
            if (entry.ended_) return;
            entry.onEvent.Invoke(entry, *p.event);
            onEvent.Invoke(entry, *p.event);
            break;
    }
}

// Writes local poses only, so the skeleton's UpdateWorldTransform must follow. An entry still
// waiting out its delay is applied as well.
void AnimationState::Apply(Skeleton& skeleton) const {
    for (const auto& entry : tracks_) {
        if (!entry || entry->data_ != skeleton.data()) continue;
        entry->animation_->Apply(skeleton, entry->animationTime());
    }
}

}  // namespace engine
