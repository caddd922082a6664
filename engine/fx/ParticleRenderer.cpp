#include "engine/fx/ParticleRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/serial/FieldVisitor.h"

namespace engine {

void ParticleRenderer::VisitFields(FieldVisitor& v) {
    std::string name = spriteName();
    v.Field("sprite", name);
    if (v.IsReading() && name != spriteName()) SetSprite(std::string_view(name));
    v.Field("sortingOrder", sortingOrder);
}

void ParticleRenderer::Draw(DrawContext& context) {
    const Sprite* s = sprite();
    if (!spriteName().empty() && (!s || !s->texture))
        return;  // a sprite that could not be found shows nothing
    // Looked up each frame rather than kept: a copy made by Instantiate must draw its own.
    auto* system = gameObject()->GetComponent<ParticleSystem>();
    if (system)
        drawer_.Draw(*system, s, context.worldToScreen, Color::White(), context.screen, context.renderer);
}

}  // namespace engine
