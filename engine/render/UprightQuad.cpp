#include "engine/render/UprightQuad.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

/// Two triangles of three distinct corners each, sharing two opposite corners: any other
/// pair leaves part of the rectangle bare or folds over itself.
bool SplitAlongDiagonal(std::span<const Vertex> v, std::span<const int> indices) {
    for (size_t t = 0; t < 6; t += 3) {
        if (indices[t] == indices[t + 1] || indices[t] == indices[t + 2] || indices[t + 1] == indices[t + 2])
            return false;
    }
    std::array<int, 4> uses{};
    for (int i : indices)
        ++uses[static_cast<size_t>(i)];
    // With every corner used, two of them are used twice.
    if (std::find(uses.begin(), uses.end(), 0) != uses.end()) return false;
    int shared[2] = {0, 0}, count = 0;
    for (int i = 0; i < 4; ++i) {
        if (uses[static_cast<size_t>(i)] == 2) shared[count++] = i;
    }
    const Vec2 a = v[static_cast<size_t>(shared[0])].position, b = v[static_cast<size_t>(shared[1])].position;
    return a.x != b.x && a.y != b.y;
}

}  // namespace

std::optional<UprightQuad> UprightQuad::Find(std::span<const Vertex> vertices, std::span<const int> indices) {
    if (vertices.size() != 4 || indices.size() != 6) return std::nullopt;
    for (int i : indices) {
        if (i < 0 || i > 3) return std::nullopt;
    }
    UprightQuad quad;
    quad.color = vertices[0].color;
    quad.left = quad.right = vertices[0].position.x;
    quad.top = quad.bottom = vertices[0].position.y;
    for (const Vertex& v : vertices) {
        if (!(v.color == quad.color)) return std::nullopt;
        quad.left = std::min(quad.left, v.position.x);
        quad.right = std::max(quad.right, v.position.x);
        quad.top = std::min(quad.top, v.position.y);
        quad.bottom = std::max(quad.bottom, v.position.y);
    }
    // Each corner on both a vertical and a horizontal side, with the texture coordinate
    // that side gives it: anything else is rotated, sheared or degenerate.
    bool corners[2][2] = {};
    float u[2] = {}, vCoord[2] = {};
    bool uSet[2] = {}, vSet[2] = {};
    for (const Vertex& v : vertices) {
        const bool onLeft = v.position.x == quad.left, onRight = v.position.x == quad.right;
        const bool onTop = v.position.y == quad.top, onBottom = v.position.y == quad.bottom;
        if (onLeft == onRight || onTop == onBottom) return std::nullopt;
        const int column = onRight ? 1 : 0, row = onBottom ? 1 : 0;
        if (corners[column][row]) return std::nullopt;
        corners[column][row] = true;
        if (uSet[column] && u[column] != v.uv.x) return std::nullopt;
        if (vSet[row] && vCoord[row] != v.uv.y) return std::nullopt;
        u[column] = v.uv.x;
        vCoord[row] = v.uv.y;
        uSet[column] = vSet[row] = true;
    }
    if (!SplitAlongDiagonal(vertices, indices)) return std::nullopt;
    quad.uvTopLeft = {u[0], vCoord[0]};
    quad.uvBottomRight = {u[1], vCoord[1]};
    return quad;
}

}  // namespace engine
