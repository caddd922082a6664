/*
 * Hands out random spots in a box and keeps its cats sorted by height, in the list and in draw
 * order. A cat must have its position before Add, which reads the height once. Add does not test
 * the limit, so the caller asks HasFullSLot first.
 */
#include "game/ui/cathouse/MovingSpaceController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/platform/Random.h"
#include "engine/serial/FieldVisitor.h"
#include "game/ui/cathouse/CatNpcController.h"

namespace game {
namespace {

float Height(const engine::GameObject& object) { return object.rectTransform()->anchoredPosition.y; }

}  // namespace

void MovingSpaceController::VisitFields(engine::FieldVisitor& v) {
    v.Field("space", space);
    v.Field("limitSlot", limitSlot);
}

engine::Vec2 MovingSpaceController::RandomPointInBounds() const {
    engine::Random& random = engine::Engine::Get().random();
    const engine::Vec2 centre = gameObject()->rectTransform()->anchoredPosition;
    // With a centre x of 100 and a width of 60, x falls between 70 and 130.
    return {random.Range(centre.x - space.x / 2, centre.x + space.x / 2),
            random.Range(centre.y - space.y / 2, centre.y + space.y / 2)};
}

void MovingSpaceController::Add(CatNpcController& cat) {
    const float height = Height(*cat.gameObject());
    for (auto it = catsInSize.begin(); it != catsInSize.end(); ++it) {
        CatNpcController* other = it->Get();
        // Cats of equal height are passed over, so a newcomer goes after them.
        if (!other || Height(*other->gameObject()) >= height) continue;
        // Taking the place of the first lower cat pushes that one forward: 200 joining 300 and 100
        // lands between them.
        cat.gameObject()->SetSiblingIndex(other->gameObject()->GetSiblingIndex());
        catsInSize.insert(it, &cat);
        return;
    }
    catsInSize.emplace_back(&cat);
}

bool MovingSpaceController::HasFullSLot() const {
    return limitSlot >= 0 && static_cast<std::int32_t>(catsInSize.size()) >= limitSlot;
}

}  // namespace game
