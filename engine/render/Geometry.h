#pragma once

#include <span>

#include "engine/render/RenderTypes.h"

namespace engine {

/// Two triangles over the corners of a quad given in order round it from the bottom-left.
/// SDL's software renderer sees an upright quad split this way as one rectangle and
/// copies it as such, several times faster than as two triangles.
inline constexpr int QUAD_INDICES[6] = {1, 2, 3, 1, 3, 0};

/// True when every vertex lies beyond one edge of the screen, so nothing would show.
bool OutsideScreen(std::span<const Vertex> vertices, SizeInt screen);

}  // namespace engine
