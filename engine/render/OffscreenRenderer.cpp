#include "engine/render/OffscreenRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <string>

#include "engine/platform/Log.h"
#include "engine/render/TriangleFill.h"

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
    : SdlRenderer(renderer), surface_(surface), clip_{0, 0, surface->w, surface->h} {}

void OffscreenRenderer::BeginFrame(Color background) {
    SdlRenderer::BeginFrame(background);
    clip_ = {0, 0, surface_->w, surface_->h};
}

void OffscreenRenderer::SetClipRect(const RectInt* clip) {
    SdlRenderer::SetClipRect(clip);
    clip_ = clip ? *clip : RectInt{0, 0, surface_->w, surface_->h};
}

void OffscreenRenderer::DrawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                                      std::span<const int> indices) {
    if (texture) {
        SdlRenderer::DrawTriangles(texture, vertices, indices);
        return;
    }
    // SDL's own fill goes through a scratch surface per triangle, which is slow for cones.
    SDL_RenderFlush(sdl());
    if (SDL_MUSTLOCK(surface_)) SDL_LockSurface(surface_);
    PixelTarget target{static_cast<uint32_t*>(surface_->pixels), surface_->w, surface_->h,
                       surface_->pitch / 4};
    FillTriangles(target, clip_, vertices, indices);
    if (SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
}

OffscreenRenderer::~OffscreenRenderer() {
    // The renderer goes first; the surface it draws into after it.
    DestroyRenderer();
    SDL_FreeSurface(surface_);
}

bool OffscreenRenderer::SavePng(const std::filesystem::path& file) const {
    SDL_RenderFlush(sdl());
    if (IMG_SavePNG(surface_, file.string().c_str()) != 0) {
        Log::Error("cannot write " + file.string() + ": " + IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
