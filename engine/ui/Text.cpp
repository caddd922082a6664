/*
 * Draws a label as one textured quad. DrawGraphic asks the cache for a texture of the whole text
 * at its on-screen pixel size, converts that size back to canvas units in renderedSize_, and
 * places the quad through DrawnRect. DrawnRect therefore describes the last draw that got as far
 * as the cache, not later edits to the text.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Geometry.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/serial/FieldVisitor.h"

namespace engine {

void Text::VisitFields(FieldVisitor& v) {
    v.Field("text", text);
    v.Field("font", font);
    v.Field("fontSize", fontSize);
    v.Field("alignment", alignment);
    v.Field("horizontalOverflow", horizontalOverflow);
    Graphic::VisitFields(v);
}

Rect Text::DrawnRect() const {
    const RectTransform* rectTransform = this->rectTransform();
    const Rect rect = rectTransform ? rectTransform->rect() : Rect{};
    // The anchor fractions share out the spare room: 80 wide text in a 200 wide rectangle at 0.5
    // starts 60 in. Text 300 wide has -100 to share and starts 50 before the edge.
    float ax = AnchorX(alignment), ay = AnchorY(alignment);
    return {rect.x + (rect.width - renderedSize_.x) * ax, rect.y + (rect.height - renderedSize_.y) * ay,
            renderedSize_.x, renderedSize_.y};
}

void Text::DrawGraphic(const CanvasDrawContext& context) {
    RenderSystem* system = RenderSystem::Current();
    RectTransform* rectTransform = this->rectTransform();
    if (!system || !rectTransform || context.scaleFactor <= 0) return;
    // Shaping and drawing the glyphs is most of a text's cost, and nobody would see them.
    if (!context.renderer.Seen()) return;
    Rect rect = rectTransform->rect();
    // Drawn at the pixel size it shows at, so it stays sharp at any screen size.
    int pixelSize = std::max(1, static_cast<int>(std::lround(fontSize * context.scaleFactor)));
    // Wrapping is done in pixels, and 0 stands for no wrapping, so a very narrow rectangle is held
    // at 1.
    int wrapWidth = horizontalOverflow == HorizontalWrapMode::Wrap
                        ? std::max(1, static_cast<int>(std::floor(rect.width * context.scaleFactor)))
                        : 0;
    const Texture* texture = cache_.Get(system->fonts(), font, pixelSize, text, wrapWidth,
                                        static_cast<TextLineAlignment>(AnchorColumn(alignment)));
    if (!texture) {
        renderedSize_ = {};
        return;
    }
    renderedSize_ = Vec2{static_cast<float>(texture->width()), static_cast<float>(texture->height())} /
                    context.scaleFactor;
    Color32 tint = Color32::From(drawColor());
    // Checked only after renderedSize_ is set, so fully transparent text still reports its size.
    if (tint.a == 0) return;

    const Rect drawn = DrawnRect();
    Vec2 low = drawn.min(), high = drawn.max();
    Affine2D toScreen = context.worldToScreen * transform()->WorldMatrix();
    Vertex quad[4] = {
        {toScreen.Apply(low), tint, {0, 1}},
        {toScreen.Apply({low.x, high.y}), tint, {0, 0}},
        {toScreen.Apply(high), tint, {1, 0}},
        {toScreen.Apply({high.x, low.y}), tint, {1, 1}},
    };
    if (toScreen.b == 0 && toScreen.c == 0) {
        // Upright text lands on whole pixels, so its glyphs are not blurred by filtering.
        Vec2 snap = Vec2{std::round(quad[1].position.x), std::round(quad[1].position.y)} - quad[1].position;
        // One shift for all four corners keeps the quad's size: a corner at (10.3, 20.6) moves
        // everything by (-0.3, 0.4).
        for (Vertex& v : quad)
            v.position += snap;
    }
    if (OutsideScreen(quad, context.screen)) return;
    context.renderer.DrawTriangles(texture, quad, QUAD_INDICES);
}

}  // namespace engine
