#include "game/ui/panels/TutPanel.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/play/GameplayController.h"
#include "game/ui/UIController.h"
#include "game/ui/panels/GameplayBtnPanel.h"

namespace game {
namespace {

/// The hint holds the cat and the watcher; the pet goes on as it is.
constexpr RunActors HELD = RunActors::Cat | RunActors::Watcher;
/// Canvas units from a hint's centre to where the pointer presses: at its end, beside the
/// word, which stays readable.
constexpr float HAND_FROM_CENTRE = 112;

}  // namespace

void TutPanel::Awake() {
    BasePanel::Awake();
    Bind("hand", anim);
    Bind("hideTip", hideTip);
    Bind("jumpTip", jumpTip);
}

void TutPanel::Show(game::TutType tutType) {
    BasePanel::Show();
    type = tutType;
    GameplayController::Instance()->FreezeRun(HELD, Silence::All);
    const bool jump = type == game::TutType::Jump;
    if (engine::GameObject* tip = hideTip.Get()) tip->SetActive(!jump);
    if (engine::GameObject* tip = jumpTip.Get()) tip->SetActive(jump);
    engine::SkeletonGraphic* hand = anim.Get();
    if (!hand) return;
    if (GameplayBtnPanel* hints = UIController::Instance()->gameplayBtnPanel.Get()) {
        engine::Vec3 at = jump ? hints->GetJumpBtnPos() : hints->GetHideBtnPos();
        const engine::Canvas* canvas = hand->gameObject()->GetComponentInParent<engine::Canvas>();
        // Towards the middle of the screen: the right end of the hide hint, the left end of the jump one.
        const float aside =
            (jump ? -HAND_FROM_CENTRE : HAND_FROM_CENTRE) * (canvas ? canvas->scaleFactor() : 1);
        hand->transform()->SetPosition({at.x + aside, at.y, 0});
    }
    hand->state().SetAnimation(0, jump ? "click" : "hold", false);
}

void TutPanel::Hide() {
    BasePanel::Hide();
    GameplayController::Instance()->UnfreezeRun(HELD, Silence::All);
}

}  // namespace game
