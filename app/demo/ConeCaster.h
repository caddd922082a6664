#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/physics/LayerMask.h"

namespace app {

/// A vision cone from its object's position: each frame it casts `rays` rays spread over
/// `width` degrees around `direction`, each `reach` long or until it meets cover on
/// `coverMask`, and rebuilds the MeshRenderer on its object as a fan through the points
/// reached, so the cone visibly ends where cover stops it.
class ConeCaster final : public engine::Behaviour {
public:
    int rays = 101;
    float direction = -90;  ///< degrees counter-clockwise from +x
    float width = 40;       ///< degrees
    float reach = 10;       ///< world units
    engine::LayerMask coverMask = engine::ALL_LAYERS;
    engine::Color innerColor{1, 0.85f, 0.3f, 0.25f};
    engine::Color edgeColor{1, 0.9f, 0.45f, 0.5f};  ///< at the far end, brighter

protected:
    void LateUpdate() override;
};

}  // namespace app
