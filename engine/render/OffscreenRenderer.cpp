#include "engine/render/OffscreenRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "engine/platform/FileWrite.h"
#include "engine/platform/Log.h"
#include "engine/render/ImageLibrary.h"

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

void OffscreenRenderer::BeginFrame(Color background) {
    // Cleared here rather than by SDL, whose fill bypasses the cache and so leaves every
    // pixel the frame then blends to be fetched from memory again.
    SDL_RenderSetClipRect(sdl(), nullptr);
    SDL_RenderFlush(sdl());
    Color32 c = Color32::From(background);
    const uint32_t pixel = SDL_MapRGBA(surface_->format, c.r, c.g, c.b, c.a);
    if (SDL_MUSTLOCK(surface_)) SDL_LockSurface(surface_);
    for (int y = 0; y < surface_->h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface_->pixels) +
                                                static_cast<size_t>(y) * surface_->pitch);
        std::fill_n(row, surface_->w, pixel);
    }
    if (SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
}

OffscreenRenderer::~OffscreenRenderer() {
    // The renderer goes first; the surface it draws into after it.
    DestroyRenderer();
    SDL_FreeSurface(surface_);
}

bool OffscreenRenderer::SavePng(const std::filesystem::path& file) const {
    SDL_RenderFlush(sdl());
    std::string missing;
    const ImageLibrary* image = ImageLibrary::Get(&missing);
    if (!image) {
        Log::Error("cannot write " + file.string() + ": " + missing);
        return false;
    }
    // Encoded in memory and written here, since SDL_image does not report a write that fails
    // when the file is closed (a full disk).
    std::string png;
    SDL_RWops* memory = SDL_AllocRW();
    if (!memory) {
        Log::Error("cannot write " + file.string() + ": " + SDL_GetError());
        return false;
    }
    memory->hidden.unknown.data1 = &png;
    memory->write = [](SDL_RWops* rw, const void* data, size_t size, size_t count) -> size_t {
        auto* out = static_cast<std::string*>(rw->hidden.unknown.data1);
        out->append(static_cast<const char*>(data), size * count);
        return count;
    };
    memory->close = [](SDL_RWops* rw) {
        SDL_FreeRW(rw);
        return 0;
    };
    if (image->SavePNG_RW(surface_, memory, 1) != 0) {
        Log::Error("cannot write " + file.string() + ": " + IMG_GetError());
        return false;
    }
    if (std::string error = WriteWholeFile(file, png); !error.empty()) {
        Log::Error("cannot write " + error);
        return false;
    }
    return true;
}

}  // namespace engine
