#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

struct MixerLibrary;

/// Plays through SDL2_mixer (loaded when the device opens): every sound, music included, is a decoded clip on one of a
/// fixed set of mixer channels. A voice id carries its channel and a serial number, so a
/// late call for a sound that has ended never touches the next sound on that channel.
class SdlAudioBackend final : public AudioBackend {
public:
    /// Mixer channels: the most sounds heard at once. A sound asked for beyond that is dropped.
    static constexpr int CHANNELS = 32;

    /// Opens the default output device; nullptr (and a log line) when there is none.
    static std::unique_ptr<SdlAudioBackend> Open();
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;
    /// Closes the device. Clips may outlive it; they free their samples on their own.
    ~SdlAudioBackend() override;

    AudioClipPtr LoadClip(const std::string& name, const std::filesystem::path& path) override;
    VoiceId Play(const AudioClip& clip, bool loop, float volume) override;
    void SetVolume(VoiceId voice, float volume) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void Stop(VoiceId voice) override;
    void Release(VoiceId voice) override;

private:
    explicit SdlAudioBackend(const MixerLibrary& mix);
    /// The channel the voice still holds, or -1 when the id is stale.
    int ChannelOf(VoiceId voice) const;
    int FreeChannel() const;

    const MixerLibrary& mix_;
    std::vector<VoiceId> owners_;  ///< the voice on each channel, 0 when none
    uint32_t serial_ = 0;
    int frequency_ = 0;
    int bytesPerFrame_ = 0;
};

}  // namespace engine
