#include "game/ui/panels/HomeScreenPanel.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/data/DataManager.h"
#include "game/play/Enermy.h"
#include "game/play/GameplayController.h"
#include "game/play/StreetLayout.h"
#include "game/services/Ultils.h"
#include "game/ui/UIController.h"
#include "game/ui/panels/EndlessModePanel.h"
#include "game/ui/panels/GameplayBtnPanel.h"
#include "game/ui/panels/QuitPopup.h"

namespace game {
namespace {

/// Seconds the camera takes to settle at the run's height.
constexpr float CAMERA_MOVE_TIME = 0.5f;
/// Completed levels that open endless mode.
constexpr std::int32_t ENDLESS_FROM_COMPLETED = 9;
/// Real seconds after the scene starts before the endless card reopens.
constexpr float ENDLESS_REOPEN_DELAY = 0.02f;

}  // namespace

void HomeScreenPanel::Awake() {
    BasePanel::Awake();
    BindButton("startBtn", startBtn, [this] { OnBtnStartClicked(); });
    BindButton("endLessBtn", endLessBtn, [this] { OnBtnEndlessClicked(); });
}

void HomeScreenPanel::Start() {
    if (DataManager::Instance()->gameplayMode != GameplayMode::Endless) return;
    engine::Tweens::DelayedCall(
        ENDLESS_REOPEN_DELAY, [this] { OnBtnEndlessClicked(); }, true)
        .SetLink(this);
}

void HomeScreenPanel::Show() {
    BasePanel::Show();
    if (engine::Button* endless = endLessBtn.Get())
        endless->SetInteractable(DataManager::Instance()->LevelHasCompeted() >= ENDLESS_FROM_COMPLETED);
}

void HomeScreenPanel::OnBtnEndlessClicked() {
    if (EndlessModePanel* endless = UIController::Instance()->endlessModePanel.Get()) endless->Open();
}

void HomeScreenPanel::OnBtnStartClicked() {
    GameplayController* run = GameplayController::Instance();
    if (!run->StartRun()) return;
    if (Enermy* enermy = run->enermy.Get()) enermy->SetAnimation("main_down", false);
    UIController* ui = UIController::Instance();
    if (engine::GameObject* tabs = ui->homeTabGroup.Get()) tabs->SetActive(false);
    if (GameplayBtnPanel* buttons = ui->gameplayBtnPanel.Get()) buttons->Show();
    // The run is framed with the camera at the street's run height.
    if (engine::Camera* camera = Ultils::MainCam()) {
        engine::Tweens::MoveY(camera->transform(), StreetLayout::CAMERA_Y, CAMERA_MOVE_TIME);
    }
    Hide();
}

bool HomeScreenPanel::OnBack() {
    if (QuitPopup* popup = UIController::Instance()->quitPopup.Get()) popup->ForceShow();
    return true;
}

}  // namespace game
