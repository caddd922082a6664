#include "engine/fx/UIParticleRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/fx/UIParticleSystem.h"
#include "engine/serial/FieldVisitor.h"

namespace engine {

void UIParticleRenderer::VisitFields(FieldVisitor& v) {
    std::string name = spriteName();
    v.Field("sprite", name);
    if (v.IsReading() && name != spriteName()) SetSprite(std::string_view(name));
    Graphic::VisitFields(v);
}

void UIParticleRenderer::DrawGraphic(const CanvasDrawContext& context) {
    const Sprite* s = sprite();
    if (!spriteName().empty() && (!s || !s->texture))
        return;  // a sprite that could not be found shows nothing
    // Looked up each frame rather than kept: a copy made by Instantiate must draw its own.
    auto* system = gameObject()->GetComponent<UIParticleSystem>();
    if (system)
        drawer_.Draw(*system, s, context.worldToScreen, drawColor(), context.screen, context.renderer);
}

}  // namespace engine
