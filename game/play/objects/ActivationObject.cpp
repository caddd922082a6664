/*
 * A switch that uses its cover's collider as its state: disabled means ready, enabled means
 * pressed. The trigger callback presses it through `OnAction`, which turns the collider on,
 * changes the button's picture and starts the fall; `OnEnable` undoes all three for the next
 * placement. `Awake` gathers the parts beforehand, and each is optional except the collider,
 * without which the switch cannot be pressed.
 */
#include "game/play/objects/ActivationObject.h"

#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/tween/Tweens.h"
#include "game/feedback/SoundController.h"
#include "game/feedback/Vibration.h"
#include "game/play/PlayerController.h"

namespace game {
namespace {

/// From the press until the cover is heard landing, real seconds.
constexpr float LANDING_TIME = 0.2f;

}  // namespace

void ActivationObject::VisitFields(engine::FieldVisitor& v) {
    Object::VisitFields(v);
    v.Field("btnClickedIcon", btnClickedIcon);
}

void ActivationObject::Awake() {
    std::vector<engine::Collider2D*> colliders;
    gameObject()->GetComponentsInChildren(colliders, true);
    // Relies on the order of colliders in the template: index 0 is the trigger, index 1 the cover.
    // With fewer than two, `col` stays null and presses are ignored.
    if (colliders.size() >= 2) col = colliders[1];
    anim = gameObject()->GetComponentInChildren<engine::SkeletonAnimation>(true);
    btnImg = gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true);
    // Remembered before a press can swap the sprite, so `OnEnable` has the resting look to go back
    // to.
    if (engine::SpriteRenderer* button = btnImg.Get()) baseImg = button->spriteName();
    audioSource = gameObject()->GetComponentInChildren<engine::AudioSource>(true);
    if (engine::Collider2D* cover = col.Get()) cover->SetEnabled(false);
    if (engine::SkeletonAnimation* a = anim.Get(); a && a->Initialize()) {
        // Added here and not in `OnEnable`, which would add one more listener, and one more
        // vibration, at each reuse.
        a->state().onEvent.AddListener([](engine::TrackEntry&, const engine::AnimationEvent& e) {
            if (e.name == "on_ground") Vibration::Vibrate(Vibration::DROP_MS);
        });
    }
}

void ActivationObject::OnEnable() {
    if (engine::SkeletonAnimation* a = anim.Get(); a && a->valid()) {
        // Tracks go before the pose is reset; a leftover "fall" would otherwise go on posing the
        // skeleton.
        a->state().ClearTracks();
        a->skeleton().SetToSetupPose();
    }
    if (engine::Collider2D* cover = col.Get()) {
        cover->SetEnabled(false);
        if (engine::SpriteRenderer* button = btnImg.Get()) button->SetSprite(std::string_view(baseImg));
    }
}

// Checked for as long as the cat overlaps the trigger, not just on entry: a cat that runs in and
// stops a moment later still presses it.
void ActivationObject::OnTriggerStay2D(engine::Collider2D& other) {
    engine::Collider2D* cover = col.Get();
    if (!cover || cover->enabled()) return;
    PlayerController* cat = PlayerOf(other);
    if (cat && !cat->isMoving) OnAction();
}

void ActivationObject::OnAction() {
    engine::Collider2D* cover = col.Get();
    // Repeated from the trigger callback because `OnAction` is public and can be called directly;
    // a second press would replay the sounds and the fall.
    if (!cover || cover->enabled()) return;
    SoundController* sound = SoundController::Instance();
    sound->PlayObjectSound(audioSource.Get(), SoundController::CLICK_OBJECT_BTN, false);
    // The cover counts from the press itself, 0.2 s before its landing is heard.
    cover->SetEnabled(true);
    if (engine::SpriteRenderer* button = btnImg.Get()) button->SetSprite(std::string_view(btnClickedIcon));
    if (engine::SkeletonAnimation* a = anim.Get(); a && a->valid()) a->state().SetAnimation(0, "fall", false);
    engine::Ref<engine::AudioSource> source = audioSource;
    // The sound source is captured as a `Ref`, and the link to this object drops the call if the
    // switch is destroyed first.
    engine::Tweens::DelayedCall(
        LANDING_TIME,
        [source] {
            SoundController::Instance()->PlayObjectSound(source.Get(), SoundController::DROP_BIN, false);
        },
        true)
        .SetLink(this);
}

}  // namespace game
