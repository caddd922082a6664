/*
 * Fills one table of SDL_mixer function pointers and hands the same table to every caller. The
 * browser build takes the addresses from the linked program; other builds look each one up by name
 * in the shared library, and give the table out only when all the lookups succeed.
 */
#include "engine/audio/MixerLibrary.h"

#include "engine/platform/SharedLibrary.h"

namespace engine {

#ifdef __EMSCRIPTEN__

// A browser loads no shared libraries: its build links the mixer into the program.
const MixerLibrary* MixerLibrary::Get(std::string*) {
    static const MixerLibrary linked{
        .Init = Mix_Init, .Quit = Mix_Quit, .OpenAudio = Mix_OpenAudio, .CloseAudio = Mix_CloseAudio,
        .AllocateChannels = Mix_AllocateChannels, .QuerySpec = Mix_QuerySpec, .LoadWAV = Mix_LoadWAV,
        .FreeChunk = Mix_FreeChunk, .PlayChannel = Mix_PlayChannel, .Volume = Mix_Volume, .Pause = Mix_Pause,
        .Resume = Mix_Resume, .HaltChannel = Mix_HaltChannel, .Playing = Mix_Playing};
    return &linked;
}

#else

const MixerLibrary* MixerLibrary::Get(std::string* error) {
    // Static, so the library object stays alive after the call: the pointers in the table lead
    // into it.
    static SharedLibrary library("libSDL2_mixer-2.0.so.0");
    // The lambda runs on the first call only. A failure is kept as nullptr, and later calls do not
    // try again.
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
    // Checked on every call, so callers after the first also get the reason. `error` may be null
    // when only the result matters.
    if (!functions && error) *error = "cannot load SDL_mixer: " + library.error();
    return functions;
}

#endif

}  // namespace engine
