/*
 * Scales a UI particle object once, at start, by the ratio of canvas height to reference height.
 */
#include "game/ui/GlimmerController.h"

#include "engine/core/GameObject.h"
#include "engine/fx/UIParticleRenderer.h"
#include "engine/ui/Canvas.h"

namespace game {

void GlimmerController::Start() {
    if (!gameObject()->GetComponent<engine::UIParticleRenderer>()) return;
    const engine::Canvas* canvas = gameObject()->GetComponentInParent<engine::Canvas>();
    const float height = canvas ? canvas->size().y : 0;
    // Without a laid-out canvas the object keeps its own scale instead of shrinking to nothing.
    if (height <= 0) return;
    // A canvas 2400 units high gives 2400 / 1920 = 1.25.
    const float scale = height / engine::Canvas::REFERENCE_RESOLUTION.y;
    gameObject()->transform()->SetLocalScale({scale, scale, 1});
}

}  // namespace game
