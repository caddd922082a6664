/*
 * Feeds each drawing command into one running hash, as text tags and decimal numbers, starting
 * with the output size. The order of calls matters, and nothing resets the hash between frames.
 */
#include "engine/render/DrawListHasher.h"

#include <SDL.h>

#include <cmath>
#include <cstring>

#include "engine/platform/Log.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

/// Positions and texture coordinates count to a small fraction of a pixel, finer than any
/// drawing shows.
constexpr float STEPS_PER_UNIT = 256.0f;

}  // namespace

DrawListHasher::DrawListHasher(SizeInt size, std::filesystem::path contentFolder)
    : size_(size), contentFolder_(std::move(contentFolder)) {
    AddNumber(size.width);
    AddNumber(size.height);
}

void DrawListHasher::AddNumber(long long value) {
    hash_.Add(std::to_string(value));
    // Without a separator, 1 then 23 would hash the same as 12 then 3.
    hash_.Add(",");
}

void DrawListHasher::BeginFrame(Color background) {
    Color32 c = Color32::From(background);
    hash_.Add("frame");
    for (int channel : {c.r, c.g, c.b, c.a}) AddNumber(channel);
}

void DrawListHasher::AddTexture(const Texture& texture) {
    AddNumber(texture.width());
    AddNumber(texture.height());
    if (!texture.file().empty()) {
        // Relative to the content folder and with '/' separators, so the place of installation
        // does not change the hash.
        hash_.Add(texture.file().lexically_proximate(contentFolder_).generic_string());
        return;
    }
    // Made in memory (text, generated art): its pixels are there.
    const SDL_Surface* surface = texture.surface();
    for (int row = 0; row < surface->h; ++row) {
        // Rows may be padded up to the pitch; only the width times four bytes of pixels is hashed,
        // as padding has no defined content.
        const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels) + static_cast<size_t>(row) * surface->pitch;
        hash_.Add(std::span(pixels, static_cast<size_t>(surface->w) * 4));
    }
}

void DrawListHasher::DrawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                                   std::span<const int> indices) {
    hash_.Add("draw");
    if (texture) AddTexture(*texture);
    for (const Vertex& v : vertices) {
        // 10.5 becomes 2688, and so does 10.501, so tiny float differences usually vanish.
        for (float f : {v.position.x, v.position.y, v.uv.x, v.uv.y}) AddNumber(std::llround(f * STEPS_PER_UNIT));
        for (int channel : {v.color.r, v.color.g, v.color.b, v.color.a}) AddNumber(channel);
    }
    // Marks where vertices end, so their numbers cannot run into the indices.
    hash_.Add("/");
    for (int index : indices) AddNumber(index);
}

void DrawListHasher::SetClipRect(const RectInt* clip) {
    hash_.Add("clip");
    // No clip is the tag alone, distinct from a rectangle of zeros.
    if (!clip) return;
    for (int n : {clip->x, clip->y, clip->width, clip->height}) AddNumber(n);
}

bool DrawListHasher::ReadPixels(PixelBuffer&) {
    Log::Error("a hashed draw list has no pixels to read");
    return false;
}

}  // namespace engine
