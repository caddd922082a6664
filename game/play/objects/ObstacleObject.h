#pragma once

#include "game/play/objects/Object.h"

namespace game {

/// Cover and plain obstacles: they act only through their collider, which stops the
/// watcher's rays (and, with id 0, a rolling car).
class ObstacleObject : public Object {
protected:
    void OnEnable() override;

private:
    bool initialised = false;
};

}  // namespace game
