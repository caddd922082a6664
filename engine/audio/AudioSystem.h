#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"

namespace engine {

class AudioSource;

/// Owns the backend sounds go to, loads clips, and moves every enabled AudioSource on
/// once a frame (after LateUpdate, on real time). Create it after the engine and before
/// any source is enabled; it joins the engine's systems while both exist.
class AudioSystem final : public EngineSystem {
public:
    /// `silent` picks the null backend (for --mute and --headless); otherwise SDL_mixer,
    /// falling back to the null backend, with a log line, when no device opens.
    /// `assetsDir` is the folder clip names are relative to.
    AudioSystem(bool silent, std::filesystem::path assetsDir);
    AudioSystem(std::unique_ptr<AudioBackend> backend, std::filesystem::path assetsDir);
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;
    /// Silences every source; clips still held elsewhere stay valid.
    ~AudioSystem() override;

    /// The audio system in use, or nullptr when there is none.
    static AudioSystem* Current();

    AudioBackend& backend() { return *backend_; }

    /// The clip `name` under the assets folder ("AudioClip/btn_tap" finds
    /// AudioClip/btn_tap.wav, else .ogg), loaded once and shared. nullptr when no such
    /// file exists (nothing is logged: the caller knows what the name meant) or it cannot
    /// be read (logged).
    AudioClipPtr LoadClip(std::string_view name);
    /// Every clip directly in `folder` (e.g. "AudioClip"), in order of file name.
    std::vector<AudioClipPtr> LoadFolder(std::string_view folder);

    /// Moves every source's clock on by the frame's real time and hands the frame's
    /// calls to the backend. The engine calls it after LateUpdate.
    void Render() override;

private:
    friend class AudioSource;
    void Register(AudioSource* source);
    void Unregister(AudioSource* source);

    std::unique_ptr<AudioBackend> backend_;
    std::filesystem::path assetsDir_;
    std::unordered_map<std::string, AudioClipPtr> clips_;
    std::vector<AudioSource*> sources_;
    Engine* engine_ = nullptr;
    AudioSystem* previous_ = nullptr;
};

}  // namespace engine
