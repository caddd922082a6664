#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

/// One thing the null backend was told, stamped with the engine frame it happened in.
struct AudioEvent {
    enum class Kind { Play, Pause, Resume, Stop, End, Volume };

    int64_t frame = 0;
    Kind kind = Kind::Play;
    VoiceId voice = 0;
    std::string clip;
    bool loop = false;
    float volume = 0;  ///< 0..1, as it stands after the event
};

/// A backend that plays nothing and records what would have been heard, for headless runs
/// and tests. Clip lengths come from the files' headers, or from SetClipLength for clips
/// that have no file. The record keeps the latest MAX_EVENTS events, so a long headless run
/// holds a bounded amount of it.
class NullAudioBackend final : public AudioBackend {
public:
    /// Events kept; older ones are dropped first. Far more than a test reads between clears.
    static constexpr std::size_t MAX_EVENTS = 4096;

    /// A sound that has started and has neither ended nor been stopped.
    struct Voice {
        VoiceId id = 0;
        std::string clip;
        bool loop = false;
        float volume = 0;
        bool paused = false;
    };

    /// Clips called `name` load with this length in seconds, whether or not a file exists.
    void SetClipLength(std::string name, double seconds);

    /// The latest events, oldest first.
    const std::deque<AudioEvent>& events() const { return events_; }
    void ClearEvents() { events_.clear(); }
    /// What is sounding or paused now, oldest first.
    const std::vector<Voice>& voices() const { return voices_; }

    AudioClipPtr LoadClip(const std::string& name, const std::filesystem::path& path) override;
    VoiceId Play(const AudioClip& clip, bool loop, float volume) override;
    void SetVolume(VoiceId voice, float volume) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void Stop(VoiceId voice) override;
    void Release(VoiceId voice) override;

private:
    Voice* Find(VoiceId voice);
    void Record(AudioEvent::Kind kind, const Voice& voice);
    void Remove(VoiceId voice, AudioEvent::Kind kind);

    std::unordered_map<std::string, double> lengths_;
    std::deque<AudioEvent> events_;
    std::vector<Voice> voices_;
    VoiceId lastId_ = 0;
};

}  // namespace engine
