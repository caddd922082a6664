#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/TextAnchor.h"
#include "engine/ui/LayoutController.h"

namespace engine {

class RectTransform;

/// Space kept free inside an element's edges, in canvas units.
struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    void VisitFields(FieldVisitor& v);
};

/// Places the element's active children in a grid of equal cells, row by row from the
/// top-left, in sibling order. Each child gets the cell's size and top-left anchors; the
/// block of cells sits in the element by `childAlignment`.
class GridLayoutGroup : public Component, public ILayoutController {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing;
    RectOffset padding;
    /// Cells per row; 0 fits as many as the element's width allows.
    int constraintCount = 0;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    /// Cells per row for the current width and children.
    int ColumnCount() const;
    /// The size the grid needs for its active children, padding included.
    Vec2 PreferredSize() const;

    Role layoutRole() const override { return Role::PlacesChildren; }
    void SetLayout() override;
    /// Template fields: "cellSize", "spacing", "padding" (left, right, top, bottom),
    /// "constraintCount", "childAlignment".
    void VisitFields(FieldVisitor& v) override;

private:
    int ActiveChildCount() const;
};

}  // namespace engine
