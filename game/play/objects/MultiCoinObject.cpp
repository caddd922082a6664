/*
 * Gathers the child coins once in Awake, then passes enabling and the level's end on to them.
 */
#include "game/play/objects/MultiCoinObject.h"

#include "engine/core/GameObject.h"
#include "engine/serial/FieldVisitor.h"
#include "game/play/objects/CoinObject.h"

namespace game {

// `coins` is left out because Awake appends to it: copied entries would keep pointing at the other
// group's children.
MultiCoinObject::MultiCoinObject(const MultiCoinObject& other)
    : Object(other),
      valuePerCoin(other.valuePerCoin),
      speed(other.speed),
      distanceMoveY(other.distanceMoveY) {}

void MultiCoinObject::VisitFields(engine::FieldVisitor& v) {
    Object::VisitFields(v);
    v.Field("valuePerCoin", valuePerCoin);
    v.Field("speed", speed);
    v.Field("distanceMoveY", distanceMoveY);
}

void MultiCoinObject::Awake() {
    std::vector<CoinObject*> found;
    gameObject()->GetComponentsInChildren(found, true);
    for (CoinObject* coin : found) {
        coins.emplace_back(coin);
        // SetData reads this group's fields, so they must be filled in before Awake.
        coin->SetData(*this);
    }
}

void MultiCoinObject::OnEnable() {
    for (engine::Ref<CoinObject>& coin : coins) {
        if (CoinObject* c = coin.Get()) c->gameObject()->SetActive(true);
    }
}

void MultiCoinObject::OnDisableObject() {
    for (engine::Ref<CoinObject>& coin : coins) {
        if (CoinObject* c = coin.Get()) c->OnDisableObject();
    }
}

}  // namespace game
