#pragma once

#include <cstdint>
#include <span>

#include "engine/render/RenderTypes.h"

namespace engine {

/// 32-bit pixels in memory, each 0xAARRGGBB, rows `pitch` pixels apart.
struct PixelTarget {
    uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;
};

/// Blends indexed triangles with per-vertex colours over `target`, inside `clip`, the way
/// SDL's blend mode does (source over). Pixels are filled when their centre is inside; a
/// centre on an edge shared by two triangles is filled by exactly one of them, so a
/// translucent fan shows no seams. Far faster than SDL's software fill for the long thin
/// triangles of a vision cone.
void FillTriangles(const PixelTarget& target, const RectInt& clip, std::span<const Vertex> vertices,
                   std::span<const int> indices);

}  // namespace engine
