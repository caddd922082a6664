#include "engine/render/TriangleFill.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

/// x / 255 rounded down in each 16-bit quarter of a word, exact for quarters in 0..255*255.
inline uint64_t Div255Lanes(uint64_t x) {
    constexpr uint64_t LOW_BYTES = 0x00ff00ff00ff00ffull;
    return ((x + 0x0001000100010001ull + ((x >> 8) & LOW_BYTES)) >> 8) & LOW_BYTES;
}

/// A 0xAARRGGBB pixel with 16 bits to each channel: blue, red, green, alpha from the low end.
inline uint64_t Spread(uint32_t pixel) {
    return (pixel & 0x00ff00ffu) | static_cast<uint64_t>((pixel >> 8) & 0x00ff00ffu) << 32;
}

inline uint32_t Gather(uint64_t lanes) {
    return static_cast<uint32_t>(lanes) | static_cast<uint32_t>(lanes >> 32) << 8;
}

/// A colour ready to be laid over 0xAARRGGBB pixels: its channels already weighted by its
/// alpha, spread as Spread lays a pixel out, so one multiply blends all four.
struct Source {
    uint64_t weighted, inverse;

    static Source From(uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
        // Alpha is weighted by 255, so it comes out as a + dst * (1 - a).
        return {(b | r << 16 | static_cast<uint64_t>(g | 255u << 16) << 32) * a, 255u - a};
    }

    uint32_t Over(uint32_t dst) const { return Gather(Div255Lanes(weighted + Spread(dst) * inverse)); }
};

/// Clamps before converting, so far-off vertices never overflow an int.
inline int ClampToInt(float v, int low, int high) {
    return static_cast<int>(std::clamp(v, static_cast<float>(low), static_cast<float>(high)));
}

/// An edge as a function that is 0 on it and positive inside the triangle.
struct Edge {
    float a, b, c;
    float At(float x, float y) const { return a * x + b * y + c; }
};

Edge MakeEdge(Vec2 from, Vec2 to) {
    return {from.y - to.y, to.x - from.x, from.x * to.y - to.x * from.y};
}

struct Channels {
    float v[4];
};

Channels ToChannels(Color32 c) {
    return {
        {static_cast<float>(c.r), static_cast<float>(c.g), static_cast<float>(c.b), static_cast<float>(c.a)}};
}

void FillTriangle(const PixelTarget& target, const RectInt& clip, const Vertex& v0, Vertex v1, Vertex v2) {
    float area = (v1.position.x - v0.position.x) * (v2.position.y - v0.position.y) -
                 (v2.position.x - v0.position.x) * (v1.position.y - v0.position.y);
    if (std::fabs(area) < 1e-6f) return;
    if (area < 0) {
        std::swap(v1, v2);
        area = -area;
    }
    const Vec2 p0 = v0.position, p1 = v1.position, p2 = v2.position;
    // With this orientation each edge function is positive on the side of the opposite vertex.
    const Edge edges[3] = {MakeEdge(p1, p2), MakeEdge(p2, p0), MakeEdge(p0, p1)};

    int top = ClampToInt(std::floor(std::min({p0.y, p1.y, p2.y})), clip.y, clip.y + clip.height);
    int bottom = ClampToInt(std::ceil(std::max({p0.y, p1.y, p2.y})), clip.y, clip.y + clip.height);
    const bool uniform = v0.color == v1.color && v0.color == v2.color;
    const Source source = Source::From(v0.color.r, v0.color.g, v0.color.b, v0.color.a);
    const Channels c0 = ToChannels(v0.color), c1 = ToChannels(v1.color), c2 = ToChannels(v2.color);
    // Each channel as a plane over the screen: value = base + dx * x + dy * y.
    Channels dx{}, dy{}, base{};
    for (int k = 0; k < 4; ++k) {
        float d1 = c1.v[k] - c0.v[k], d2 = c2.v[k] - c0.v[k];
        dx.v[k] = (d1 * (p2.y - p0.y) - d2 * (p1.y - p0.y)) / area;
        dy.v[k] = (d2 * (p1.x - p0.x) - d1 * (p2.x - p0.x)) / area;
        base.v[k] = c0.v[k] - dx.v[k] * p0.x - dy.v[k] * p0.y;
    }

    for (int y = top; y < bottom; ++y) {
        const float py = y + 0.5f;
        float low = -std::numeric_limits<float>::infinity(), high = std::numeric_limits<float>::infinity();
        bool empty = false;
        for (const Edge& e : edges) {
            float bound = e.a != 0 ? -(e.b * py + e.c) / e.a : 0;
            if (e.a > 0) {
                low = std::max(low, bound);  // a left edge: centres on it are inside
            } else if (e.a < 0) {
                high = std::min(high, bound);  // a right edge: centres on it belong to the neighbour
            } else {
                float v = e.b * py + e.c;  // a flat edge: the top one keeps its centres
                empty = empty || (e.b > 0 ? v < 0 : v <= 0);
            }
        }
        if (empty) continue;
        int first = ClampToInt(std::ceil(low - 0.5f), clip.x, clip.x + clip.width);
        int last = ClampToInt(std::ceil(high - 0.5f), clip.x, clip.x + clip.width);
        uint32_t* row = target.pixels + static_cast<size_t>(y) * target.pitch;
        if (uniform) {
            for (int x = first; x < last; ++x)
                row[x] = source.Over(row[x]);
            continue;
        }
        for (int x = first; x < last; ++x) {
            float px = x + 0.5f;
            uint32_t ch[4];
            for (int k = 0; k < 4; ++k) {
                float value = base.v[k] + dx.v[k] * px + dy.v[k] * py;
                ch[k] = static_cast<uint32_t>(std::clamp(value + 0.5f, 0.0f, 255.0f));
            }
            row[x] = Source::From(ch[0], ch[1], ch[2], ch[3]).Over(row[x]);
        }
    }
}

}  // namespace

void FillTriangles(const PixelTarget& target, const RectInt& clip, std::span<const Vertex> vertices,
                   std::span<const int> indices) {
    RectInt bounds{std::max(0, clip.x), std::max(0, clip.y), 0, 0};
    bounds.width = std::min(target.width, clip.x + clip.width) - bounds.x;
    bounds.height = std::min(target.height, clip.y + clip.height) - bounds.y;
    if (bounds.width <= 0 || bounds.height <= 0) return;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vertex& a = vertices[static_cast<size_t>(indices[i])];
        const Vertex& b = vertices[static_cast<size_t>(indices[i + 1])];
        const Vertex& c = vertices[static_cast<size_t>(indices[i + 2])];
        if (a.color.a == 0 && b.color.a == 0 && c.color.a == 0) continue;
        FillTriangle(target, bounds, a, b, c);
    }
}

}  // namespace engine
