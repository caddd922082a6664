/*
 * Places a skeleton in the world by its object's matrix alone and gives the object a renderer on
 * waking if it has none.
 */
#include "engine/anim/SkeletonAnimation.h"

#include "engine/anim/SkeletonRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/serial/FieldVisitor.h"

namespace engine {

void SkeletonAnimation::VisitFields(FieldVisitor& v) {
    SkeletonComponent::VisitFields(v);
    v.Field("sortingOrder", sortingOrder);
}

void SkeletonAnimation::Awake() {
    SkeletonComponent::Awake();
    // A renderer already on the object keeps its own sortingOrder; the field here is not copied to
    // it.
    if (gameObject()->GetComponent<SkeletonRenderer>()) return;
    gameObject()->AddComponent<SkeletonRenderer>()->sortingOrder = sortingOrder;
}

Affine2D SkeletonAnimation::SkeletonToWorld() const {
    return transform()->WorldMatrix();
}

}  // namespace engine
