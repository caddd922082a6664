#pragma once

#include "engine/anim/SkeletonComponent.h"

namespace engine {

/// A skeleton on a canvas: its origin sits at the element's pivot, and each skeleton unit
/// spans `pixelsPerUnit` canvas units. Drawn in the canvas's sibling order like other elements.
class SkeletonGraphic : public SkeletonComponent {
public:
    float pixelsPerUnit = 100;

    void VisitFields(FieldVisitor& v) override;

    Affine2D SkeletonToWorld() const override;
};

}  // namespace engine
