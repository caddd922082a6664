#pragma once

#include "engine/anim/SkeletonComponent.h"

namespace engine {

/// A skeleton in the world: skeleton units are world units, placed by the object's transform.
class SkeletonAnimation : public SkeletonComponent {
public:
    /// Draw order among world renderers; higher draws later (in front).
    int sortingOrder = 0;

    void VisitFields(FieldVisitor& v) override;

    Affine2D SkeletonToWorld() const override;
};

}  // namespace engine
