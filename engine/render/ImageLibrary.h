#pragma once

#include <SDL_image.h>

#include <string>

namespace engine {

/// The SDL_image functions for image files, looked up at the first image decoded or written: a
/// headless run that keeps sizes, not pixels, never loads SDL_image and its codecs.
struct ImageLibrary {
    decltype(&IMG_Load) Load = nullptr;
    decltype(&IMG_SavePNG_RW) SavePNG_RW = nullptr;

    /// The functions, or nullptr with `*error` saying why SDL_image cannot be used.
    static const ImageLibrary* Get(std::string* error);
};

}  // namespace engine
