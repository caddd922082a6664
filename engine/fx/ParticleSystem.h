#pragma once

#include "engine/fx/ParticleSystemBase.h"

namespace engine {

/// A particle effect in the world: positions and sizes in world units, drawn by the
/// world renderer among sprites.
class ParticleSystem final : public ParticleSystemBase {};

}  // namespace engine
