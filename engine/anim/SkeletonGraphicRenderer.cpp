#include "engine/anim/SkeletonGraphicRenderer.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"

namespace engine {

void SkeletonGraphicRenderer::DrawGraphic(const CanvasDrawContext& context) {
    // Looked up each frame rather than kept: a copy made by Instantiate must draw its own.
    if (auto* s = gameObject()->GetComponent<SkeletonGraphic>())
        drawer_.Draw(*s, context.worldToScreen, drawColor(), context.screen, context.renderer);
}

}  // namespace engine
