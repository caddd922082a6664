/*
 * Keeps the moving parts of a street behind one scrolled layer: distance run is read back from the
 * layer's position, and objects spawned from the pool become its children, so they travel with it.
 * `Bind` has to come first, since spawning and distance both depend on the layer it finds. The
 * actor references are filled in from outside, so each use checks them.
 */
#include "game/play/RunStreet.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/data/DataManager.h"
#include "game/foundation/SmartPool.h"
#include "game/play/PetController.h"
#include "game/play/PlayerController.h"
#include "game/play/StreetLayout.h"
#include "game/play/objects/Object.h"
#include "game/services/Ultils.h"
#include "game/ui/UIController.h"

namespace game {

void RunStreet::Bind(engine::GameObject* root) {
    if (engine::GameObject* layer = root->FindDeep("obTrf")) obTrf = layer->transform();
    if (engine::GameObject* shadow = root->FindDeep("playerShadow")) playerShadow = shadow->transform();
    roads = StreetLayer::PiecesNamed(root, "road");
}

// The layer scrolls left, so its x goes negative: at local x -12.5 the cat has run 12.5 units.
// Before `Bind` finds a layer the distance is 0.
float RunStreet::DistanceTraveled() const {
    return obTrf ? std::fabs(obTrf->localPosition().x) : 0.0f;
}

// The returned layer refers to `roadPos`, `roads` and `curRoadIndex` rather than copying them, so
// scrolling a temporary still advances this street's state; it must not outlive the street.
StreetLayer RunStreet::Road() {
    return {obTrf, roadPos, 1, roads, curRoadIndex, StreetLayout::PIECE_OVERLAP, false};
}

Object* RunStreet::Spawn(const engine::GameObject& tmpl, float at) {
    if (!obTrf) return nullptr;
    engine::GameObject* spawned = SmartPool::Instance()->Spawn(&tmpl, obTrf->gameObject());
    Object* object = spawned->GetComponent<Object>();
    if (!object) return nullptr;
    object->InitData(at);
    objects.emplace_back(object);
    return object;
}

void RunStreet::DisableActiveObjects() {
    // Entries stay in the list after their objects are switched off or gone, hence both checks.
    for (engine::Ref<Object>& ref : objects) {
        Object* object = ref.Get();
        if (object && object->isActiveAndEnabled()) object->OnDisableObject();
    }
}

void RunStreet::ShowActors(bool shown) {
    if (PlayerController* cat = playerController.Get()) cat->gameObject()->SetActive(shown);
    if (playerShadow) playerShadow->gameObject()->SetActive(shown);
    // With no pet skin on record the pet is left as it is, neither shown nor hidden.
    if (PetController* pet = petController.Get(); pet && !DataManager::Instance()->Record().PET_SKIN.empty())
        pet->gameObject()->SetActive(shown);
}

void RunStreet::PopStartIcon(engine::Behaviour* owner, bool realTime) {
    engine::GameObject* icon = UIController::Instance()->startIcon.Get();
    if (!icon) return;
    icon->SetActive(true);
    Ultils::ScaleShowFx(icon->transform());
    // Held as a `Ref`, so the delayed hide can tell whether the icon still exists.
    engine::Ref<engine::GameObject> shown = icon;
    engine::Tweens::DelayedCall(
        START_ICON_TIME,
        [shown] {
            if (engine::GameObject* i = shown.Get()) Ultils::ScaleHideFx(i->transform());
        },
        realTime)
        .SetLink(owner);
}

}  // namespace game
