#pragma once

#include "engine/core/Ref.h"
#include "game/foundation/Singleton.h"

namespace engine {
class Transform;
}

namespace game {

class PetController;
class PlayerController;

/// Runs the bonus street behind an entry portal, with its own cat, pet and object layer.
/// It stays switched off until the level run hands over in the dark of a portal entry.
class GameplayTravelController : public Singleton<GameplayTravelController> {
public:
    engine::Ref<PlayerController> playerController;
    engine::Ref<PetController> petController;
    /// The bonus run is running.
    bool isPlaying = false;
    bool hasFinish = false;
    /// The object layer that moves towards the cat.
    engine::Transform* obTrf = nullptr;
    /// The cat is still coming out of the portal.
    bool isInPortal = false;

    /// Takes over from the level run: switches the controller on; the cat comes out of the
    /// entry portal.
    void OnInit();
};

}  // namespace game
