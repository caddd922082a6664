/*
 * Shrinks a picture by averaging blocks of two by two pixels into a new RGBA surface. Sums are
 * kept in whole numbers, colour times alpha, and divided only at the end of each block.
 */
#include "engine/render/HalfSize.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>

namespace engine {

bool HalfSizeReads(const SDL_Surface& source) {
    return source.format->format == SDL_PIXELFORMAT_RGBA32 || source.format->format == SDL_PIXELFORMAT_RGB24;
}

SDL_Surface* HalfSize(const SDL_Surface& source) {
    if (!HalfSizeReads(source)) return nullptr;
    const int bytes = source.format->BytesPerPixel;  // 4 with alpha, 3 without
    // Rounded up, so a side of 5 gives 3 and a side of 1 stays 1.
    const int width = (source.w + 1) / 2, height = (source.h + 1) / 2;
    SDL_Surface* half = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!half) return nullptr;
    const auto* from = static_cast<const uint8_t*>(source.pixels);
    for (int y = 0; y < height; ++y) {
        // On an odd side the last row is read twice instead of reading past the end; columns do
        // the same.
        const int rows[2] = {2 * y, std::min(2 * y + 1, source.h - 1)};
        uint8_t* out = static_cast<uint8_t*>(half->pixels) + static_cast<size_t>(y) * half->pitch;
        for (int x = 0; x < width; ++x, out += 4) {
            const int columns[2] = {2 * x, std::min(2 * x + 1, source.w - 1)};
            uint32_t rgb[3] = {0, 0, 0}, alpha = 0;
            for (int row : rows) {
                for (int column : columns) {
                    const uint8_t* p =
                        from + static_cast<size_t>(row) * source.pitch + static_cast<size_t>(column) * bytes;
                    // RGB pixels count as opaque, which makes theirs a plain average.
                    const uint32_t a = bytes == 4 ? p[3] : 255;
                    for (int c = 0; c < 3; ++c)
                        rgb[c] += p[c] * a;
                    alpha += a;
                }
            }
            // One opaque pixel of red 255 among three clear ones sums to 65025 over alpha 255: red
            // stays 255 and alpha becomes 64. A fully clear block avoids dividing by zero.
            for (int c = 0; c < 3; ++c)
                out[c] = alpha ? static_cast<uint8_t>((rgb[c] + alpha / 2) / alpha) : 0;
            out[3] = static_cast<uint8_t>((alpha + 2) / 4);
        }
    }
    return half;
}

}  // namespace engine
