#pragma once

#include <string>
#include <vector>

#include "engine/anim/SkeletonDrawer.h"
#include "engine/render/Drawable.h"

namespace engine {

/// Draws the SkeletonAnimation on its object in the world, among sprites and meshes by
/// sorting order: each visible slot's sprite, in slot order. A SkeletonAnimation adds one
/// when it wakes on an object that has none, with its own sorting order; change the
/// renderer's sortingOrder from then on. Two renderers on one object, each given its
/// slots, draw one skeleton in two layers (a body behind the houses, paws in front).
class SkeletonRenderer final : public Drawable {
public:
    /// Multiplies every slot's colour.
    Color color = Color::White();
    /// The slots it draws, by name; empty: every slot.
    std::vector<std::string> slots;

    /// Template fields: "color", "sortingOrder", "slots".
    void VisitFields(FieldVisitor& v) override;

    void Draw(DrawContext& context) override;

private:
    SkeletonDrawer drawer_;
};

}  // namespace engine
