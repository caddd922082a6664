/*
 * Joins the current render system on attach; detach leaves the one in the membership.
 */
#include "engine/render/Drawable.h"

#include "engine/render/RenderSystem.h"

namespace engine {

void Drawable::Attach() {
    if (RenderSystem* system = RenderSystem::Current()) system->Add(this);
}

void Drawable::Detach() {
    if (membership_.system) membership_.system->Remove(this);
}

}  // namespace engine
