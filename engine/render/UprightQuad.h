#pragma once

#include <optional>
#include <span>

#include "engine/render/RenderTypes.h"

namespace engine {

/// Two triangles that together cover one screen-aligned rectangle in one colour, with the
/// texture mapped straight onto it (mirrored perhaps, never rotated or sheared): a sprite
/// drawn as a plain copy.
struct UprightQuad {
    /// The rectangle in screen pixels.
    float left = 0, top = 0, right = 0, bottom = 0;
    /// Texture coordinates (0..1) at the top-left and bottom-right corners; u decreasing
    /// to the right or v decreasing downwards means the picture is mirrored.
    Vec2 uvTopLeft, uvBottomRight;
    Color32 color;

    /// The quad `vertices` and `indices` draw, or nothing when they draw something else.
    static std::optional<UprightQuad> Find(std::span<const Vertex> vertices, std::span<const int> indices);
};

}  // namespace engine
