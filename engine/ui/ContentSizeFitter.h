#pragma once

#include "engine/core/Component.h"
#include "engine/ui/LayoutController.h"

namespace engine {

/// Resizes its element to what a grid on the same object needs, so a scroll view's
/// content grows with its items. The element grows away from its pivot.
class ContentSizeFitter : public Component, public ILayoutController {
public:
    enum class FitMode { Unconstrained, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::PreferredSize;

    Role layoutRole() const override { return Role::SizesSelf; }
    void SetLayout() override;
    /// Template fields: "horizontalFit", "verticalFit" (0 unconstrained, 1 preferred size).
    void VisitFields(FieldVisitor& v) override;
};

}  // namespace engine
