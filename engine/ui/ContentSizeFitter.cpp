/*
 * Sets the element's size from the grid on the same object, one axis at a time by fit mode, and
 * does nothing without a grid or a rect.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/GridLayoutGroup.h"

namespace engine {

void ContentSizeFitter::SetLayout() {
    RectTransform* self = gameObject()->rectTransform();
    auto* grid = gameObject()->GetComponent<GridLayoutGroup>();
    if (!self || !grid) return;
    Vec2 preferred = grid->PreferredSize();
    // Starts from the current size so that an unconstrained axis is written back unchanged.
    Vec2 size = self->size();
    if (horizontalFit == FitMode::PreferredSize) size.x = preferred.x;
    if (verticalFit == FitMode::PreferredSize) size.y = preferred.y;
    self->SetSize(size);
}

void ContentSizeFitter::VisitFields(FieldVisitor& v) {
    v.Field("horizontalFit", horizontalFit);
    v.Field("verticalFit", verticalFit);
}

}  // namespace engine
