#include "game/ui/panels/EndlessModePanel.h"

#include "engine/core/GameObject.h"
#include "game/data/ContentEnums.h"
#include "game/ui/UIController.h"
#include "game/ui/panels/HomeScreenPanel.h"
#include "game/ui/panels/HomeTabGroup.h"
#include "game/ui/panels/TopbarPanel.h"

namespace game {

void EndlessModePanel::Hide() {
    if (!IsShowing()) return;
    FramedPanel::Hide();
    UIController* ui = UIController::Instance();
    if (TopbarPanel* topbar = ui->topbarPanel.Get()) topbar->ActiveUIMode(GameplayMode::Normal);
    if (HomeTabGroup* tabs = ui->homeTabGroup.Get()) tabs->gameObject()->SetActive(true);
    if (HomeScreenPanel* home = ui->homeScreenPanel.Get()) home->Show();
}

}  // namespace game
