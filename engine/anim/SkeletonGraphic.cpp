/*
 * Places a skeleton on a canvas by scaling its units to canvas units, and adds the matching
 * renderer on waking if there is none.
 */
#include "engine/anim/SkeletonGraphic.h"

#include "engine/anim/SkeletonGraphicRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/serial/FieldVisitor.h"

namespace engine {

void SkeletonGraphic::VisitFields(FieldVisitor& v) {
    SkeletonComponent::VisitFields(v);
    v.Field("pixelsPerUnit", pixelsPerUnit);
}

void SkeletonGraphic::Awake() {
    SkeletonComponent::Awake();
    if (gameObject()->GetComponent<SkeletonGraphicRenderer>()) return;
    gameObject()->AddComponent<SkeletonGraphicRenderer>();
}

Affine2D SkeletonGraphic::SkeletonToWorld() const {
    // The scale acts first: at 100, point (1, 2) becomes (100, 200) before the object's matrix
    // moves it.
    return transform()->WorldMatrix() * Affine2D::TRS({0, 0}, 0, {pixelsPerUnit, pixelsPerUnit});
}

}  // namespace engine
