#include "engine/render/ScaledCopyCache.h"

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/platform/Log.h"
#include "engine/render/DecodedPictures.h"
#include "engine/render/Texture.h"

namespace engine {

static_assert(ScaledCopyCache::DEFAULT_TARGET_FORMAT == SDL_PIXELFORMAT_ARGB8888);

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

uint32_t* Row(SDL_Surface* surface, int y) {
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) +
                                       static_cast<size_t>(y) * surface->pitch);
}

void Mirror(SDL_Surface* surface, bool flipX, bool flipY) {
    if (flipX) {
        for (int y = 0; y < surface->h; ++y)
            std::reverse(Row(surface, y), Row(surface, y) + surface->w);
    }
    if (flipY) {
        for (int top = 0, bottom = surface->h - 1; top < bottom; ++top, --bottom)
            std::swap_ranges(Row(surface, top), Row(surface, top) + surface->w, Row(surface, bottom));
    }
}

bool Opaque(SDL_Surface* surface) {
    const uint32_t alpha = surface->format->Amask;
    for (int y = 0; y < surface->h; ++y) {
        const uint32_t* row = Row(surface, y);
        if (!std::all_of(row, row + surface->w, [alpha](uint32_t p) { return (p & alpha) == alpha; }))
            return false;
    }
    return true;
}

/// The picture halved `halvings` times, or whole when it cannot be, from `decoded` when
/// given; `owned` holds what was made here for the caller.
SDL_Surface* SourceOf(const Texture& texture, int halvings, DecodedPictures* decoded, SurfacePtr& owned,
                      bool& halved) {
    SDL_Surface* source = nullptr;
    if (decoded) {
        source = halvings > 0 ? decoded->Get(texture, halvings) : nullptr;
        halved = source != nullptr;
        return source ? source : decoded->Get(texture, 0);
    }
    owned.reset(texture.Halved(halvings));
    halved = owned != nullptr;
    return owned ? owned.get() : texture.surface();
}

/// The region stretched by the same filter SDL's software renderer uses when it scales a
/// texture, in the texture's format; from the texture halved `halvings` times if asked (and
/// it can be), the region scaled along.
SurfacePtr Stretch(const Texture& texture, const ScaledCopyCache::Request& request, int halvings,
                   DecodedPictures* decoded) {
    SurfacePtr owned;
    bool halved = false;
    SDL_Surface* source = SourceOf(texture, halvings, decoded, owned, halved);
    const Uint32 format = source->format->format;
    SDL_Rect region{request.region.x, request.region.y, request.region.width, request.region.height};
    if (halved) {
        const int scale = 1 << halvings;
        const int right = std::min((region.x + region.w + scale - 1) / scale, source->w);
        const int bottom = std::min((region.y + region.h + scale - 1) / scale, source->h);
        region = {region.x / scale, region.y / scale, 0, 0};
        region.w = right - region.x;
        region.h = bottom - region.y;
    }
    const SizeInt size = request.size;
    SurfacePtr copy(SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, format));
    if (!copy) return nullptr;
    if (size.width != region.w || size.height != region.h) {
        if (SDL_SoftStretchLinear(source, &region, copy.get(), nullptr) != 0) return nullptr;
    } else {
        const uint8_t* pixels = static_cast<const uint8_t*>(source->pixels) +
                                static_cast<size_t>(region.y) * source->pitch +
                                static_cast<size_t>(region.x) * 4;
        if (SDL_ConvertPixels(size.width, size.height, format, pixels, source->pitch, format, copy->pixels,
                              copy->pitch) != 0)
            return nullptr;
    }
    Mirror(copy.get(), request.flipX, request.flipY);
    return copy;
}

/// The stretched region as it is best kept: an opaque one in the format of SDL's software
/// target, where drawing it is a plain row copy; any other in the texture's format, so it
/// blends through the same code, with the same rounding, as the texture did.
SurfacePtr MakeCopy(const Texture& texture, const ScaledCopyCache::Request& request, int halvings,
                    DecodedPictures* decoded, uint32_t targetFormat, bool& opaque) {
    SurfacePtr copy = Stretch(texture, request, halvings, decoded);
    opaque = copy && Opaque(copy.get());
    if (!opaque) return copy;
    return SurfacePtr(SDL_ConvertSurfaceFormat(copy.get(), targetFormat, 0));
}

}  // namespace

size_t ScaledCopyCache::KeyHash::operator()(const Key& key) const {
    const Request& r = key.request;
    const int64_t parts[] = {r.region.x,
                             r.region.y,
                             r.region.width,
                             r.region.height,
                             r.size.width,
                             r.size.height,
                             (r.flipX ? 1 : 0) + (r.flipY ? 2 : 0)};
    uint64_t hash = key.serial * 0x9e3779b97f4a7c15ull;
    for (int64_t part : parts)
        hash = (hash ^ static_cast<uint64_t>(part)) * 0x100000001b3ull;
    return static_cast<size_t>(hash ^ (hash >> 32));
}

ScaledCopyCache::ScaledCopyCache(SDL_Renderer* renderer, size_t budgetBytes, DecodedPictures* decoded)
    : renderer_(renderer), decoded_(decoded), budget_(budgetBytes) {}

ScaledCopyCache::~ScaledCopyCache() {
    Clear();
}

const ScaledCopyCache::Copy* ScaledCopyCache::Find(const Texture& texture, const Request& request,
                                                   int halvings, uint32_t targetFormat) {
    auto [found, inserted] = entries_.try_emplace(Key{texture.serial(), request});
    Entry& entry = found->second;
    if (inserted) {
        entry.source = texture.weak_from_this();
        entry.firstFrame = frame_;
    }
    entry.lastFrame = frame_;
    if (entry.copy.texture) return &entry.copy;
    if (entry.firstFrame == frame_ || entry.failed) return nullptr;
    const size_t bytes =
        static_cast<size_t>(request.size.width) * static_cast<size_t>(request.size.height) * 4;
    if (!MakeRoom(bytes)) return nullptr;
    bool opaque = false;
    SurfacePtr pixels = MakeCopy(texture, request, halvings, decoded_, targetFormat, opaque);
    // The renderer has its own copy of the whole texture: the pixels read for this one go
    // back, unless they are kept for the next copy.
    if (!decoded_) texture.ReleasePixels();
    SDL_Texture* copy = pixels ? SDL_CreateTextureFromSurface(renderer_, pixels.get()) : nullptr;
    if (!copy) {
        // Kept as a failure so it logs once and the plain path draws it from then on.
        Log::Error(std::string("cannot make a scaled copy of a texture: ") + SDL_GetError());
        entry.failed = true;
        return nullptr;
    }
    entry.copy = {copy, opaque};
    entry.bytes = bytes;
    bytes_ += bytes;
    return &entry.copy;
}

bool ScaledCopyCache::MakeRoom(size_t bytes) {
    if (bytes > budget_) return false;
    while (bytes_ + bytes > budget_) {
        Entry* oldest = nullptr;
        for (auto& [key, entry] : entries_) {
            if (entry.copy.texture && entry.lastFrame + 1 < frame_ &&
                (!oldest || entry.lastFrame < oldest->lastFrame))
                oldest = &entry;
        }
        // Copies drawn this frame or the last are in use: freeing them would only make
        // them again next frame.
        if (!oldest) return false;
        Free(*oldest);
    }
    return true;
}

void ScaledCopyCache::Free(Entry& entry) {
    if (entry.copy.texture) SDL_DestroyTexture(entry.copy.texture);
    entry.copy = {};
    bytes_ -= entry.bytes;
    entry.bytes = 0;
}

void ScaledCopyCache::EndFrame() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.source.expired() || frame_ - it->second.lastFrame >= UNUSED_FRAMES) {
            Free(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
    ++frame_;
}

void ScaledCopyCache::Clear() {
    for (auto& [key, entry] : entries_)
        Free(entry);
    entries_.clear();
}

size_t ScaledCopyCache::copyCount() const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(),
                                             [](const auto& item) { return item.second.copy.texture; }));
}

}  // namespace engine
