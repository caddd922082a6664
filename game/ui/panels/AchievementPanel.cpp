/*
 * Builds a row per achievement the first time the panel opens and updates those same rows
 * afterwards. Hide, which the back button also goes through, has the home screen check its
 * achievement badge again.
 */
#include "game/ui/panels/AchievementPanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/data/DataManager.h"
#include "game/ui/RowList.h"
#include "game/ui/UIController.h"
#include "game/ui/panels/HomeScreenPanel.h"
#include "game/ui/prefab/AchievementUI.h"

namespace game {

void AchievementPanel::Awake() {
    BasePanel::Awake();
    Bind("achievementPrefab", achievementPrefab);
    Bind("achievementTrf", achievementTrf);
    BindButton("backBtn", backBtn, [this] { Hide(); });
}

engine::Button* AchievementPanel::BackButton() const {
    return backBtn.Get();
}

void AchievementPanel::Show() {
    BasePanel::Show();
    if (!isFirstTimeInit) {
        // An achievement added to the catalogue after the first build gets no row here, since this
        // path only updates.
        for (auto& row : achievementList) {
            if (AchievementUI* shown = row.Get()) shown->UpdateData();
        }
        return;
    }
    AchievementUI* prefab = achievementPrefab.Get();
    // Leaving here keeps isFirstTimeInit true, so the next opening tries again. No row has been
    // added yet, so that retry cannot double one.
    if (!prefab || !achievementTrf) return;
    for (const AchievementData& achievement : DataManager::Instance()->achievements) {
        AchievementUI& row = AddRow(*prefab, *achievementTrf, "achievement" + std::to_string(achievement.id));
        row.SetData(achievement);
        achievementList.emplace_back(&row);
    }
    isFirstTimeInit = false;
}

void AchievementPanel::Hide() {
    BasePanel::Hide();
    if (HomeScreenPanel* home = UIController::Instance()->homeScreenPanel.Get())
        home->CheckNotifiAchievement();
}

}  // namespace game
