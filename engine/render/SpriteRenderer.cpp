/*
 * Draws a sprite as one textured quad. The slot supplies the sprite, size() turns its pixels into
 * world units, and Draw places that box around the pivot, maps the texture region onto it and
 * sends it to the renderer in screen space.
 */
#include "engine/render/SpriteRenderer.h"

#include <utility>

#include "engine/render/Geometry.h"
#include "engine/render/Renderer.h"
#include "engine/serial/FieldVisitor.h"

namespace engine {

Vec2 SpriteRenderer::size() const {
    const Sprite* s = sprite();
    if (!s) return {};
    // The override counts only when both sides are positive. A 200x100 region at 100 pixels per
    // unit gives 2x1.
    const RectInt& r = region.width > 0 && region.height > 0 ? region : s->region;
    return Vec2{static_cast<float>(r.width), static_cast<float>(r.height)} / s->pixelsPerUnit;
}

void SpriteRenderer::VisitFields(FieldVisitor& v) {
    std::string name = spriteName();
    v.Field("sprite", name);
    // An unchanged name leaves the slot alone, keeping a sprite that was set directly and not
    // repeating a failed lookup.
    if (v.IsReading() && name != spriteName()) SetSprite(std::string_view(name));
    v.Field("color", color);
    v.Field("flipX", flipX);
    v.Field("flipY", flipY);
    v.Field("sortingOrder", sortingOrder);
}

void SpriteRenderer::Draw(DrawContext& context) {
    const Sprite* s = sprite();
    if (!s || !s->texture) return;
    const RectInt& r = region.width > 0 && region.height > 0 ? region : s->region;
    Vec2 extent = size();
    // The pivot lands on the object's origin: for a 2x1 sprite with a centred pivot, low is (-1,
    // -0.5) and high is (1, 0.5).
    Vec2 low{-s->pivot.x * extent.x, -s->pivot.y * extent.y};
    Vec2 high = low + extent;

    float texW = static_cast<float>(s->texture->width()), texH = static_cast<float>(s->texture->height());
    float u0 = r.x / texW, u1 = (r.x + r.width) / texW;
    float vTop = r.y / texH, vBottom = (r.y + r.height) / texH;
    // Swapping texture coordinates mirrors the picture inside an unchanged box, so a flip does not
    // move the sprite.
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(vTop, vBottom);

    Affine2D toScreen = context.worldToScreen * transform()->WorldMatrix();
    Color32 tint = Color32::From(color);
    Vertex quad[4] = {
        {toScreen.Apply(low), tint, {u0, vBottom}},
        {toScreen.Apply({low.x, high.y}), tint, {u0, vTop}},
        {toScreen.Apply(high), tint, {u1, vTop}},
        {toScreen.Apply({high.x, low.y}), tint, {u1, vBottom}},
    };
    if (tint.a == 0 || OutsideScreen(quad, context.screen)) return;
    context.renderer.DrawTriangles(s->texture.get(), quad, QUAD_INDICES);
}

}  // namespace engine
