#include "engine/audio/SdlAudioBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/MixerLibrary.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

// The game's sounds are all 22.05 kHz mono: mixed at their own rate and channels, a decoded
// clip takes the bytes of its file, not the eight to sixteen times of 44.1-48 kHz stereo.
constexpr int MIXED_FREQUENCY = 22050;
constexpr int MIXED_CHANNELS = 1;
constexpr int CHUNK_FRAMES = 512;  ///< device buffer: about 23 ms at 22.05 kHz
constexpr uint32_t CHANNEL_BITS = 8;
constexpr uint32_t CHANNEL_MASK = (1u << CHANNEL_BITS) - 1;
static_assert(SdlAudioBackend::CHANNELS <= int(CHANNEL_MASK) + 1);

int MixerVolume(float volume) {
    return int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open() {
    std::string missing;
    const MixerLibrary* mix = MixerLibrary::Get(&missing);
    if (!mix) {
        Log::Error("audio off: " + missing);
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Error(std::string("audio off: ") + SDL_GetError());
        return nullptr;
    }
    mix->Init(MIX_INIT_OGG);
    if (mix->OpenAudio(MIXED_FREQUENCY, MIX_DEFAULT_FORMAT, MIXED_CHANNELS, CHUNK_FRAMES) != 0) {
        Log::Error(std::string("audio off: ") + Mix_GetError());
        mix->Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    mix->AllocateChannels(CHANNELS);
    return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend(*mix));
}

SdlAudioBackend::SdlAudioBackend(const MixerLibrary& mix) : mix_(mix), owners_(CHANNELS, 0) {
    Uint16 format = 0;
    int channels = 0;
    mix_.QuerySpec(&frequency_, &format, &channels);
    bytesPerFrame_ = channels * SDL_AUDIO_BITSIZE(format) / 8;
}

SdlAudioBackend::~SdlAudioBackend() {
    mix_.HaltChannel(-1);
    mix_.CloseAudio();
    mix_.Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioClipPtr SdlAudioBackend::LoadClip(const std::string& name, const std::filesystem::path& path) {
    if (path.empty()) return nullptr;
    Mix_Chunk* chunk = mix_.LoadWAV(path.string().c_str());
    if (!chunk) {
        Log::Error("audio clip " + path.string() + " cannot be read: " + Mix_GetError());
        return nullptr;
    }
    const double length = double(chunk->alen) / (double(bytesPerFrame_) * frequency_);
    std::shared_ptr<void> samples(chunk, [free = mix_.FreeChunk](void* c) { free(static_cast<Mix_Chunk*>(c)); });
    return std::make_shared<AudioClip>(name, length, std::move(samples));
}

VoiceId SdlAudioBackend::Play(const AudioClip& clip, bool loop, float volume) {
    auto* chunk = static_cast<Mix_Chunk*>(clip.samples());
    const int channel = FreeChannel();
    if (!chunk || channel < 0) return 0;
    // The volume goes first so the first buffer mixed is already at the right level.
    mix_.Volume(channel, MixerVolume(volume));
    if (mix_.PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return 0;
    serial_ = (serial_ + 1) & (UINT32_MAX >> CHANNEL_BITS);
    if (serial_ == 0) serial_ = 1;
    const VoiceId id = serial_ << CHANNEL_BITS | uint32_t(channel);
    owners_[size_t(channel)] = id;
    return id;
}

void SdlAudioBackend::SetVolume(VoiceId voice, float volume) {
    if (int channel = ChannelOf(voice); channel >= 0) mix_.Volume(channel, MixerVolume(volume));
}

void SdlAudioBackend::Pause(VoiceId voice) {
    if (int channel = ChannelOf(voice); channel >= 0) mix_.Pause(channel);
}

void SdlAudioBackend::Resume(VoiceId voice) {
    if (int channel = ChannelOf(voice); channel >= 0) mix_.Resume(channel);
}

void SdlAudioBackend::Stop(VoiceId voice) {
    if (int channel = ChannelOf(voice); channel >= 0) {
        mix_.HaltChannel(channel);
        owners_[size_t(channel)] = 0;
    }
}

void SdlAudioBackend::Release(VoiceId voice) {
    // The mixer ends a sound on its own; the last few milliseconds are left to play out.
    if (int channel = ChannelOf(voice); channel >= 0) owners_[size_t(channel)] = 0;
}

int SdlAudioBackend::ChannelOf(VoiceId voice) const {
    const auto channel = voice & CHANNEL_MASK;
    if (voice == 0 || channel >= owners_.size() || owners_[channel] != voice) return -1;
    return int(channel);
}

int SdlAudioBackend::FreeChannel() const {
    // A channel counts as busy while paused, so a paused sound keeps its place.
    for (int channel = 0; channel < CHANNELS; ++channel) {
        if (!mix_.Playing(channel)) return channel;
    }
    return -1;
}

}  // namespace engine
