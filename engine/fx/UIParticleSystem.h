#pragma once

#include "engine/fx/ParticleSystemBase.h"

namespace engine {

/// A particle effect on a canvas: positions and sizes in canvas units (the 1080x1920
/// reference), drawn by the canvas renderer in its element's place among siblings.
/// Effects of panels that run while the game is paused set `useUnscaledTime`.
class UIParticleSystem final : public ParticleSystemBase {};

}  // namespace engine
