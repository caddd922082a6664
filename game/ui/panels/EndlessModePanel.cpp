/*
 * Starts an endless run from a card or leads back to the home screen. The two ways out differ:
 * starting closes the card through the base class, while backing out uses the overridden Hide,
 * which also restores the home screen, top bar and tabs.
 */
#include "game/ui/panels/EndlessModePanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/DataManager.h"
#include "game/play/Enermy.h"
#include "game/play/GameplayController.h"
#include "game/play/StreetLayout.h"
#include "game/services/Ultils.h"
#include "game/ui/UIController.h"
#include "game/ui/panels/GameplayBtnPanel.h"
#include "game/ui/panels/HomeScreenPanel.h"
#include "game/ui/panels/HomeTabGroup.h"
#include "game/ui/panels/TopbarPanel.h"

namespace game {
namespace {

/// Seconds the camera takes to settle at the run's height.
constexpr float CAMERA_MOVE_TIME = 0.5f;

}  // namespace

void EndlessModePanel::Awake() {
    BasePanel::Awake();
    BindButton("startBtn", startBtn, [this] { OnStartBtnClicked(); });
    BindButton("backBtn", backBtn, [this] { Hide(); });
    Bind("claimRewardPoint", claimRewardPoint);
    if (engine::Text* label = claimRewardPoint.Get())
        label->text = std::to_string(DataManager::Instance()->GetGiftPointEndlessMode());
}

void EndlessModePanel::OnStartBtnClicked() {
    GameplayController* run = GameplayController::Instance();
    // A refused start returns before anything is touched, so the card stays open and the camera
    // and enemy keep their state.
    if (!run->StartRun(GameplayMode::Endless)) return;
    if (Enermy* enermy = run->enermy.Get()) enermy->SetAnimation("hide", false);
    // The base version is named on purpose: this class's own Hide would bring the home screen and
    // tabs back over the run that has just begun.
    BasePanel::Hide();
    if (GameplayBtnPanel* buttons = UIController::Instance()->gameplayBtnPanel.Get()) buttons->Show();
    // The run is framed with the camera at the street's run height.
    if (engine::Camera* camera = Ultils::MainCam()) {
        engine::Tweens::MoveY(camera->transform(), StreetLayout::CAMERA_Y, CAMERA_MOVE_TIME);
    }
}

void EndlessModePanel::Hide() {
    // Hiding an already closed card must not restore the home screen, for instance during a run.
    if (!IsShowing()) return;
    BasePanel::Hide();
    UIController* ui = UIController::Instance();
    if (HomeScreenPanel* home = ui->homeScreenPanel.Get()) home->Show();
    if (TopbarPanel* topbar = ui->topbarPanel.Get()) topbar->ActiveUIMode(GameplayMode::Normal);
    if (HomeTabGroup* tabs = ui->homeTabGroup.Get()) tabs->gameObject()->SetActive(true);
}

engine::Button* EndlessModePanel::BackButton() const { return backBtn.Get(); }

}  // namespace game
