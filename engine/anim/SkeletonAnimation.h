#pragma once

#include "engine/anim/SkeletonComponent.h"

namespace engine {

/// A skeleton in the world: skeleton units are world units, placed by the object's transform.
/// Drawn by the SkeletonRenderer on its object, which it adds when it wakes if there is none.
class SkeletonAnimation : public SkeletonComponent {
public:
    /// Draw order among world renderers; higher draws later (in front). The renderer added
    /// on waking starts with it; later changes go to the renderer's own sortingOrder.
    int sortingOrder = 0;

    void VisitFields(FieldVisitor& v) override;

    Affine2D SkeletonToWorld() const override;

protected:
    void Awake() override;
};

}  // namespace engine
