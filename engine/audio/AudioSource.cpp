/*
 * Splits playback in two: the public calls change state, position and queues here, and the backend
 * hears of it when Sync runs. Each frame Advance moves the clocks and lets finished sounds go,
 * then Sync stops retired voices, applies pause and volume changes, and starts what is new.
 * started_ marks a clip already handed over; Play clears it to ask for a fresh voice. Silence
 * skips the wait and stops the voices at once, on detaching or when the system goes.
 */
#include "engine/audio/AudioSource.h"

#include "engine/serial/FieldVisitor.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"

namespace engine {

void AudioSource::VisitFields(FieldVisitor& v) {
    v.Field("loop", loop);
    v.Field("volume", volume);
    v.Field("mute", mute);
    v.Field("playOnAwake", playOnAwake);
}

// Voices, one-shots and system_ keep their defaults, since a copy holding the same voice ids could
// stop the original's sounds.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      loop(other.loop),
      volume(other.volume),
      mute(other.mute),
      playOnAwake(other.playOnAwake),
      clip_(other.clip_) {}

AudioSource::~AudioSource() {
    if (system_) Detach();
}

void AudioSource::SetClip(AudioClipPtr clip) {
    if (clip == clip_) return;
    RetireClipVoice();
    state_ = State::Stopped;
    position_ = 0;
    clip_ = std::move(clip);
}

void AudioSource::Play() {
    if (!clip_ || !isActiveAndEnabled()) return;
    RetireClipVoice();
    state_ = State::Playing;
    position_ = 0;
}

void AudioSource::Pause() {
    if (state_ == State::Playing) state_ = State::Paused;
}

void AudioSource::UnPause() {
    if (state_ == State::Paused) state_ = State::Playing;
}

void AudioSource::Stop() {
    RetireClipVoice();
    state_ = State::Stopped;
    position_ = 0;
    for (const OneShot& shot : oneShots_) {
        // A one-shot not yet started has no voice to stop, so dropping it from the list is enough.
        if (shot.started) retired_.push_back(shot.voice);
    }
    oneShots_.clear();
}

void AudioSource::PlayOneShot(AudioClipPtr clip, float volumeScale) {
    if (!clip || !isActiveAndEnabled()) return;
    oneShots_.push_back({std::move(clip), volumeScale});
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::Attach() {
    system_ = AudioSystem::Current();
    if (system_) system_->Register(this);
}

void AudioSource::Detach() {
    if (!system_) return;
    // Silence clears system_, so the pointer is kept here for Unregister.
    AudioSystem* system = system_;
    Silence(system->backend());
    system->Unregister(this);
}

void AudioSource::Advance(double seconds, AudioBackend& backend) {
    if (state_ == State::Paused) return;
    AdvanceClip(seconds, backend);
    AdvanceOneShots(seconds, backend);
}

void AudioSource::AdvanceClip(double seconds, AudioBackend& backend) {
    // A clip still waiting for Sync has no running voice, so its clock stays at 0.
    if (state_ != State::Playing || !started_) return;
    position_ += seconds;
    const double length = clip_->length();
    if (position_ < length) return;
    if (loop && length > 0) {
        if (voiceLoops_) {
            // The voice repeats by itself, so the overshoot is kept: at 4.5 s in a 2 s clip the
            // position becomes 0.5.
            position_ = std::fmod(position_, length);
        } else {
            // The sound was started without looping and has ended: a looping one follows.
            backend.Release(voice_);
            voice_ = 0;
            started_ = false;
            position_ = 0;
        }
        return;
    }
    if (voiceLoops_) {
        backend.Stop(voice_);  // looping was switched off: end at the close of this pass
    } else {
        backend.Release(voice_);
    }
    voice_ = 0;
    started_ = false;
    state_ = State::Stopped;
    position_ = 0;
}

void AudioSource::AdvanceOneShots(double seconds, AudioBackend& backend) {
    size_t kept = 0;
    for (OneShot& shot : oneShots_) {
        if (shot.started) shot.remaining -= seconds;
        if (shot.started && shot.remaining <= 0) {
            backend.Release(shot.voice);
        } else {
            // Survivors move down over the ended ones, keeping their order; resize then cuts off
            // the leftover tail.
            oneShots_[kept++] = std::move(shot);
        }
    }
    oneShots_.resize(kept);
}

void AudioSource::Sync(AudioBackend& backend) {
    for (VoiceId voice : retired_)
        backend.Stop(voice);
    retired_.clear();
    // Pause changes go out before the starts below, so a voice begun in this call is not sent a
    // needless Resume.
    SyncPause(backend);
    SyncVolume(backend);
    const float level = EffectiveVolume();
    if (state_ == State::Playing && !started_) {
        voice_ = backend.Play(*clip_, loop, level);
        started_ = true;
        voiceLoops_ = loop;
    }
    // One-shots queued while paused wait in the list and start once the pause has ended.
    if (voicesPaused_) return;
    for (OneShot& shot : oneShots_) {
        if (shot.started) continue;
        // With a level of 0.8 and a volumeScale of 1.5 the product 1.2 is capped at 1.
        shot.voice = backend.Play(*shot.clip, false, std::clamp(level * shot.volumeScale, 0.0f, 1.0f));
        shot.started = true;
        shot.remaining = shot.clip->length();
    }
}

void AudioSource::SyncPause(AudioBackend& backend) {
    const bool paused = state_ == State::Paused;
    if (paused == voicesPaused_) return;
    auto apply = [&](VoiceId voice) { paused ? backend.Pause(voice) : backend.Resume(voice); };
    if (started_) apply(voice_);
    for (const OneShot& shot : oneShots_) {
        if (shot.started) apply(shot.voice);
    }
    voicesPaused_ = paused;
}

void AudioSource::SyncVolume(AudioBackend& backend) {
    const float level = EffectiveVolume();
    if (level == appliedVolume_) return;
    if (started_) backend.SetVolume(voice_, level);
    for (const OneShot& shot : oneShots_) {
        if (shot.started) backend.SetVolume(shot.voice, std::clamp(level * shot.volumeScale, 0.0f, 1.0f));
    }
    appliedVolume_ = level;
}

void AudioSource::Silence(AudioBackend& backend) {
    Stop();
    for (VoiceId voice : retired_) {
        backend.Stop(voice);
    }
    retired_.clear();
    voicesPaused_ = false;
    // Lies outside 0..1, so the next SyncVolume sees a change whatever the level is.
    appliedVolume_ = -1;
    system_ = nullptr;
}

void AudioSource::RetireClipVoice() {
    if (started_) retired_.push_back(voice_);
    voice_ = 0;
    started_ = false;
}

float AudioSource::EffectiveVolume() const {
    return mute ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace engine
