/*
 * Records draw calls instead of drawing them. BeginFrame empties the record, SetClipRect sets the
 * clip that later calls are stored with, and each DrawTriangles that has vertices and indices adds
 * one entry.
 */
#include "engine/render/NullRenderer.h"

#include <algorithm>
#include <cmath>

namespace engine {

void NullRenderer::BeginFrame(Color bg) {
    calls.clear();
    // A clip from the previous frame must not carry over into this one.
    clip_.reset();
    background = bg;
    ++frameCount;
}

void NullRenderer::DrawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                                 std::span<const int> indices) {
    if (vertices.empty() || indices.empty()) return;
    // The bounds start at a real vertex, not at zero, which would stretch them to the screen's
    // corner.
    Vec2 low = vertices.front().position, high = low;
    for (const Vertex& v : vertices) {
        low = {std::min(low.x, v.position.x), std::min(low.y, v.position.y)};
        high = {std::max(high.x, v.position.x), std::max(high.y, v.position.y)};
    }
    // Vertices and indices are copied because callers such as MeshRenderer reuse their buffers;
    // the texture is kept as a bare pointer.
    calls.push_back({texture, static_cast<int>(vertices.size()), static_cast<int>(indices.size()),
                     vertices.front().color, Rect::MinMax(low, high), clip_,
                     std::vector<Vertex>(vertices.begin(), vertices.end()),
                     std::vector<int>(indices.begin(), indices.end())});
}

// Half the cross product of two sides, without its sign, so winding does not matter: corners
// (0,0), (4,0), (0,3) give 6. Overlapping triangles are each counted in full.
float NullRenderer::DrawCall::Area() const {
    float area = 0;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        Vec2 a = vertices[indices[i]].position, b = vertices[indices[i + 1]].position;
        Vec2 c = vertices[indices[i + 2]].position;
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

void NullRenderer::SetClipRect(const RectInt* clip) {
    if (clip) {
        clip_ = *clip;
    } else {
        clip_.reset();
    }
}

bool NullRenderer::ReadPixels(PixelBuffer& out) {
    out.width = size_.width;
    out.height = size_.height;
    Color32 c = Color32::From(background);
    // Four bytes a pixel, widened to size_t before multiplying so that large sizes do not overflow
    // int.
    out.rgba.resize(static_cast<size_t>(size_.width) * size_.height * 4);
    for (size_t i = 0; i < out.rgba.size(); i += 4) {
        out.rgba[i] = c.r;
        out.rgba[i + 1] = c.g;
        out.rgba[i + 2] = c.b;
        out.rgba[i + 3] = c.a;
    }
    return true;
}

}  // namespace engine
