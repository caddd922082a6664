/*
 * Keeps a list of started voices and a log of what was done to them, without making a sound. Play
 * adds a voice; later calls find it by id, change it and log its new state, and Stop and Release
 * take it off the list. An id that is not listed changes nothing and logs nothing.
 */
#include "engine/audio/NullAudioBackend.h"

#include <algorithm>

#include "engine/audio/AudioFileInfo.h"
#include "engine/core/Engine.h"
#include "engine/platform/Log.h"

namespace engine {

void NullAudioBackend::SetClipLength(std::string name, double seconds) {
    lengths_[std::move(name)] = seconds;
}

AudioClipPtr NullAudioBackend::LoadClip(const std::string& name, const std::filesystem::path& path) {
    // A length set by hand wins over the file, so `path` may be empty or wrong for such a clip.
    if (auto known = lengths_.find(name); known != lengths_.end()) {
        return std::make_shared<AudioClip>(name, known->second);
    }
    if (path.empty()) return nullptr;
    std::optional<double> length = ReadAudioLength(path);
    if (!length) {
        Log::Error("audio clip " + path.string() + " cannot be read: not a WAV or Ogg Vorbis file");
        return nullptr;
    }
    return std::make_shared<AudioClip>(name, *length);
}

VoiceId NullAudioBackend::Play(const AudioClip& clip, bool loop, float volume) {
    // The first id is 1, as the counter goes up before use. Adding at the back keeps the list
    // oldest first.
    voices_.push_back({++lastId_, clip.name(), loop, volume, false});
    Record(AudioEvent::Kind::Play, voices_.back());
    return lastId_;
}

void NullAudioBackend::SetVolume(VoiceId voice, float volume) {
    if (Voice* v = Find(voice)) {
        v->volume = volume;
        Record(AudioEvent::Kind::Volume, *v);
    }
}

void NullAudioBackend::Pause(VoiceId voice) {
    // Only a real change is logged: pausing a paused voice leaves no event, whereas SetVolume logs
    // even an equal volume.
    if (Voice* v = Find(voice); v && !v->paused) {
        v->paused = true;
        Record(AudioEvent::Kind::Pause, *v);
    }
}

void NullAudioBackend::Resume(VoiceId voice) {
    if (Voice* v = Find(voice); v && v->paused) {
        v->paused = false;
        Record(AudioEvent::Kind::Resume, *v);
    }
}

void NullAudioBackend::Stop(VoiceId voice) {
    Remove(voice, AudioEvent::Kind::Stop);
}

void NullAudioBackend::Release(VoiceId voice) {
    Remove(voice, AudioEvent::Kind::End);
}

NullAudioBackend::Voice* NullAudioBackend::Find(VoiceId voice) {
    auto it = std::find_if(voices_.begin(), voices_.end(), [voice](const Voice& v) { return v.id == voice; });
    return it == voices_.end() ? nullptr : &*it;
}

void NullAudioBackend::Remove(VoiceId voice, AudioEvent::Kind kind) {
    Voice* v = Find(voice);
    if (!v) return;
    // Recorded before the erase, since `v` points into the list and no longer refers to this voice
    // afterwards.
    Record(kind, *v);
    voices_.erase(voices_.begin() + (v - voices_.data()));
}

void NullAudioBackend::Record(AudioEvent::Kind kind, const Voice& voice) {
    const int64_t frame = Engine::Exists() ? Engine::Get().timer().frameCount : 0;
    // At the limit the oldest event makes room for the new one, so the log never grows past
    // MAX_EVENTS.
    if (events_.size() == MAX_EVENTS) events_.pop_front();
    events_.push_back({frame, kind, voice.id, voice.clip, voice.loop, voice.volume});
}

}  // namespace engine
