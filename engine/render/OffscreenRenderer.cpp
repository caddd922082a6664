#include "engine/render/OffscreenRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <string>

#include "engine/platform/Log.h"

namespace engine {

std::unique_ptr<OffscreenRenderer> OffscreenRenderer::Create(SizeInt size) {
    // ARGB8888 is the format SDL's software blitters are fastest at.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        Log::Error(std::string("cannot make an offscreen surface: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        Log::Error(std::string("cannot make a software renderer: ") + SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::make_unique<OffscreenRenderer>(Key{}, surface, renderer);
}

OffscreenRenderer::OffscreenRenderer(Key, SDL_Surface* surface, SDL_Renderer* renderer)
    : SdlRenderer(renderer), surface_(surface) {}

OffscreenRenderer::~OffscreenRenderer() {
    // The renderer goes first; the surface it draws into after it.
    DestroyRenderer();
    SDL_FreeSurface(surface_);
}

bool OffscreenRenderer::SavePng(const std::filesystem::path& file) const {
    if (IMG_SavePNG(surface_, file.string().c_str()) != 0) {
        Log::Error("cannot write " + file.string() + ": " + IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
