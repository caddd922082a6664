/*
 * Gives the effect something to draw it, leaving a renderer already present untouched.
 */
#include "engine/fx/ParticleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/fx/ParticleRenderer.h"

namespace engine {

void ParticleSystem::Awake() {
    if (!gameObject()->GetComponent<ParticleRenderer>()) gameObject()->AddComponent<ParticleRenderer>();
}

}  // namespace engine
