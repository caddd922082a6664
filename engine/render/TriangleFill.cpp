#include "engine/render/TriangleFill.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

/// Lays one colour over row[first..last), four pixels at a time where the processor allows,
/// with the same arithmetic as Source::Over, so both give the same bytes.
void BlendSpan(uint32_t* row, int first, int last, const Source& source) {
    int x = first;
#if defined(__SSE2__)
    const auto lane = [&](int shift) { return static_cast<short>((source.weighted >> shift) & 0xffff); };
    // One pixel's channels in memory order (blue, green, red, alpha), twice.
    const __m128i weighted =
        _mm_setr_epi16(lane(0), lane(32), lane(16), lane(48), lane(0), lane(32), lane(16), lane(48));
    const __m128i inverse = _mm_set1_epi16(static_cast<short>(source.inverse));
    const __m128i one = _mm_set1_epi16(1), zero = _mm_setzero_si128();
    const auto over = [&](__m128i dst) {
        __m128i v = _mm_add_epi16(_mm_mullo_epi16(dst, inverse), weighted);
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(v, one), _mm_srli_epi16(v, 8)), 8);
    };
    for (; x + 4 <= last; x += 4) {
        __m128i* at = reinterpret_cast<__m128i*>(row + x);
        const __m128i dst = _mm_loadu_si128(at);
        _mm_storeu_si128(
            at, _mm_packus_epi16(over(_mm_unpacklo_epi8(dst, zero)), over(_mm_unpackhi_epi8(dst, zero))));
    }
#endif
    for (; x < last; ++x)
        row[x] = source.Over(row[x]);
}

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

float SignedArea(Vec2 p0, Vec2 p1, Vec2 p2) {
    return (p1.x - p0.x) * (p2.y - p0.y) - (p2.x - p0.x) * (p1.y - p0.y);
}

constexpr float DEGENERATE_AREA = 1e-6f;

struct Channels {
    float v[4];
};

Channels ToChannels(Color32 c) {
    return {
        {static_cast<float>(c.r), static_cast<float>(c.g), static_cast<float>(c.b), static_cast<float>(c.a)}};
}

void FillTriangle(const PixelTarget& target, const RectInt& clip, const Vertex& v0, Vertex v1, Vertex v2) {
    float area = SignedArea(v0.position, v1.position, v2.position);
    if (std::fabs(area) < DEGENERATE_AREA) return;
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
            BlendSpan(row, first, last, source);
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

/// How many triangles from `first` on make one fan of one colour: each shares the first
/// vertex and the previous triangle's last edge, all turning the same way.
size_t FanLength(std::span<const Vertex> vertices, std::span<const int> indices, size_t first) {
    const auto at = [&](size_t i) -> const Vertex& { return vertices[static_cast<size_t>(indices[i])]; };
    const Color32 color = at(first).color;
    bool positive = false;
    size_t count = 0;
    for (size_t i = first; i + 2 < indices.size(); i += 3, ++count) {
        if (count > 0 && (indices[i] != indices[first] || indices[i + 1] != indices[i - 1])) break;
        const Vertex &a = at(i), &b = at(i + 1), &c = at(i + 2);
        if (!(a.color == color && b.color == color && c.color == color)) break;
        const float area = SignedArea(a.position, b.position, c.position);
        if (std::fabs(area) < DEGENERATE_AREA || (count > 0 && (area > 0) != positive)) break;
        positive = area > 0;
    }
    return count;
}

/// One edge of a polygon: its line, the rows it crosses and which way it winds.
struct PolygonEdge {
    Edge line;
    float top, bottom;
};

/// Fills a fan of `count` triangles as the one polygon they make, one pass over its rows,
/// so a cone of many thin rays costs a span per row instead of a sliver per ray. Each edge
/// is the very line its triangle would use, so the pixels are those the triangles would fill.
void FillFan(const PixelTarget& target, const RectInt& clip, std::span<const Vertex> vertices,
             std::span<const int> indices, size_t first, size_t count) {
    const auto point = [&](size_t i) { return vertices[static_cast<size_t>(indices[i])].position; };
    // The outline: the apex, the first triangle's second corner, then each triangle's last.
    std::vector<Vec2> outline{point(first), point(first + 1)};
    for (size_t k = 0; k < count; ++k)
        outline.push_back(point(first + 3 * k + 2));
    const bool positive = SignedArea(outline[0], outline[1], outline[2]) > 0;
    std::vector<PolygonEdge> edges;
    float top = outline[0].y, bottom = outline[0].y;
    for (size_t i = 0; i < outline.size(); ++i) {
        Vec2 from = outline[i], to = outline[(i + 1) % outline.size()];
        if (!positive) std::swap(from, to);
        top = std::min(top, from.y);
        bottom = std::max(bottom, from.y);
        const Edge line = MakeEdge(from, to);
        if (line.a != 0) edges.push_back({line, std::min(from.y, to.y), std::max(from.y, to.y)});
    }
    const int firstRow = ClampToInt(std::floor(top), clip.y, clip.y + clip.height);
    const int endRow = ClampToInt(std::ceil(bottom), clip.y, clip.y + clip.height);
    const Color32 c = vertices[static_cast<size_t>(indices[first])].color;
    const Source source = Source::From(c.r, c.g, c.b, c.a);
    struct Crossing {
        int x, winding;
    };
    std::vector<Crossing> crossings;
    for (int y = firstRow; y < endRow; ++y) {
        const float py = y + 0.5f;
        crossings.clear();
        for (const PolygonEdge& e : edges) {
            if (py < e.top || py >= e.bottom) continue;
            const float bound = -(e.line.b * py + e.line.c) / e.line.a;
            // A left edge keeps the centres on it, a right edge leaves them to its neighbour.
            crossings.push_back(
                {ClampToInt(std::ceil(bound - 0.5f), clip.x, clip.x + clip.width), e.line.a > 0 ? 1 : -1});
        }
        std::sort(crossings.begin(), crossings.end(), [](Crossing l, Crossing r) { return l.x < r.x; });
        uint32_t* row = target.pixels + static_cast<size_t>(y) * target.pitch;
        int winding = 0;
        for (size_t i = 0; i + 1 < crossings.size(); ++i) {
            winding += crossings[i].winding;
            if (winding > 0) BlendSpan(row, crossings[i].x, crossings[i + 1].x, source);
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
        if (const size_t fan = FanLength(vertices, indices, i); fan > 1) {
            FillFan(target, bounds, vertices, indices, i, fan);
            i += 3 * (fan - 1);
            continue;
        }
        FillTriangle(target, bounds, a, b, c);
    }
}

}  // namespace engine
