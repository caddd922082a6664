#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// A colour with 8-bit channels, as the backends draw it.
struct Color32 {
    uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr bool operator==(const Color32&) const = default;

    /// Channels clamped to 0..1 and rounded to the nearest step.
    static Color32 From(Color c) {
        auto channel = [](float v) { return static_cast<uint8_t>(std::lround(math::Clamp01(v) * 255.0f)); };
        return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
    }
};

/// Channel by channel product, as tints combine.
constexpr Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

/// One corner of a triangle sent to a backend: a position in screen pixels (origin at the
/// top-left, y down), a colour that modulates the texture, and a texture coordinate in
/// 0..1 (ignored when no texture is bound).
struct Vertex {
    Vec2 position;
    Color32 color;
    Vec2 uv;
};

/// A rectangle of whole pixels, origin at the top-left, y down.
struct RectInt {
    int x = 0, y = 0, width = 0, height = 0;

    constexpr bool operator==(const RectInt&) const = default;
};

/// A size in whole pixels.
struct SizeInt {
    int width = 0, height = 0;

    constexpr bool operator==(const SizeInt&) const = default;
};

/// Pixels read back from a backend: rows from the top, four bytes each (r, g, b, a).
struct PixelBuffer {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;

    Color32 At(int x, int y) const {
        const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
};

}  // namespace engine
