#pragma once

#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSystem;

/// Plays a clip from a game object, and one-shots over it.
///
/// The source keeps its own clock in real seconds, advanced once a frame by the
/// AudioSystem, so `isPlaying` turns false when the clip's length has passed on every
/// backend alike and a time scale of 0 does not hold sounds. Calls take effect on the
/// backend once a frame, after LateUpdate: a Play followed by a change of `loop` in the
/// same frame starts the sound with the final flag. A change of `loop` while the clip
/// plays takes effect at the end of the current pass.
///
/// Disabling or destroying the source silences it. A source needs the AudioSystem to
/// exist before it is enabled; without one it keeps its state but is never heard and
/// never ends.
class AudioSource final : public Component {
public:
    AudioSource() = default;
    /// A copy carries the clip and the settings, not what is playing.
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    bool loop = false;
    float volume = 1;          ///< 0..1, applied to the clip and to one-shots
    bool mute = false;         ///< keeps playing, unheard
    bool playOnAwake = false;  ///< plays the clip each time the source becomes active and enabled

    /// loop, volume, mute, playOnAwake.
    void VisitFields(FieldVisitor& v) override;

    const AudioClipPtr& clip() const { return clip_; }
    /// A different clip (or none) stops the source; the clip it already holds changes nothing.
    void SetClip(AudioClipPtr clip);

    /// Plays the clip from its start, restarting it if it plays or is paused. Ignored
    /// without a clip, or while the source is not active and enabled.
    void Play();
    /// Holds the clip and the one-shots where they are.
    void Pause();
    /// Carries on after Pause; ignored unless paused.
    void UnPause();
    /// Ends the clip and the one-shots.
    void Stop();
    /// The clip is playing (not paused, not finished). One-shots do not count.
    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    /// Seconds into the current pass of the clip.
    double time() const { return position_; }

    /// Plays `clip` once at `volume * volumeScale`, over the clip and over other one-shots.
    /// Ignored while the source is not active and enabled.
    void PlayOneShot(AudioClipPtr clip, float volumeScale = 1);
    /// One-shots started and not yet ended.
    size_t oneShotCount() const { return oneShots_.size(); }

protected:
    void OnEnable() override;
    void Attach() override;
    void Detach() override;

private:
    friend class AudioSystem;

    enum class State { Stopped, Playing, Paused };
    struct OneShot {
        AudioClipPtr clip;
        float volumeScale = 1;
        VoiceId voice = 0;
        double remaining = 0;  ///< seconds left once started
        bool started = false;
    };

    /// Moves the clocks on by `seconds` of real time and lets finished sounds go.
    void Advance(double seconds, AudioBackend& backend);
    void AdvanceClip(double seconds, AudioBackend& backend);
    void AdvanceOneShots(double seconds, AudioBackend& backend);
    /// Brings the backend in line with the source's state.
    void Sync(AudioBackend& backend);
    void SyncPause(AudioBackend& backend);
    void SyncVolume(AudioBackend& backend);
    /// Stops every voice at once and leaves the system; used when the source or the
    /// system goes.
    void Silence(AudioBackend& backend);
    /// Queues the clip's voice to be stopped at the next Sync.
    void RetireClipVoice();
    float EffectiveVolume() const;

    AudioClipPtr clip_;
    State state_ = State::Stopped;
    double position_ = 0;
    VoiceId voice_ = 0;
    bool started_ = false;  ///< the clip has been handed to the backend (a 0 voice included)
    bool voiceLoops_ = false;
    bool voicesPaused_ = false;
    float appliedVolume_ = -1;
    std::vector<OneShot> oneShots_;
    std::vector<VoiceId> retired_;
    AudioSystem* system_ = nullptr;  ///< the system moving this source on, while enabled
};

}  // namespace engine
