#pragma once

#include "engine/anim/SkeletonDrawer.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// Draws the SkeletonGraphic on its object in the canvas's sibling order: each visible
/// slot's sprite, in slot order, tinted by the graphic's colour. A SkeletonGraphic adds one
/// when it wakes on an object that has none. Not a raycast target unless asked, so a
/// character on a panel does not swallow the taps meant for what lies under it.
class SkeletonGraphicRenderer final : public Graphic {
public:
    SkeletonGraphicRenderer() { raycastTarget = false; }

    void DrawGraphic(const CanvasDrawContext& context) override;

private:
    SkeletonDrawer drawer_;
};

}  // namespace engine
