#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/RenderTypes.h"

namespace engine {

RectTransform* Graphic::rectTransform() const {
    return gameObject()->rectTransform();
}

Color Graphic::drawColor() const {
    return Multiply(color, tint_);
}

bool Graphic::Raycast(Vec2 worldPoint) const {
    RectTransform* rect = rectTransform();
    return rect && rect->ContainsWorldPoint(worldPoint);
}

}  // namespace engine
