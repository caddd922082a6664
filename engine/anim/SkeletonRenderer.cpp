#include "engine/anim/SkeletonRenderer.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/serial/FieldVisitor.h"

namespace engine {

void SkeletonRenderer::VisitFields(FieldVisitor& v) {
    v.Field("color", color);
    v.Field("sortingOrder", sortingOrder);
    v.Field("slots", slots);
}

void SkeletonRenderer::Draw(DrawContext& context) {
    // Looked up each frame rather than kept: a copy made by Instantiate must draw its own.
    if (auto* s = gameObject()->GetComponent<SkeletonAnimation>())
        drawer_.Draw(*s, context.worldToScreen, color, context.screen, context.renderer, slots);
}

}  // namespace engine
