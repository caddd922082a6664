/*
 * The fallback preparation calls surface() only for its effect and discards the result.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Texture.h"

namespace engine {

void Renderer::Prepare(const Texture& texture) {
    texture.surface();
}

}  // namespace engine
