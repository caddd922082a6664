#include "engine/audio/MixerLibrary.h"

#include "engine/platform/SharedLibrary.h"

namespace engine {

const MixerLibrary* MixerLibrary::Get(std::string* error) {
    static SharedLibrary library("libSDL2_mixer-2.0.so.0");
    static const MixerLibrary* functions = []() -> const MixerLibrary* {
        static MixerLibrary mixer;
        SharedLibrary& l = library;
        const bool all = l.Bind(mixer.Init, "Mix_Init") && l.Bind(mixer.Quit, "Mix_Quit") &&
                         l.Bind(mixer.OpenAudio, "Mix_OpenAudio") && l.Bind(mixer.CloseAudio, "Mix_CloseAudio") &&
                         l.Bind(mixer.AllocateChannels, "Mix_AllocateChannels") &&
                         l.Bind(mixer.QuerySpec, "Mix_QuerySpec") && l.Bind(mixer.LoadWAV, "Mix_LoadWAV") &&
                         l.Bind(mixer.FreeChunk, "Mix_FreeChunk") && l.Bind(mixer.PlayChannel, "Mix_PlayChannel") &&
                         l.Bind(mixer.Volume, "Mix_Volume") && l.Bind(mixer.Pause, "Mix_Pause") &&
                         l.Bind(mixer.Resume, "Mix_Resume") && l.Bind(mixer.HaltChannel, "Mix_HaltChannel") &&
                         l.Bind(mixer.Playing, "Mix_Playing");
        return all ? &mixer : nullptr;
    }();
    if (!functions && error) *error = "cannot load SDL_mixer: " + library.error();
    return functions;
}

}  // namespace engine
