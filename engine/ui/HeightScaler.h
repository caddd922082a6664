#pragma once

#include "engine/core/Component.h"
#include "engine/ui/LayoutController.h"

namespace engine {

/// Scales its element uniformly by its parent's height over `referenceHeight`, so a group
/// drawn for one screen shape keeps its share of the height on a shorter or a taller one (the
/// canvas is always as wide, and grows or shrinks along its height). The element scales about
/// its pivot; siblings that must follow its edge anchor at the same share of the height.
class HeightScaler : public Component, public ILayoutController {
public:
    /// The parent's height, in canvas units, at which the element is drawn at its own size.
    float referenceHeight = 1920;

    Role layoutRole() const override { return Role::SizesSelf; }
    void SetLayout() override;
    /// Template fields: "referenceHeight".
    void VisitFields(FieldVisitor& v) override;
};

}  // namespace engine
