#pragma once

#include "engine/fx/ParticleSystemBase.h"

namespace engine {

/// A particle effect in the world: positions and sizes in world units, drawn among sprites
/// by the ParticleRenderer on its object, which it adds when it wakes if there is none.
class ParticleSystem final : public ParticleSystemBase {
protected:
    void Awake() override;
};

}  // namespace engine
