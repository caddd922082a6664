#include "game/ui/panels/TutPanel.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/play/Enermy.h"
#include "game/play/GameplayController.h"
#include "game/play/PlayerController.h"
#include "game/play/SoundController.h"
#include "game/ui/UIController.h"
#include "game/ui/panels/GameplayBtnPanel.h"

namespace game {

void TutPanel::Awake() {
    BasePanel::Awake();
    Bind("hand", anim);
    Bind("hideTip", hideTip);
    Bind("jumpTip", jumpTip);
}

void TutPanel::Show(game::TutType tutType) {
    BasePanel::Show();
    type = tutType;
    GameplayController* run = GameplayController::Instance();
    if (Enermy* enermy = run->enermy.Get()) {
        enermy->SetTimeScaleAnim(0);
        enermy->PauseAudioSource();
    }
    if (PlayerController* cat = run->playerController.Get()) {
        cat->SetTimeScaleAnim(0);
        if (engine::AudioSource* source = cat->audioSource.Get()) source->Pause();
    }
    SoundController::Instance()->PauseBGM();
    const bool jump = type == game::TutType::Jump;
    if (engine::GameObject* tip = hideTip.Get()) tip->SetActive(!jump);
    if (engine::GameObject* tip = jumpTip.Get()) tip->SetActive(jump);
    engine::SkeletonGraphic* hand = anim.Get();
    if (!hand) return;
    if (GameplayBtnPanel* hints = UIController::Instance()->gameplayBtnPanel.Get()) {
        engine::Vec3 at = jump ? hints->GetJumpBtnPos() : hints->GetHideBtnPos();
        hand->transform()->SetPosition({at.x, at.y, 0});
    }
    hand->state().SetAnimation(0, jump ? "click" : "hold", false);
}

void TutPanel::Hide() {
    BasePanel::Hide();
    GameplayController* run = GameplayController::Instance();
    if (Enermy* enermy = run->enermy.Get()) {
        enermy->SetTimeScaleAnim(1);
        enermy->ResumAudioSource();
    }
    if (PlayerController* cat = run->playerController.Get()) cat->SetTimeScaleAnim(1);
}

}  // namespace game
