/*
 * Fills one cell of the level grid and answers its tap. Awake finds the button and child parts, so
 * it has to run before SetData, which chooses the badge and whether the button takes taps from the
 * highest unlocked level of the region. SetData also stores the level and map that a later tap
 * looks up.
 */
#include "game/ui/LevelBtn.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/DataManager.h"
#include "game/foundation/RequiredChild.h"
#include "game/play/GameplayController.h"
#include "game/ui/ButtonTap.h"
#include "game/ui/UIController.h"
#include "game/ui/panels/HomeTabGroup.h"
#include "game/ui/panels/TopbarPanel.h"

namespace game {

void LevelBtn::VisitFields(engine::FieldVisitor& v) {
    v.Field("doneImg", doneImg);
    v.Field("currentImg", currentImg);
    v.Field("lockedImg", lockedImg);
}

void LevelBtn::Awake() {
    btn = gameObject()->GetComponent<engine::Button>();
    BindRequired(*gameObject(), "levelTxt", levelTxt);
    BindRequired(*gameObject(), "portalIcon", portalIcon);
    BindRequired(*gameObject(), "giftIcon", giftIcon);
}

void LevelBtn::SetData(std::int32_t newLevel, MapRegion newMap, std::int32_t index, bool havePortal, bool haveGift) {
    level = newLevel;
    map = newMap;
    if (engine::GameObject* icon = portalIcon.Get()) icon->SetActive(havePortal);
    if (engine::GameObject* icon = giftIcon.Get()) icon->SetActive(haveGift);
    if (engine::Text* label = levelTxt.Get()) label->text = std::to_string(index);
    const std::int32_t highest = DataManager::Instance()->GetCurLevelUnlock(map);
    engine::Button* button = btn.Get();
    if (!button) return;
    button->SetInteractable(highest >= level);
    if (auto* badge = gameObject()->GetComponent<engine::Image>()) {
        // With 5 as the highest unlocked level, 4 gets the done badge, 5 the current one and 6 the
        // locked one.
        badge->SetSprite(level > highest ? lockedImg : level == highest ? currentImg : doneImg);
    }
    // A cell may be filled again, so the earlier listener goes first; otherwise handlers would
    // pile up on one tap.
    button->onClick.RemoveAllListeners();
    ListenTap(*button, [this] { OnBtnLevelClicked(); });
}

void LevelBtn::OnBtnLevelClicked() {
    DataManager* data = DataManager::Instance();
    // A level that is not found builds no map, yet the top bar and tab still change.
    if (Level* chosen = data->GetLevel(level, map)) GameplayController::Instance()->GenerateMap(*chosen);
    UIController* ui = UIController::Instance();
    if (TopbarPanel* topbar = ui->topbarPanel.Get()) topbar->OnLevelChange();
    if (HomeTabGroup* tabs = ui->homeTabGroup.Get()) tabs->SelectTab(HomeTabType::Gameplay);
}

}  // namespace game
