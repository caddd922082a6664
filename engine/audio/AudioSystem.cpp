/*
 * Finds and caches clips, and moves the registered sources on once per Render. The newest system
 * becomes the current one, which sources attach to, and its destructor puts back the one before
 * it, so nested systems must go in reverse order of creation. Sources are held as plain pointers
 * and must unregister before they die.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <array>
#include <system_error>

#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

AudioSystem* current = nullptr;

constexpr std::array<std::string_view, 2> EXTENSIONS{".wav", ".ogg"};

std::unique_ptr<AudioBackend> ChooseBackend(bool silent) {
    if (!silent) {
        if (auto device = SdlAudioBackend::Open()) return device;
    }
    return std::make_unique<NullAudioBackend>();
}

}  // namespace

AudioSystem::AudioSystem(bool silent, std::filesystem::path assetsDir)
    : AudioSystem(ChooseBackend(silent), std::move(assetsDir)) {}

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend, std::filesystem::path assetsDir)
    : backend_(std::move(backend)), assetsDir_(std::move(assetsDir)), previous_(current) {
    current = this;
    if (Engine::Exists()) {
        engine_ = &Engine::Get();
        engine_->AddSystem(this);
    }
}

AudioSystem::~AudioSystem() {
    for (AudioSource* source : sources_) {
        // Stops the voices while the backend still exists and clears the source's system_, so a
        // later Detach does not call back into this object.
        source->Silence(*backend_);
    }
    // The engine may have gone or been replaced since construction.
    if (engine_ && Engine::Exists() && &Engine::Get() == engine_) engine_->RemoveSystem(this);
    current = previous_;
}

AudioSystem* AudioSystem::Current() {
    return current;
}

AudioClipPtr AudioSystem::LoadClip(std::string_view name) {
    std::string key(name);
    if (auto cached = clips_.find(key); cached != clips_.end()) return cached->second;
    std::filesystem::path file;
    for (std::string_view extension : EXTENSIONS) {
        std::filesystem::path candidate = assetsDir_ / key;
        // Appended rather than replaced, so a dot in the name survives: "hit.2" becomes
        // "hit.2.wav", where replace_extension would give "hit.wav".
        candidate += extension;
        if (std::error_code error; std::filesystem::is_regular_file(candidate, error)) {
            file = std::move(candidate);
            break;
        }
    }
    AudioClipPtr clip = backend_->LoadClip(std::filesystem::path(key).filename().string(), file);
    // A failed load is not cached, so the next call looks for the file again.
    if (clip) clips_.emplace(std::move(key), clip);
    return clip;
}

std::vector<AudioClipPtr> AudioSystem::LoadFolder(std::string_view folder) {
    std::error_code error;
    std::filesystem::directory_iterator entries(assetsDir_ / folder, error);
    if (error) {
        Log::Error("audio folder " + (assetsDir_ / folder).string() + " cannot be read: " + error.message());
        return {};
    }
    std::vector<std::string> names;
    for (const auto& entry : entries) {
        const auto extension = entry.path().extension().string();
        if (std::find(EXTENSIONS.begin(), EXTENSIONS.end(), extension) == EXTENSIONS.end()) continue;
        names.push_back(entry.path().stem().string());
    }
    std::sort(names.begin(), names.end());
    // unique drops only neighbouring duplicates, so it relies on the sort: tap.wav and tap.ogg
    // both give "tap", which is then loaded once.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    std::vector<AudioClipPtr> clips;
    for (const std::string& name : names) {
        if (AudioClipPtr clip = LoadClip(std::string(folder) + "/" + name)) clips.push_back(std::move(clip));
    }
    return clips;
}

void AudioSystem::Render() {
    // After LateUpdate: everything the frame asked of its sources reaches the backend at once.
    const double seconds = Engine::Get().timer().unscaledDeltaTime;
    for (AudioSource* source : sources_) {
        // Advance runs first, so a sound started by this Sync is not charged for time that passed
        // before it began.
        source->Advance(seconds, *backend_);
        source->Sync(*backend_);
    }
}

void AudioSystem::Register(AudioSource* source) {
    sources_.push_back(source);
}

void AudioSystem::Unregister(AudioSource* source) {
    sources_.erase(std::remove(sources_.begin(), sources_.end(), source), sources_.end());
}

}  // namespace engine
