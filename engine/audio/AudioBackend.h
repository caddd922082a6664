#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

/// Names one sound started on a backend. 0 names nothing; an id whose sound has ended
/// or been stopped is stale and every call ignores it.
using VoiceId = uint32_t;

/// Where sounds go: a device, or nowhere. AudioSource decides what is heard and when it
/// ends (on its own clock, the same for every backend); a backend only renders it.
/// Main thread only.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    /// Decodes the file at `path` as the clip `name`. `path` is empty when no file of that
    /// name exists. Returns nullptr when there is nothing to load, and logs when a file
    /// exists but cannot be read.
    virtual AudioClipPtr LoadClip(const std::string& name, const std::filesystem::path& path) = 0;

    /// Starts `clip` from its beginning at `volume` (0..1). Returns 0 when no voice is free.
    virtual VoiceId Play(const AudioClip& clip, bool loop, float volume) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void Pause(VoiceId voice) = 0;
    virtual void Resume(VoiceId voice) = 0;
    /// Silences the voice now.
    virtual void Stop(VoiceId voice) = 0;
    /// The voice has reached the end of its clip; whatever held it may be reused.
    virtual void Release(VoiceId voice) = 0;
};

}  // namespace engine
