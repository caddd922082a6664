/*
 * Draws a sprite or a plain colour over the element's rectangle. DrawGraphic leaves early when
 * there is nothing to show, works out the sprite's texture coordinates, then takes one of two
 * paths. A simple image that repeats or is offset goes to DrawTiled, which pairs the bands of both
 * axes into quads. Anything else gets its polygon from Outline, which hands a partial radial fill
 * to RadialOutline, and is drawn as a triangle fan. Both paths work in the element's space and
 * convert points to the screen as they build vertices.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Geometry.h"
#include "engine/render/Renderer.h"
#include "engine/serial/FieldVisitor.h"

namespace engine {
namespace {

/// The point where a ray from the centre of `rect` at `degrees` leaves it.
Vec2 EdgePoint(const Rect& rect, float degrees) {
    float radians = degrees * math::DEG_TO_RAD;
    Vec2 dir{std::cos(radians), std::sin(radians)};
    float halfW = rect.width * 0.5f, halfH = rect.height * 0.5f;
    float t = 1e30f;
    // The nearer side ends the ray. In a 200 by 100 rectangle at 45 degrees the top is met first,
    // 50 right of and 50 above the centre. A direction almost parallel to a side skips it, which
    // avoids dividing by zero.
    if (std::fabs(dir.x) > 1e-6f) t = std::min(t, halfW / std::fabs(dir.x));
    if (std::fabs(dir.y) > 1e-6f) t = std::min(t, halfH / std::fabs(dir.y));
    return rect.center() + dir * t;
}

/// One stretch of an element along an axis that shows one run of the picture: from `from` to
/// `to` (0..1 of the element), showing the picture from `start` to `end` (0..1 of the picture).
struct Band {
    float from, to, start, end;
};

/// The stretches of an axis along which the picture, repeated `scale` times and moved by
/// `offset` pictures, runs without a seam.
std::vector<Band>& Bands(float scale, float offset, std::vector<Band>& out) {
    out.clear();
    if (scale <= 0) return out;
    float t = offset - std::floor(offset);  // where the picture stands at the element's start
    float p = 0;
    while (p < 1 - 1e-6f) {
        // A band ends at the picture's seam or at the element's end, whichever comes first. Scale
        // 2 with offset 0.5 gives 0..0.25 showing 0.5..1, then 0.25..0.75 showing 0..1, then
        // 0.75..1 showing 0..0.5.
        float step = std::min((1 - t) / scale, 1 - p);
        float end = t + step * scale;
        out.push_back({p, p + step, t, end});
        p += step;
        // Snaps to the next picture at the seam. Staying at 1 would make the next step zero and
        // the loop would not end.
        t = end >= 1 - 1e-6f ? 0 : end;
    }
    return out;
}

/// Degrees in 0..360.
float Wrap360(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0 ? wrapped + 360.0f : wrapped;
}

}  // namespace

void Image::VisitFields(FieldVisitor& v) {
    std::string name = spriteName();
    v.Field("sprite", name);
    // Only a changed name goes to the slot, so reading the name it already has leaves the held
    // sprite alone.
    if (v.IsReading() && name != spriteName()) SetSprite(std::string_view(name));
    v.Field("type", type);
    v.Field("fillMethod", fillMethod);
    v.Field("fillOrigin", fillOrigin);
    v.Field("fillAmount", fillAmount);
    v.Field("fillClockwise", fillClockwise);
    v.Field("textureScale", textureScale);
    v.Field("textureOffset", textureOffset);
    Graphic::VisitFields(v);
}

void Image::SetNativeSize() {
    const Sprite* s = sprite();
    RectTransform* rect = rectTransform();
    if (!s || !rect) return;
    // With the anchors together, sizeDelta is the element's whole size.
    rect->anchorMax = rect->anchorMin;
    rect->sizeDelta = s->pixelSize();
}

int Image::RadialOutline(const Rect& rect, float amount, Vec2 (&points)[8]) const {
    static constexpr float START[] = {-90, 0, 90, 180};  // bottom, right, top, left
    const float start = START[std::clamp(fillOrigin, 0, 3)];
    const float sign = fillClockwise ? -1.0f : 1.0f;  // y is up: clockwise turns to lower angles
    const float sweep = amount * 360.0f;

    struct Corner {
        float offset;
        Vec2 point;
    };
    Corner corners[4];
    int cornerCount = 0;
    for (Vec2 corner : {rect.min(), Vec2{rect.max().x, rect.y}, rect.max(), Vec2{rect.x, rect.max().y}}) {
        Vec2 d = corner - rect.center();
        float angle = std::atan2(d.y, d.x) / math::DEG_TO_RAD;
        // Measures how far the hand turns from the start to reach the corner, so one comparison
        // serves both directions. In a square filled clockwise from the bottom, the bottom-left
        // corner is at 45 and the bottom-right at 315; a quarter fill sweeps 90 and keeps only the
        // first.
        float offset = Wrap360((angle - start) * sign);
        if (offset < sweep) corners[cornerCount++] = {offset, corner};
    }
    // The outline must visit corners in the order the hand passes them, which depends on the
    // origin and direction, so they are sorted by offset.
    for (int i = 1; i < cornerCount; ++i) {
        for (int j = i; j > 0 && corners[j].offset < corners[j - 1].offset; --j)
            std::swap(corners[j], corners[j - 1]);
    }

    // At most seven points are written: the centre, the start, four corners and the end. The
    // centre comes first because the fan turns round it.
    int n = 0;
    points[n++] = rect.center();
    points[n++] = EdgePoint(rect, start);
    for (int i = 0; i < cornerCount; ++i)
        points[n++] = corners[i].point;
    points[n++] = EdgePoint(rect, start + sign * sweep);
    return n;
}

int Image::Outline(const Rect& rect, Vec2 (&points)[8]) const {
    Rect shown = rect;
    if (type == Type::Filled) {
        float amount = math::Clamp01(fillAmount);
        // No points tells DrawGraphic to draw nothing.
        if (amount <= 0) return 0;
        switch (fillMethod) {
            case FillMethod::Horizontal:
                shown.width = rect.width * amount;
                // Filling from the right moves the left edge: 0.25 of a 200 wide element shows its
                // last 50 units. Other origins fill from the left.
                if (fillOrigin == 1) shown.x = rect.max().x - shown.width;
                break;
            case FillMethod::Vertical:
                shown.height = rect.height * amount;
                if (fillOrigin == 1) shown.y = rect.max().y - shown.height;
                break;
            case FillMethod::Radial360:
                // A full circle falls through to the plain rectangle, since its start and end
                // would meet at the same point.
                if (amount < 1) return RadialOutline(rect, amount, points);
                break;
        }
    }
    points[0] = shown.min();
    points[1] = {shown.x, shown.max().y};
    points[2] = shown.max();
    points[3] = {shown.max().x, shown.y};
    return 4;
}

void Image::DrawGraphic(const CanvasDrawContext& context) {
    const Sprite* s = sprite();
    if (!s && !spriteName().empty()) return;  // a sprite that could not be found shows nothing
    RectTransform* rectTransform = this->rectTransform();
    if (!rectTransform) return;
    Color32 tint = Color32::From(drawColor());
    if (tint.a == 0) return;
    Rect rect = rectTransform->rect();
    // The texture coordinates below divide by both sizes, so neither may be zero.
    if (rect.width <= 0 || rect.height <= 0) return;

    float u0 = 0, u1 = 1, vTop = 0, vBottom = 1;
    if (s) {
        float texW = static_cast<float>(s->texture->width()), texH = static_cast<float>(s->texture->height());
        u0 = s->region.x / texW;
        u1 = (s->region.x + s->region.width) / texW;
        // The region is measured from the texture's top while the element's y runs up, so vBottom
        // is the larger: a region at 64, 32 high, in a 128 high texture spans 0.5 to 0.75.
        vTop = s->region.y / texH;
        vBottom = (s->region.y + s->region.height) / texH;
    }
    const bool tiled =
        textureScale.x != 1 || textureScale.y != 1 || textureOffset.x != 0 || textureOffset.y != 0;
    // The uv rectangle starts at the picture's bottom and has a negative height, so going up the
    // element lowers v.
    if (s && type == Type::Simple && tiled)
        return DrawTiled(context, rect, tint, {u0, vBottom, u1 - u0, vTop - vBottom});

    Vec2 points[8];
    int count = Outline(rect, points);
    if (count < 3) return;
    Affine2D toScreen = context.worldToScreen * transform()->WorldMatrix();
    Vertex vertices[8];
    for (int i = 0; i < count; ++i) {
        // Coordinates follow the point's place in the full rectangle, so a partial fill crops the
        // picture instead of squeezing it.
        float fx = (points[i].x - rect.x) / rect.width, fy = (points[i].y - rect.y) / rect.height;
        vertices[i] = {
            toScreen.Apply(points[i]), tint, {math::Lerp(u0, u1, fx), math::Lerp(vBottom, vTop, fy)}};
    }
    // Eight points would make six triangles, hence 18 indices.
    int fan[18];
    int indexCount = 0;
    for (int i = 1; i + 1 < count; ++i) {
        fan[indexCount++] = 0;
        fan[indexCount++] = i;
        fan[indexCount++] = i + 1;
    }
    // Four corners are a rectangle: split the way the software backend copies fastest.
    std::span<const int> indices =
        count == 4 ? std::span<const int>(QUAD_INDICES) : std::span<const int>(fan, indexCount);
    context.renderer.DrawTriangles(s ? s->texture.get() : nullptr, std::span(vertices, count), indices);
}

void Image::DrawTiled(const CanvasDrawContext& context, const Rect& rect, Color32 tint, Rect uv) {
    static thread_local std::vector<Band> across, up;
    // A scale of zero or less leaves its axis without bands, and so the image without quads.
    Bands(textureScale.x, textureOffset.x, across);
    Bands(textureScale.y, textureOffset.y, up);
    tiledVertices_.clear();
    tiledIndices_.clear();
    Affine2D toScreen = context.worldToScreen * transform()->WorldMatrix();
    auto corner = [&](float fx, float fy, float tx, float ty) {
        Vec2 local{rect.x + rect.width * fx, rect.y + rect.height * fy};
        tiledVertices_.push_back(
            {toScreen.Apply(local), tint, {uv.x + uv.width * tx, uv.y + uv.height * ty}});
    };
    for (const Band& row : up) {
        for (const Band& column : across) {
            // QUAD_INDICES counts from the quad's own first corner, so each index is shifted by
            // the vertices already stored.
            const int first = static_cast<int>(tiledVertices_.size());
            // The corners in the order of Outline: bottom left, top left, top right, bottom right.
            corner(column.from, row.from, column.start, row.start);
            corner(column.from, row.to, column.start, row.end);
            corner(column.to, row.to, column.end, row.end);
            corner(column.to, row.from, column.end, row.start);
            for (int index : QUAD_INDICES)
                tiledIndices_.push_back(first + index);
        }
    }
    context.renderer.DrawTriangles(sprite()->texture.get(), tiledVertices_, tiledIndices_);
}

}  // namespace engine
