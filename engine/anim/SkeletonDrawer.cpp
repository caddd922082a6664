/*
 * Turns a posed skeleton into textured quads: Draw asks the component for its draw items, resolves
 * each item's sprite through Find, and hands the quads that survive the skips to the renderer one
 * by one. The item list and sprite map persist between calls.
 */
#include "engine/anim/SkeletonDrawer.h"

#include <algorithm>

#include "engine/anim/SkeletonComponent.h"
#include "engine/render/Geometry.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"

namespace engine {

// A miss in the library is stored as well, so later calls find the entry and do not ask again.
const Sprite* SkeletonDrawer::Find(std::string_view name) {
    auto found = sprites_.find(name);
    if (found == sprites_.end()) {
        RenderSystem* system = RenderSystem::Current();
        // Nothing is stored here, so the name is looked up again on the next draw.
        if (!system) return nullptr;
        found = sprites_.emplace(std::string(name), system->sprites().Get(name)).first;
    }
    return found->second.get();
}

void SkeletonDrawer::Draw(const SkeletonComponent& skeleton, const Affine2D& toScreen, Color tint,
                          SizeInt screen, Renderer& renderer, std::span<const std::string> slots) {
    items_.clear();
    skeleton.CollectDrawItems(items_);
    for (const SkeletonDrawItem& item : items_) {
        if (!slots.empty() && std::find(slots.begin(), slots.end(), item.slot) == slots.end()) continue;
        const Sprite* sprite = Find(item.sprite);
        if (!sprite || !sprite->texture) continue;
        Color32 color = Color32::From(Multiply(item.color, tint));
        if (color.a == 0) continue;
        float texW = static_cast<float>(sprite->texture->width()),
              texH = static_cast<float>(sprite->texture->height());
        const RectInt& r = sprite->region;
        float u0 = r.x / texW, u1 = (r.x + r.width) / texW;
        // Region rows count down from the top of the texture, so the quad's lower corners take the
        // larger v.
        float vTop = r.y / texH, vBottom = (r.y + r.height) / texH;
        Affine2D toPixels = toScreen * item.world;
        Vertex quad[4] = {
            {toPixels.Apply({-0.5f, -0.5f}), color, {u0, vBottom}},
            {toPixels.Apply({-0.5f, 0.5f}), color, {u0, vTop}},
            {toPixels.Apply({0.5f, 0.5f}), color, {u1, vTop}},
            {toPixels.Apply({0.5f, -0.5f}), color, {u1, vBottom}},
        };
        if (OutsideScreen(quad, screen)) continue;
        renderer.DrawTriangles(sprite->texture.get(), quad, QUAD_INDICES);
    }
}

}  // namespace engine
