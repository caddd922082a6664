/*
 * Turns a system's live particles into quads and submits them in one DrawTriangles call. Corners
 * are built in simulation space and mapped to pixels by one combined matrix; invisible and
 * off-screen quads are dropped. The vertex and index buffers persist between calls, so their
 * memory is reused.
 */
#include "engine/fx/ParticleDrawer.h"

#include <cmath>

#include "engine/fx/ParticleSystemBase.h"
#include "engine/render/Geometry.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

void ParticleDrawer::Draw(const ParticleSystemBase& system, const Sprite* sprite, const Affine2D& toScreen,
                          Color tint, SizeInt screen, Renderer& renderer) {
    std::span<const Particle> particles = system.particles();
    if (particles.empty()) return;
    float u0 = 0, u1 = 1, vTop = 0, vBottom = 1;
    if (sprite) {
        float texW = static_cast<float>(sprite->texture->width()),
              texH = static_cast<float>(sprite->texture->height());
        // Dividing by the texture size gives 0..1 coordinates: a region at x 64, 32 wide, in a
        // texture 256 wide yields u0 0.25 and u1 0.375.
        u0 = sprite->region.x / texW;
        u1 = (sprite->region.x + sprite->region.width) / texW;
        vTop = sprite->region.y / texH;
        vBottom = (sprite->region.y + sprite->region.height) / texH;
    }
    // SimulationToWorld acts first, then toScreen; reversing the factors would misplace the
    // particles.
    const Affine2D toPixels = toScreen * system.SimulationToWorld();
    vertices_.clear();
    for (const Particle& p : particles) {
        Color32 color = Color32::From(Multiply(p.color, tint));
        if (color.a == 0 || p.size <= 0) continue;
        float radians = p.rotation * math::DEG_TO_RAD;
        float half = p.size * 0.5f;
        Vec2 across = Vec2{std::cos(radians), std::sin(radians)} * half;
        // A quarter turn of `across` with the same length: size 10 at rotation 0 gives across (5,
        // 0) and up (0, 5).
        Vec2 up{-across.y, across.x};
        Vertex quad[4] = {
            {toPixels.Apply(p.position - across - up), color, {u0, vBottom}},
            {toPixels.Apply(p.position - across + up), color, {u0, vTop}},
            {toPixels.Apply(p.position + across + up), color, {u1, vTop}},
            {toPixels.Apply(p.position + across - up), color, {u1, vBottom}},
        };
        if (OutsideScreen(quad, screen)) continue;
        vertices_.insert(vertices_.end(), std::begin(quad), std::end(quad));
    }
    const size_t quads = vertices_.size() / 4;
    if (quads == 0) return;
    // A quad's indices depend only on its number, so the buffer just grows: going from 10 quads to
    // 12 appends 12 indices, for quads 10 and 11.
    for (size_t q = indices_.size() / 6; q < quads; ++q) {
        for (int corner : QUAD_INDICES)
            indices_.push_back(static_cast<int>(q * 4) + corner);
    }
    // The buffer may hold indices from a larger earlier draw, so the span is limited to this
    // draw's quads; the rest would point past the current vertices.
    renderer.DrawTriangles(sprite ? sprite->texture.get() : nullptr, vertices_,
                           std::span<const int>(indices_.data(), quads * 6));
}

}  // namespace engine
