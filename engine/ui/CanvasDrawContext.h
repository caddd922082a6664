#pragma once

#include <optional>

#include "engine/core/Rect.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderTypes.h"

namespace engine {

class Renderer;

/// What a graphic draws with: canvas world space (screen pixels, y up) to the screen
/// (y down), and how many screen pixels one canvas unit takes.
struct CanvasDrawContext {
    Renderer& renderer;
    SizeInt screen;
    Affine2D worldToScreen;
    float scaleFactor = 1;
};

}  // namespace engine
