#include "engine/anim/SkeletonAnimation.h"

#include "engine/serial/FieldVisitor.h"

#include "engine/core/Transform.h"

namespace engine {

void SkeletonAnimation::VisitFields(FieldVisitor& v) {
    SkeletonComponent::VisitFields(v);
    v.Field("sortingOrder", sortingOrder);
}


Affine2D SkeletonAnimation::SkeletonToWorld() const {
    return transform()->WorldMatrix();
}

}  // namespace engine
