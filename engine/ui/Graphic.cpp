/*
 * Shared base behaviour of canvas graphics: the serialized settings, the drawn colour and a
 * default hit test against the element's padded rectangle.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/RenderTypes.h"
#include "engine/serial/FieldVisitor.h"

namespace engine {

void Graphic::VisitFields(FieldVisitor& v) {
    v.Field("color", color);
    v.Field("raycastTarget", raycastTarget);
    v.Field("raycastPadding", raycastPadding);
}

RectTransform* Graphic::rectTransform() const {
    return gameObject()->rectTransform();
}

Color Graphic::drawColor() const {
    // The product is computed on each call, so tint changes never alter the serialized `color`.
    return Multiply(color, tint_);
}

bool Graphic::Raycast(Vec2 worldPoint) const {
    RectTransform* rect = rectTransform();
    // Without a RectTransform the graphic is never hit.
    return rect && rect->ContainsWorldPoint(worldPoint, raycastPadding);
}

}  // namespace engine
