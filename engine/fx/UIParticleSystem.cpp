/*
 * Gives the canvas effect something to draw it, leaving a renderer already present untouched.
 */
#include "engine/fx/UIParticleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/fx/UIParticleRenderer.h"

namespace engine {

void UIParticleSystem::Awake() {
    if (!gameObject()->GetComponent<UIParticleRenderer>()) gameObject()->AddComponent<UIParticleRenderer>();
}

}  // namespace engine
