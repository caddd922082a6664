#include "engine/anim/SkeletonAnimation.h"

#include "engine/core/Transform.h"

namespace engine {

Affine2D SkeletonAnimation::SkeletonToWorld() const {
    return transform()->WorldMatrix();
}

}  // namespace engine
