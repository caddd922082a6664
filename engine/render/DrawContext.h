#pragma once

#include "engine/core/Transform.h"
#include "engine/render/RenderTypes.h"

namespace engine {

class Renderer;

/// What a drawable gets to draw with during one frame.
struct DrawContext {
    Renderer& renderer;
    /// The drawing area in pixels.
    SizeInt screen;
    /// World units to screen pixels through the main camera (identity when there is none).
    Affine2D worldToScreen;
};

}  // namespace engine
