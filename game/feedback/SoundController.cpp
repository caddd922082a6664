#include "game/feedback/SoundController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Log.h"
#include "engine/serial/TemplateLibrary.h"
#include "game/data/DataManager.h"
#include "game/foundation/PersistentManager.h"

namespace game {

SoundController* SoundController::Instance() {
    if (SoundController* current = instance.Get()) return current;
    // Without its template the game still runs, silently.
    instance = CreatePersistent<SoundController>(TEMPLATE_PATH);
    return instance.Get();
}

void SoundController::Awake() {
    auto sourceOn = [this](const char* child) -> engine::AudioSource* {
        engine::GameObject* holder = gameObject()->Find(child);
        return holder ? holder->GetComponent<engine::AudioSource>() : nullptr;
    };
    sourceBGM = sourceOn("sourceBGM");
    sourceSFX = sourceOn("sourceSFX");
}

bool SoundController::MusicOn() {
    return DataManager::Instance()->Record().music;
}

bool SoundController::SoundOn() {
    return DataManager::Instance()->Record().sound;
}

engine::AudioClipPtr SoundController::GetAudioClipByName(std::string_view name) {
    auto& clips = DataManager::Instance()->audioClips;
    if (auto it = clips.find(name); it != clips.end()) return it->second;
    engine::Log::Error("dont exist audio clip");
    return nullptr;
}

void SoundController::PlayBgMusicByName(std::string_view name, bool isLoop) {
    // Remembered with the music off too, so switching it on later plays the tune of the moment.
    wantedBgm = name;
    wantedBgmLoop = isLoop;
    if (!MusicOn()) return;
    engine::AudioSource* source = sourceBGM.Get();
    if (!source) return;
    engine::AudioClipPtr clip = GetAudioClipByName(name);
    // The same clip changes nothing on the source, so a tune already playing goes on.
    source->SetClip(clip);
    if (!clip) return;
    if (clip->name() == name && source->isPlaying()) return;
    source->Play();
    source->loop = isLoop;
}

void SoundController::PlayOneShotClipByName(std::string_view name) {
    if (!SoundOn()) return;
    engine::AudioClipPtr clip = GetAudioClipByName(name);
    if (clip && sourceSFX) sourceSFX->PlayOneShot(clip);
}

void SoundController::PlayObjectSound(engine::AudioSource* source, std::string_view name, bool loop) {
    if (!SoundOn() || !source) return;
    source->SetClip(GetAudioClipByName(name));
    if (!source->isPlaying()) source->Play();
    source->loop = loop;
}

void SoundController::PlayObjectSound(engine::AudioSource* source) {
    if (SoundOn() && source) source->Play();
}

void SoundController::PauseBGM() {
    if (sourceBGM) sourceBGM->Pause();
}

void SoundController::ResumeBGM() {
    if (!MusicOn() || !sourceBGM) return;
    // Asked for while the music was off: the tune was never loaded.
    if (!wantedBgm.empty() && GetAudioClipByName(wantedBgm) != sourceBGM->clip()) {
        PlayBgMusicByName(std::string(wantedBgm), wantedBgmLoop);
        return;
    }
    // A paused tune carries on; one that never started starts.
    if (sourceBGM->isPaused()) {
        sourceBGM->UnPause();
    } else if (!sourceBGM->isPlaying()) {
        sourceBGM->Play();
    }
}

}  // namespace game
