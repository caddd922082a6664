/*
 * Hands out one shared table of SDL_image functions, linked in for the browser and looked up in
 * the shared library elsewhere.
 */
#include "engine/render/ImageLibrary.h"

#include "engine/platform/SharedLibrary.h"

namespace engine {

#ifdef __EMSCRIPTEN__

// A browser loads no shared libraries: its build links SDL_image into the program.
const ImageLibrary* ImageLibrary::Get(std::string*) {
    static const ImageLibrary linked{.Load = IMG_Load, .SavePNG_RW = IMG_SavePNG_RW};
    return &linked;
}

#else

const ImageLibrary* ImageLibrary::Get(std::string* error) {
    // Static, so the library object lives on while callers hold its functions.
    static SharedLibrary library("libSDL2_image-2.0.so.0");
    // Runs on the first call only: a failure is remembered, not retried, and both functions must
    // be found.
    static const ImageLibrary* functions = []() -> const ImageLibrary* {
        static ImageLibrary image;
        const bool all = library.Bind(image.Load, "IMG_Load") && library.Bind(image.SavePNG_RW, "IMG_SavePNG_RW");
        return all ? &image : nullptr;
    }();
    if (!functions && error) *error = "cannot load SDL_image: " + library.error();
    return functions;
}

#endif

}  // namespace engine
