#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/SpriteSlot.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// A sprite (or, without one, a plain colour) stretched over the element's rectangle,
/// whole or filled part way: across, up, or round like a clock hand.
class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    /// Where the fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
    /// Radial360: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    /// The part shown, 0..1 (values outside are clamped).
    float fillAmount = 1;
    bool fillClockwise = true;
    /// How many times the picture repeats across and up the element (simple images only).
    Vec2 textureScale{1, 1};
    /// Where the picture starts, in pictures (1 is one whole picture to the left or down);
    /// it wraps round, so any value draws a whole element (simple images only).
    Vec2 textureOffset{0, 0};

    const Sprite* sprite() const { return sprite_.Get(); }
    const std::string& spriteName() const { return sprite_.name(); }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_.Set(std::move(sprite)); }
    /// Looks the sprite up by name ("UI/coin") when it is first needed.
    void SetSprite(std::string_view name) { sprite_.SetName(name); }

    /// Makes the element the size of the sprite's pixels (one per canvas unit), its
    /// anchors drawn together at the minimum anchor. Nothing without a sprite.
    void SetNativeSize();

    /// Template fields: "sprite" (a sprite name; none for a plain colour), "type" (0 simple,
    /// 1 filled), "fillMethod" (0 horizontal, 1 vertical, 2 radial), "fillOrigin",
    /// "fillAmount", "fillClockwise", "textureScale", "textureOffset", and the graphic's.
    void VisitFields(FieldVisitor& v) override;

    void DrawGraphic(const CanvasDrawContext& context) override;

private:
    /// The shape to draw in the element's space, as a fan of triangles round its first
    /// point. Returns the number of points.
    int Outline(const Rect& rect, Vec2 (&points)[8]) const;
    int RadialOutline(const Rect& rect, float amount, Vec2 (&points)[8]) const;

    /// A simple image whose picture repeats or is offset: one quad per whole or partial
    /// picture, each with its own texture coordinates, so every backend draws it the same.
    void DrawTiled(const CanvasDrawContext& context, const Rect& rect, Color32 tint, Rect uv);

    SpriteSlot sprite_;
    std::vector<Vertex> tiledVertices_;  ///< reused every frame
    std::vector<int> tiledIndices_;
};

}  // namespace engine
