#include "game/play/GameplayController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/play/StreetLayout.h"

// The street's scrolling: its three layers move towards the cat and send their pieces round;
// the moon drifts on its own.

namespace game {

void GameplayController::MoveRelativeToThePlayer(float speed) {
    for (const StreetLayer& layer : StreetLayers()) layer.Scroll(speed);
}

std::array<StreetLayer, 3> GameplayController::StreetLayers() {
    return {{{street.obTrf, street.roadPos, 1, street.roads, street.curRoadIndex, StreetLayout::PIECE_OVERLAP,
              false},
             {decoTrf, decoPos, StreetLayout::HOUSES_RATE, decos, curDecoIndex, StreetLayout::HOUSES_OVERLAP,
              true},
             {movingBgTrf, movingBgPos, StreetLayout::TALL_BUILDINGS_RATE, movingBgs, curBgIndex,
              StreetLayout::PIECE_OVERLAP, false}}};
}

void GameplayController::SetDistanceTraveled(float v) {
    street.roadPos = {-v, 0, 0};
    if (!street.obTrf) return;
    engine::Vec3 world = street.obTrf->position();
    street.obTrf->SetLocalPosition({-v, world.y, world.z});
    // The road is laid again under the cat as at the start of a street: pieces left where the
    // street was would come forward one a step and leave the cat on nothing until they arrive.
    float x = 0;
    for (const engine::Ref<engine::SpriteRenderer>& ref : street.roads) {
        engine::SpriteRenderer* piece = ref.Get();
        if (!piece) continue;
        engine::Vec3 p = piece->transform()->position();
        p.x = x;
        piece->transform()->SetPosition(p);
        x += piece->size().x * piece->transform()->lossyScale().x + StreetLayout::PIECE_OVERLAP;
    }
    street.curRoadIndex = 0;
}

void GameplayController::MoveMoon() {
    // A hidden moon also keeps its target still, so it resumes from where it was.
    if (!moonTrf || !moonTrf->gameObject()->activeInHierarchy()) return;
    moonPos.x -= speedMoveSun;
    // The share of the old gap that remains after this call. With a step of 0.02, the moon at 10
    // and the target at 9.9, it lands on 9.902.
    float keep = engine::math::Clamp01(engine::Time::fixedDeltaTime());
    engine::Vec3 p = moonPos + (moonTrf->localPosition() - moonPos) * keep;
    p.z = 0;
    if (p.x < -StreetLayout::MOON_WRAP) {
        p.x = StreetLayout::MOON_WRAP;
        // The target wraps together with the moon; otherwise the next call would pull it straight
        // back to the left edge.
        moonPos = p;
    }
    moonTrf->SetLocalPosition(p);
}

}  // namespace game
