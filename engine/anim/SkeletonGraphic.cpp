#include "engine/anim/SkeletonGraphic.h"

#include "engine/serial/FieldVisitor.h"

#include "engine/core/Transform.h"

namespace engine {

void SkeletonGraphic::VisitFields(FieldVisitor& v) {
    SkeletonComponent::VisitFields(v);
    v.Field("pixelsPerUnit", pixelsPerUnit);
}


Affine2D SkeletonGraphic::SkeletonToWorld() const {
    return transform()->WorldMatrix() * Affine2D::TRS({0, 0}, 0, {pixelsPerUnit, pixelsPerUnit});
}

}  // namespace engine
