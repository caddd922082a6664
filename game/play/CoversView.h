#pragma once

#include "engine/core/Behaviour.h"

namespace game {

/// Scales its sprite up, evenly, until it spans the main camera's view from side to side,
/// whatever the screen's shape: the sky is drawn for a phone and a tablet shows more of the
/// street's width. Never below the sprite's own size.
class CoversView : public engine::Behaviour {
protected:
    void LateUpdate() override;
};

}  // namespace game
