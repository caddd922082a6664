/*
 * Turns anchors, pivot and offsets into rectangles, local positions and hit tests for canvas
 * elements. Sizes are worked out afresh by climbing the parent chain through rect() and
 * ParentRect(), while positions are stored and change only when ApplyLayout or a Transform setter
 * writes them.
 */
#include "engine/core/RectTransform.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {
namespace {

Vec2 Scale(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}

}  // namespace

Rect RectTransform::ParentRect() const {
    GameObject* parent = gameObject()->parent();
    RectTransform* parentRect = parent ? parent->rectTransform() : nullptr;
    return parentRect ? parentRect->rect() : Rect{};
}

// A parent 800 wide with anchors 0 to 1 and a sizeDelta of -100 gives 700; pivot 0.5 then puts the
// left edge at -350.
Rect RectTransform::rect() const {
    Rect parent = ParentRect();
    Vec2 size = Scale(parent.size(), anchorMax - anchorMin) + sizeDelta;
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

void RectTransform::SetSize(Vec2 size) {
    Vec2 span = Scale(ParentRect().size(), anchorMax - anchorMin);
    sizeDelta = size - span;
}

// Parent x from -400 to 400 with anchors 0.25 and 0.75 spans -200 to 200; pivot 0 picks -200,
// pivot 0.5 picks 0.
Vec2 RectTransform::AnchorReference(const Rect& parent) const {
    Vec2 low = parent.min() + Scale(parent.size(), anchorMin);
    Vec2 high = parent.min() + Scale(parent.size(), anchorMax);
    return low + Scale(high - low, pivot);
}

void RectTransform::ApplyLayout() {
    Vec2 reference = AnchorReference(ParentRect());
    Vec3 local = localPosition();
    // Must precede the write below, which would erase an outside move. With reference 400, a
    // position moved to 430 makes the offset 30.
    if (local.xy() != laidOutPosition_) anchoredPosition = local.xy() - reference;
    laidOutPosition_ = reference + anchoredPosition;
    SetLocalPosition({laidOutPosition_.x, laidOutPosition_.y, local.z});
}

void RectTransform::GetWorldCorners(Vec2 (&corners)[4]) const {
    Rect r = rect();
    Affine2D world = WorldMatrix();
    corners[0] = world.Apply(r.min());
    corners[1] = world.Apply({r.x, r.y + r.height});
    corners[2] = world.Apply(r.max());
    corners[3] = world.Apply({r.x + r.width, r.y});
}

bool RectTransform::ContainsWorldPoint(Vec2 world, float padding) const {
    Affine2D m = WorldMatrix();
    // An element scaled to nothing (a pop effect's first frame) covers no point.
    if (std::fabs(m.a * m.d - m.b * m.c) < 1e-12f) return false;
    const Rect r = rect();
    // Padding is added in local units, so it scales with the element.
    return Rect{r.x - padding, r.y - padding, r.width + 2 * padding, r.height + 2 * padding}.Contains(
        m.Inverse().Apply(world));
}

void RectTransform::CopyPoseFrom(const Transform& other) {
    Transform::CopyPoseFrom(other);
    if (auto* rect = dynamic_cast<const RectTransform*>(&other)) {
        anchorMin = rect->anchorMin;
        anchorMax = rect->anchorMax;
        pivot = rect->pivot;
        anchoredPosition = rect->anchoredPosition;
        sizeDelta = rect->sizeDelta;
        // Without this, the next ApplyLayout could mistake the copied position for a move and
        // recompute the offset.
        laidOutPosition_ = rect->laidOutPosition_;
    }
}

}  // namespace engine
