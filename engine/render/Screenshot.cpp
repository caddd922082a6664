/*
 * Renders one extra frame into a temporary offscreen target, freed on return, and saves it.
 */
#include "engine/render/Screenshot.h"

#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderSystem.h"

namespace engine {

bool SaveScreenshot(RenderSystem& system, const std::filesystem::path& file) {
    std::unique_ptr<OffscreenRenderer> offscreen = OffscreenRenderer::Create(system.screenSize());
    if (!offscreen) return false;
    // Must precede SavePng, which writes what this renderer has drawn.
    system.DrawFrame(*offscreen);
    return offscreen->SavePng(file);
}

}  // namespace engine
