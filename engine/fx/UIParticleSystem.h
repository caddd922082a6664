#pragma once

#include "engine/fx/ParticleSystemBase.h"

namespace engine {

/// A particle effect on a canvas: positions and sizes in canvas units (the 1080x1920
/// reference), drawn in its element's place among siblings by the UIParticleRenderer on its
/// object, which it adds when it wakes if there is none. Effects of panels that run while the
/// game is paused set `useUnscaledTime`.
class UIParticleSystem final : public ParticleSystemBase {
protected:
    void Awake() override;
};

}  // namespace engine
