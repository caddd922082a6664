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
#include "game/ui/panels/AchievementPanel.h"
#include "game/ui/panels/DailyRewardPopup.h"
#include "game/ui/panels/GameplayBtnPanel.h"
#include "game/ui/panels/QuitPopup.h"
#include "game/ui/panels/SettingPopup.h"

namespace game {
namespace {

/// Seconds the camera takes to settle at the run's height.
constexpr float CAMERA_MOVE_TIME = 0.5f;

}  // namespace

void HomeScreenPanel::Awake() {
    BasePanel::Awake();
    BindButton("startBtn", startBtn, [this] { OnBtnStartClicked(); });
    BindButton("dailyRewardBtn", dailyRewardBtn, [this] { OnBtnDailyRewardClicked(); });
    BindButton("achievementBtn", achievementBtn, [this] { OnBtnAchivementClicked(); });
    BindButton("settingBtn", settingBtn, [this] { OnBtnSettingClicked(); });
    Bind("dailyNotifiIcon", dailyNotifiIcon);
    Bind("achievementNotifiIcon", achievementNotifiIcon);
}

void HomeScreenPanel::Start() { DataManager::Instance()->UpdateDailyRewardItem(); }

void HomeScreenPanel::Update() {
    DataManager* data = DataManager::Instance();
    if (data->CountLoginDay()) data->UpdateDailyRewardItem();
}

void HomeScreenPanel::Show() {
    BasePanel::Show();
    SetNotifiDailyBtn();
    CheckNotifiAchievement();
}

void HomeScreenPanel::SetNotifiDailyBtn() {
    if (engine::GameObject* badge = dailyNotifiIcon.Get()) badge->SetActive(DataManager::Instance()->IsDailyRewardWaiting());
}

void HomeScreenPanel::CheckNotifiAchievement() {
    if (engine::GameObject* badge = achievementNotifiIcon.Get()) {
        badge->SetActive(DataManager::Instance()->IsAchievementWaiting());
    }
}

void HomeScreenPanel::OnBtnDailyRewardClicked() {
    if (DailyRewardPopup* popup = UIController::Instance()->dailyRewardPopup.Get()) popup->ForceShow();
}

void HomeScreenPanel::OnBtnAchivementClicked() {
    if (BasePanel* panel = UIController::Instance()->achievementPanel.Get()) panel->ForceShow();
}

void HomeScreenPanel::OnBtnSettingClicked() {
    if (BasePanel* panel = UIController::Instance()->settingPopup.Get()) panel->ForceShow();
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
