#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/fx/ParticleDrawer.h"
#include "engine/render/Drawable.h"
#include "engine/render/SpriteSlot.h"

namespace engine {

/// Draws the ParticleSystem on its object in the world, among sprites and meshes by sorting
/// order: each live particle as a quad tinted by its colour, showing `sprite` or, without
/// one, a plain square. A ParticleSystem adds one when it wakes on an object that has none.
class ParticleRenderer final : public Drawable {
public:
    const Sprite* sprite() const { return sprite_.Get(); }
    const std::string& spriteName() const { return sprite_.name(); }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_.Set(std::move(sprite)); }
    /// Looks the sprite up by name ("Sprites/Sky/star") when it is first drawn.
    void SetSprite(std::string_view name) { sprite_.SetName(name); }

    /// Template fields: "sprite" (a sprite name; none for plain squares), "sortingOrder".
    void VisitFields(FieldVisitor& v) override;

    void Draw(DrawContext& context) override;

private:
    SpriteSlot sprite_;
    ParticleDrawer drawer_;
};

}  // namespace engine
