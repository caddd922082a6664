#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/CanvasDrawContext.h"

namespace engine {

class RectTransform;

/// Something drawn in a canvas element's rectangle. Drawn parent before children and
/// siblings in order; the topmost one under the pointer that is a raycast target takes
/// the pointer's events, whether or not anything handles them.
class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;
    /// Canvas units beyond its rectangle, on every side, where the graphic still takes the
    /// pointer: a control drawn small stays a finger wide.
    float raycastPadding = 0;

    /// Set by the selectable that shows its state through this graphic; multiplies `color`.
    Color tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }

    /// Template fields: "color", "raycastTarget", "raycastPadding".
    void VisitFields(FieldVisitor& v) override;

    RectTransform* rectTransform() const;
    /// The colour the graphic is drawn in.
    Color drawColor() const;

    /// Draws the graphic for this frame. Only called while active and enabled.
    virtual void DrawGraphic(const CanvasDrawContext& context) = 0;
    /// True when a point of canvas world space falls on the graphic.
    virtual bool Raycast(Vec2 worldPoint) const;

private:
    Color tint_ = Color::White();
};

}  // namespace engine
