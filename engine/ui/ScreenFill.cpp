/*
 * Measures the canvas in the parent's own space and turns the gap between the two rectangles into
 * anchors and offsets. SetLayout reads the parent's current rect and transform, so those must be
 * settled before it runs; with an ancestor or rectangle missing it leaves the element untouched.
 */
#include "engine/ui/ScreenFill.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"

namespace engine {

void ScreenFill::SetLayout() {
    RectTransform* self = gameObject()->rectTransform();
    GameObject* parent = gameObject()->parent();
    const Canvas* canvas = gameObject()->GetComponentInParent<Canvas>();
    if (!self || !parent || !parent->rectTransform() || !canvas || !canvas->gameObject()->rectTransform())
        return;
    // The canvas's corners in the parent's own space: the offsets from the parent's rect.
    Vec2 corners[4];
    canvas->gameObject()->rectTransform()->GetWorldCorners(corners);
    const Transform& into = *parent->rectTransform();
    Vec2 low = into.InverseTransformPoint(corners[0]), high = low;
    for (Vec2 corner : corners) {
        const Vec2 p = into.InverseTransformPoint(corner);
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    const Rect parentRect = parent->rectTransform()->rect();
    // Along x, a parent spanning -50 to 50 under a canvas spanning -60 to 70 gives offsets -10 and
    // 20, hence sizeDelta 30 and, with pivot 0.5, anchoredPosition 5.
    const Vec2 offsetMin = low - parentRect.min(), offsetMax = high - parentRect.max();
    self->anchorMin = {0, 0};
    self->anchorMax = {1, 1};
    self->sizeDelta = offsetMax - offsetMin;
    self->anchoredPosition =
        offsetMin + Vec2{self->sizeDelta.x * self->pivot.x, self->sizeDelta.y * self->pivot.y};
    self->ApplyLayout();
}

}  // namespace engine
