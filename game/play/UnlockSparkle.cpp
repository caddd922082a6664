/*
 * Finds an actor's sparkle and hides it, then shows it for a fixed time on request.
 */
#include "game/play/UnlockSparkle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/tween/Tweens.h"

namespace game {

engine::ParticleSystem* UnlockSparkle::Find(engine::GameObject& actor) {
    // The search includes inactive objects, so a sparkle that is already hidden is found too.
    engine::ParticleSystem* sparkle = actor.GetComponentInChildren<engine::ParticleSystem>(true);
    if (sparkle) sparkle->gameObject()->SetActive(false);
    return sparkle;
}

void UnlockSparkle::Play(engine::ParticleSystem* sparkle, const engine::EngineObject& owner) {
    if (!sparkle) return;
    sparkle->gameObject()->SetActive(true);
    sparkle->Play();
    // The delayed call holds a Ref and checks it, since the sparkle can be destroyed before the
    // time is up.
    engine::Ref<engine::ParticleSystem> shown = sparkle;
    engine::Tweens::DelayedCall(
        SHOW_TIME,
        [shown] {
            if (engine::ParticleSystem* s = shown.Get()) s->gameObject()->SetActive(false);
        },
        true)
        .SetLink(&owner);
}

}  // namespace game
