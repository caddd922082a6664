#pragma once

#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/RenderTypes.h"

namespace engine {

class ParticleSystemBase;
class Renderer;
struct Sprite;

/// Draws an effect's live particles as tinted quads in one batch: what the world and canvas
/// particle renderers share. Its buffers grow to the most particles drawn at once and are
/// reused after that, so drawing an effect that has reached its size allocates nothing.
class ParticleDrawer {
public:
    ParticleDrawer() = default;
    /// A copy starts with empty buffers.
    ParticleDrawer(const ParticleDrawer&) {}
    ParticleDrawer& operator=(const ParticleDrawer&) = delete;

    /// Draws each particle of `system`, oldest first, as a square of its size centred on its
    /// position and turned by its rotation, showing `sprite` (nullptr: plain colour).
    /// `toScreen` maps the effect's world (or canvas) space to screen pixels; `tint`
    /// multiplies each particle's colour.
    void Draw(const ParticleSystemBase& system, const Sprite* sprite, const Affine2D& toScreen, Color tint,
              SizeInt screen, Renderer& renderer);

private:
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
