#pragma once

#include "engine/core/Transform.h"

namespace engine {

/// The transform of an element on a canvas: a rectangle placed by anchors (fractions of
/// the parent rectangle), a pivot (fraction of its own size) and an offset, in canvas
/// units. Its local position is kept in step by the canvas layout.
class RectTransform : public Transform {
public:
    using Transform::Transform;

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    /// Offset of the pivot from the anchor reference point, in canvas units.
    Vec2 anchoredPosition;
    /// Size beyond the anchors' span; the full size when both anchors coincide.
    Vec2 sizeDelta{100, 100};

    void CopyPoseFrom(const Transform& other) override;
};

}  // namespace engine
