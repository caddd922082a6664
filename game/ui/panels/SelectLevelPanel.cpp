/*
 * Fills the level grid for one region's table and scrolls it to the player's progress. Show reuses
 * the buttons in `levelBtnList`, adds those lacking, hides the surplus, then sets the region's
 * name and flag. The scroll runs last, as a delayed routine, using row numbers worked out from the
 * level counts.
 */
#include "game/ui/panels/SelectLevelPanel.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/routine/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/DataManager.h"
#include "game/play/GameplayController.h"
#include "game/ui/LevelBtn.h"
#include "game/ui/RowList.h"

namespace game {
namespace {

// True when at least one placement in the level has this id; used for both the gift box and the
// entry portal.
bool HasMilestone(Level& level, std::int32_t id) {
    const std::vector<Milestone>& placements = level.Milestone();
    return std::any_of(placements.begin(), placements.end(), [id](const Milestone& m) { return m.id == id; });
}

// Division rounded up, so a part-filled last row counts. With 5 levels per row, 11 levels would
// give (11 + 4) / 5 = 3 rows, and 0 levels give 0.
int RowsFor(std::int32_t levels) { return (levels + SelectLevelPanel::LEVELS_PER_ROW - 1) / SelectLevelPanel::LEVELS_PER_ROW; }

}  // namespace

void SelectLevelPanel::Awake() {
    BasePanel::Awake();
    Bind("levelBtnParent", levelBtnParent);
    Bind("levelBtnPrefab", levelBtnPrefab);
    Bind("flag", flag);
    Bind("regionName", regionName);
    BindButton("backBtn", backBtn, [this] { Hide(); });
}

// Leaves the row before the highest unlocked one in view at the top. Progress in the first or
// second row gives 0, the third row gives 1, the fourth gives 2.
int SelectLevelPanel::ScrollRow(std::int32_t highestUnlocked) { return std::max(0, RowsFor(highestUnlocked) - 2); }

void SelectLevelPanel::Show(LevelTable& levels) {
    BasePanel::Show();
    DataManager* data = DataManager::Instance();
    const std::int32_t count = static_cast<std::int32_t>(levels.Count());
    // An empty table has no first level, and `begin()` is dereferenced below.
    if (count == 0) return;
    engine::GameObject* prefab = levelBtnPrefab.Get();
    std::int32_t i = 0;
    // The first level's region stands for the whole table: it picks the name, the flag and the
    // unlock progress.
    MapRegion region = levels.begin()->map;
    for (Level& level : levels) {
        // Buttons are made only when the list is too short. After a region of 20 levels, one of 12
        // makes none and one of 25 makes 5.
        if (i >= static_cast<std::int32_t>(levelBtnList.size()) && prefab && levelBtnParent) {
            engine::GameObject& copy = AddRow(*prefab, *levelBtnParent, "levelBtn" + std::to_string(i + 1));
            levelBtnList.push_back(copy.GetComponent<LevelBtn>());
        }
        if (i < static_cast<std::int32_t>(levelBtnList.size())) {
            if (LevelBtn* button = levelBtnList[i].Get()) {
                button->gameObject()->SetActive(true);
                // A gift is marked only while it is still to be had: the level has a gift box and
                // the record doesn't list it as collected.
                const bool haveGift = HasMilestone(level, GameplayController::GIFT_BOX_ID) && !data->HasLevelCollectedGift(level);
                button->SetData(level.level, level.map, i + 1, HasMilestone(level, GameplayController::ENTRY_PORTAL_ID), haveGift);
            }
        }
        ++i;
    }
    // Hides buttons left from a longer region; they stay in the list for reuse, and the loop above
    // activates them again when needed.
    for (size_t extra = static_cast<size_t>(count); extra < levelBtnList.size(); ++extra) {
        if (LevelBtn* button = levelBtnList[extra].Get()) button->gameObject()->SetActive(false);
    }
    const std::string name(MapRegionName(region));
    if (engine::Text* label = regionName.Get()) label->text = name;
    if (auto found = data->flags.find(name); found != data->flags.end() && flag) flag->SetSprite(found->second);
    // A scroll still waiting from an earlier opening would move this grid to the other region's
    // row.
    StopAllRoutines();
    StartRoutine(ScrollToRow(ScrollRow(data->GetCurLevelUnlock(region)), RowsFor(count)));
}

engine::Routine SelectLevelPanel::ScrollToRow(int curRow, int totalRow) {
    co_await engine::WaitForSecondsRealtime{SCROLL_DELAY};
    if (!levelBtnParent || totalRow <= 0) co_return;
    // Read after the wait, so it is the height at the time of scrolling, not when the buttons were
    // added.
    const float height = levelBtnParent->rect().height;
    // Moves the content by the share of its height above the row: row 3 of 10 in a height of 2000
    // gives 600. The horizontal position is kept.
    levelBtnParent->anchoredPosition = {levelBtnParent->anchoredPosition.x, curRow * height / totalRow};
}

}  // namespace game
