#pragma once

#include "game/play/objects/Object.h"

namespace game {

/// A key: touching it counts toward the achievement numbered by its id, nothing more.
class KeyObject : public Object {
public:
    void OnInteracPlayer(PlayerController& player) override;
};

}  // namespace game
