#include "engine/anim/SkeletonGraphic.h"

#include "engine/core/Transform.h"

namespace engine {

Affine2D SkeletonGraphic::SkeletonToWorld() const {
    return transform()->WorldMatrix() * Affine2D::TRS({0, 0}, 0, {pixelsPerUnit, pixelsPerUnit});
}

}  // namespace engine
