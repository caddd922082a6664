#pragma once

#include <span>

#include "engine/render/RenderTypes.h"

namespace engine {

/// Two triangles over the corners of a quad given in order around it.
inline constexpr int QUAD_INDICES[6] = {0, 1, 2, 0, 2, 3};

/// True when every vertex lies beyond one edge of the screen, so nothing would show.
bool OutsideScreen(std::span<const Vertex> vertices, SizeInt screen);

}  // namespace engine
