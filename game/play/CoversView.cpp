/*
 * Each late update scales the object by view width over sprite width, held at 1 or more: a 12-unit
 * view over a 10-unit sprite gives 1.2, an 8-unit view gives 1.
 */
#include "game/play/CoversView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void CoversView::LateUpdate() {
    const engine::Camera* camera = engine::Camera::main();
    const engine::SpriteRenderer* sprite = gameObject()->GetComponent<engine::SpriteRenderer>();
    if (!camera || !sprite || sprite->size().x <= 0) return;
    const float scale = std::max(1.0f, camera->ViewRect().width / sprite->size().x);
    engine::Transform* transform = gameObject()->transform();
    // Comparing x is enough because x and y are written together.
    if (transform->localScale().x != scale) transform->SetLocalScale({scale, scale, 1});
}

}  // namespace game
