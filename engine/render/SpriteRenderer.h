#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Drawable.h"
#include "engine/render/SpriteSlot.h"

namespace engine {

/// Draws a sprite in the world at its object's pose: the sprite's pixels at its pixels per
/// unit, placed by its pivot, tinted by `color`.
class SpriteRenderer final : public Drawable {
public:
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    /// A part of the sprite's texture to draw instead of the sprite's own region (texture
    /// pixels, origin at the top-left); empty draws the sprite's region.
    RectInt region;

    const Sprite* sprite() const { return sprite_.Get(); }
    const std::string& spriteName() const { return sprite_.name(); }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_.Set(std::move(sprite)); }
    /// Looks the sprite up by name ("Sprites/cat") when it is first drawn.
    void SetSprite(std::string_view name) { sprite_.SetName(name); }

    /// The drawn size in world units, before the object's scale.
    Vec2 size() const;

    void Draw(DrawContext& context) override;
    /// Template fields: "sprite" (a sprite name), "color", "flipX", "flipY", "sortingOrder".
    void VisitFields(FieldVisitor& v) override;

private:
    SpriteSlot sprite_;
};

}  // namespace engine
