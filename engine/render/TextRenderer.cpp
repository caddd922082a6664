/*
 * Draws text as one tinted quad, rasterised at the size the view shows it and then scaled back to
 * world units, so zooming changes its sharpness but not its world size.
 */
#include "engine/render/TextRenderer.h"

#include <cmath>

#include "engine/render/Geometry.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"

namespace engine {

void TextRenderer::Draw(DrawContext& context) {
    RenderSystem* system = RenderSystem::Current();
    const Affine2D& view = context.worldToScreen;
    // The root of the determinant is the view's mean scale: a = d = 50 without rotation gives 50,
    // and a 0.5 unit font is rendered at 25 pixels. The object's own scale is left out and
    // stretches the quad instead.
    float pixelsPerUnit = std::sqrt(std::fabs(view.a * view.d - view.b * view.c));
    if (!system || pixelsPerUnit <= 0) return;
    int pixelSize = std::max(1, static_cast<int>(std::lround(fontSize * pixelsPerUnit)));
    // Relies on TextLineAlignment numbering left, centre and right as 0, 1 and 2.
    auto lines = static_cast<TextLineAlignment>(AnchorColumn(alignment));
    const Texture* texture = cache_.Get(system->fonts(), font, pixelSize, text, 0, lines);
    if (!texture) return;
    Color32 tint = Color32::From(color);
    if (tint.a == 0) return;

    Vec2 extent =
        Vec2{static_cast<float>(texture->width()), static_cast<float>(texture->height())} / pixelsPerUnit;
    Vec2 low{-AnchorX(alignment) * extent.x, -AnchorY(alignment) * extent.y};
    Vec2 high = low + extent;
    Affine2D toScreen = view * transform()->WorldMatrix();
    Vertex quad[4] = {
        {toScreen.Apply(low), tint, {0, 1}},
        {toScreen.Apply({low.x, high.y}), tint, {0, 0}},
        {toScreen.Apply(high), tint, {1, 0}},
        {toScreen.Apply({high.x, low.y}), tint, {1, 1}},
    };
    if (OutsideScreen(quad, context.screen)) return;
    context.renderer.DrawTriangles(texture, quad, QUAD_INDICES);
}

}  // namespace engine
