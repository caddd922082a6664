#pragma once

#include "engine/core/Behaviour.h"

namespace game {

/// Sizes a UI particle effect on its object to the screen's height: the canvas grows along
/// the longer side on a tall phone, and a glimmer drawn for the 1920-unit-high reference
/// grows with it so that it still fills the screen.
class GlimmerController : public engine::Behaviour {
protected:
    /// After the canvas's first layout, which gives the screen's height in canvas units.
    void Start() override;
};

}  // namespace game
