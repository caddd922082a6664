#pragma once

#include "engine/core/Rect.h"
#include "engine/core/Transform.h"

namespace engine {

/// The transform of an element on a canvas: a rectangle placed by anchors (fractions of
/// the parent rectangle, (0, 0) its bottom-left corner), a pivot (fraction of its own
/// size) and an offset, in canvas units, y up.
///
/// The local position is the pivot's place in the parent and is derived from the anchors
/// and `anchoredPosition` by ApplyLayout, which the canvas runs top-down every frame. Code
/// may also move an element through the plain Transform interface (SetPosition, a
/// position tween): ApplyLayout notices that the local position is no longer the one it
/// laid out and takes the move up into `anchoredPosition`.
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

    /// The rectangle in the element's own space, the pivot at the origin. Computed from
    /// the parents' fields on each call, so it is current even between layouts.
    Rect rect() const;
    Vec2 size() const { return rect().size(); }
    /// The parent element's rect; an empty rectangle at the origin when the parent is not
    /// a canvas element (the canvas root itself).
    Rect ParentRect() const;
    /// Changes `sizeDelta` so the element gets `size`, whatever its anchors.
    void SetSize(Vec2 size);

    /// Brings the local position in step with the anchors and `anchoredPosition`, first
    /// taking up any move made through the Transform interface since the last layout.
    void ApplyLayout();

    /// The rect's corners in world space: bottom-left, top-left, top-right, bottom-right.
    /// On a canvas, world space is screen pixels with the origin at the bottom-left.
    void GetWorldCorners(Vec2 (&corners)[4]) const;
    /// True when the world point falls inside the rect grown by `padding` canvas units on
    /// every side, rotation and scale included.
    bool ContainsWorldPoint(Vec2 world, float padding = 0) const;

    void CopyPoseFrom(const Transform& other) override;

private:
    Vec2 AnchorReference(const Rect& parentRect) const;

    Vec2 laidOutPosition_;  ///< the local position the last layout wrote
};

}  // namespace engine
