#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/fx/ParticleDrawer.h"
#include "engine/render/SpriteSlot.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// Draws the UIParticleSystem on its object in the canvas's sibling order: each live
/// particle as a quad tinted by its colour and the graphic's, showing `sprite` or, without
/// one, a plain square. A UIParticleSystem adds one when it wakes on an object that has none.
/// Not a raycast target unless asked, so an effect never swallows taps.
class UIParticleRenderer final : public Graphic {
public:
    UIParticleRenderer() { raycastTarget = false; }

    const Sprite* sprite() const { return sprite_.Get(); }
    const std::string& spriteName() const { return sprite_.name(); }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_.Set(std::move(sprite)); }
    /// Looks the sprite up by name ("Sprites/Sky/star") when it is first drawn.
    void SetSprite(std::string_view name) { sprite_.SetName(name); }

    /// Template fields: "sprite" (a sprite name; none for plain squares), "color", "raycastTarget".
    void VisitFields(FieldVisitor& v) override;

    void DrawGraphic(const CanvasDrawContext& context) override;

private:
    SpriteSlot sprite_;
    ParticleDrawer drawer_;
};

}  // namespace engine
