#pragma once

#include "engine/anim/SkeletonComponent.h"

namespace engine {

/// A skeleton on a canvas: its origin sits at the element's pivot, and each skeleton unit
/// spans `pixelsPerUnit` canvas units. Drawn in the canvas's sibling order like other elements,
/// by the SkeletonGraphicRenderer on its object, which it adds when it wakes if there is none.
class SkeletonGraphic : public SkeletonComponent {
public:
    float pixelsPerUnit = 100;

    void VisitFields(FieldVisitor& v) override;

    Affine2D SkeletonToWorld() const override;

protected:
    void Awake() override;
};

}  // namespace engine
