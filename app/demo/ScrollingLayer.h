#pragma once

#include "engine/core/Behaviour.h"

namespace app {

/// Slides its children left at a steady speed and moves each one that leaves on the left
/// a whole `span` to the right, so a row of pictures `span` wide scrolls without end.
class ScrollingLayer final : public engine::Behaviour {
public:
    float speed = 1;  ///< world units per second
    float span = 10;  ///< world units the row repeats over

protected:
    void Update() override;
};

}  // namespace app
