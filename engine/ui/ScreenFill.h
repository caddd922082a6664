#pragma once

#include "engine/core/Component.h"
#include "engine/ui/LayoutController.h"

namespace engine {

/// Stretches its element over the whole canvas, whatever rectangle its parent keeps to: a
/// screen's backdrop or a popup's dim reaches under the notch, the home bar and the banner's
/// band while the controls beside it keep to the safe area. Its anchors become (0, 0) to
/// (1, 1) of the parent, with the offsets that reach the canvas's edges.
class ScreenFill : public Component, public ILayoutController {
public:
    Role layoutRole() const override { return Role::SizesSelf; }
    void SetLayout() override;
};

}  // namespace engine
