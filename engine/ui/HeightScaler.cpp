#include "engine/ui/HeightScaler.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/serial/FieldVisitor.h"

namespace engine {

void HeightScaler::SetLayout() {
    RectTransform* self = gameObject()->rectTransform();
    if (!self || referenceHeight <= 0) return;
    const float height = self->ParentRect().height;
    // A parent with no height yet leaves the element as it is, rather than scaled to nothing.
    if (height <= 0) return;
    const float scale = height / referenceHeight;
    self->SetLocalScale({scale, scale, self->localScale().z});
}

void HeightScaler::VisitFields(FieldVisitor& v) { v.Field("referenceHeight", referenceHeight); }

}  // namespace engine
