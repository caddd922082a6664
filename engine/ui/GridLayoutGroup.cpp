/*
 * Arranges an element's children in equal cells. SetLayout takes the size of the whole block from
 * PreferredSize, shares out the space left over by the alignment, then steps through the children
 * in sibling order. Both count columns with ColumnCount, and the child filter in SetLayout must
 * match ActiveChildCount, or the aligned block and the placed cells disagree.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/serial/FieldVisitor.h"

namespace engine {

int GridLayoutGroup::ActiveChildCount() const {
    int count = 0;
    for (size_t i = 0; i < gameObject()->childCount(); ++i) {
        GameObject* child = gameObject()->GetChild(i);
        if (child->activeSelf() && child->rectTransform()) ++count;
    }
    return count;
}

int GridLayoutGroup::ColumnCount() const {
    if (constraintCount > 0) return constraintCount;
    RectTransform* self = gameObject()->rectTransform();
    float inner = self ? self->rect().width - padding.left - padding.right : 0;
    // The last cell has no gap after it, so one gap is added before dividing: width 320, cells
    // 100, gap 10 gives 330 / 110 = 3. The small addend keeps an exact fit from rounding down.
    int fit =
        static_cast<int>(std::floor((inner + spacing.x) / std::max(cellSize.x + spacing.x, 1e-3f) + 1e-4f));
    return std::max(1, fit);
}

Vec2 GridLayoutGroup::PreferredSize() const {
    int count = ActiveChildCount();
    // A single short row is aligned by the cells it fills: 2 children in 5 columns make a block 2
    // cells wide.
    int columns = std::min(ColumnCount(), std::max(count, 1));
    // Rounds up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows.
    int rows = count > 0 ? (count + columns - 1) / columns : 0;
    auto span = [](int cells, float cell, float gap) {
        return cells > 0 ? cells * cell + (cells - 1) * gap : 0;
    };
    return {padding.left + padding.right + span(columns, cellSize.x, spacing.x),
            padding.top + padding.bottom + span(rows, cellSize.y, spacing.y)};
}

void GridLayoutGroup::SetLayout() {
    RectTransform* self = gameObject()->rectTransform();
    if (!self) return;
    Rect area = self->rect();
    Vec2 block = PreferredSize();
    // The block's top-left corner, measured from the element's top-left, inside the padding.
    float startX = padding.left + (area.width - block.x) * AnchorX(childAlignment);
    float startY = padding.top + (area.height - block.y) * (1 - AnchorY(childAlignment));
    int columns = ColumnCount();
    int index = 0;
    for (size_t i = 0; i < gameObject()->childCount(); ++i) {
        GameObject* child = gameObject()->GetChild(i);
        RectTransform* cell = child->rectTransform();
        if (!child->activeSelf() || !cell) continue;
        int column = index % columns, row = index / columns;
        ++index;
        cell->anchorMin = cell->anchorMax = {0, 1};
        cell->sizeDelta = cellSize;
        float left = startX + column * (cellSize.x + spacing.x);
        float top = startY + row * (cellSize.y + spacing.y);
        // Anchored at the top-left with y up, so the distance down is negated: a 100 by 100 cell
        // at 0, 0 with a centred pivot goes to (50, -50).
        cell->anchoredPosition = {left + cell->pivot.x * cellSize.x,
                                  -(top + (1 - cell->pivot.y) * cellSize.y)};
    }
}

void RectOffset::VisitFields(FieldVisitor& v) {
    v.Field("left", left);
    v.Field("right", right);
    v.Field("top", top);
    v.Field("bottom", bottom);
}

void GridLayoutGroup::VisitFields(FieldVisitor& v) {
    v.Field("cellSize", cellSize);
    v.Field("spacing", spacing);
    v.Field("padding", padding);
    v.Field("constraintCount", constraintCount);
    v.Field("childAlignment", childAlignment);
}

}  // namespace engine
