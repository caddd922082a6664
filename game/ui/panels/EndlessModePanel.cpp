/*
 * Runs the endless mode's start card, which is left in one of two ways. Starting a run closes only
 * the card, through BasePanel::Hide, while going back uses this class's Hide, which also restores
 * the home screen, top bar and tabs.
 */
#include "game/ui/panels/EndlessModePanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/DataManager.h"
#include "game/ui/UIController.h"
#include "game/ui/panels/HomeScreenPanel.h"
#include "game/ui/panels/HomeTabGroup.h"
#include "game/ui/panels/TopbarPanel.h"

namespace game {
void EndlessModePanel::Awake() {
    BasePanel::Awake();
    BindButton("startBtn", startBtn, [this] { OnStartBtnClicked(); });
    BindButton("backBtn", backBtn, [this] { Hide(); });
    Bind("claimRewardPoint", claimRewardPoint);
    if (engine::Text* label = claimRewardPoint.Get())
        label->text = std::to_string(DataManager::Instance()->GetGiftPointEndlessMode());
}

void EndlessModePanel::OnStartBtnClicked() {
    // When StartRun refuses, the card stays open and can be tapped again.
    if (!UIController::Instance()->StartRun(GameplayMode::Endless, "hide")) return;
    // Not Hide: the home screen stays closed.
    BasePanel::Hide();
}

void EndlessModePanel::Hide() {
    // Without this check, a Hide on a closed card would bring up the home screen and switch the
    // top bar to normal mode.
    if (!IsShowing()) return;
    BasePanel::Hide();
    UIController* ui = UIController::Instance();
    if (HomeScreenPanel* home = ui->homeScreenPanel.Get()) home->Show();
    if (TopbarPanel* topbar = ui->topbarPanel.Get()) topbar->ActiveUIMode(GameplayMode::Normal);
    if (HomeTabGroup* tabs = ui->homeTabGroup.Get()) tabs->gameObject()->SetActive(true);
}

engine::Button* EndlessModePanel::BackButton() const { return backBtn.Get(); }

}  // namespace game
