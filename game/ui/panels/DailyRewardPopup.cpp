/*
 * Lists the daily-login items as tiles and lets a tap claim one through a rewarded advert. The
 * first Show builds the tiles and binds their taps; each Show, and each paid advert while the
 * popup exists, then redraws them from the player's record. Tiles and items are matched by index,
 * so DailyLoginItems has to keep the order it had when the tiles were built.
 */
#include "game/ui/panels/DailyRewardPopup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/data/DataManager.h"
#include "game/feedback/SoundController.h"
#include "game/services/AdsController.h"
#include "game/ui/RowList.h"
#include "game/ui/UIController.h"
#include "game/ui/panels/HomeScreenPanel.h"
#include "game/ui/prefab/DailyReward.h"

namespace game {

void DailyRewardPopup::Awake() {
    BasePanel::Awake();
    Bind("rewardPrefab", rewardPrefab);
    Bind("rewardParent", rewardParent);
    // The close button plays its own tap through Hide.
    BindButton(
        "confirmBtn", confirmBtn, [this] { Hide(); }, ButtonSound::Silent);
}

engine::Button* DailyRewardPopup::BackButton() const {
    return confirmBtn.Get();
}

void DailyRewardPopup::Show() {
    BasePanel::Show();
    if (isFirstTimeInit) BuildTiles();
    RefreshTiles();
}

void DailyRewardPopup::RefreshTiles() {
    const auto items = DataManager::Instance()->DailyLoginItems();
    // The second bound matters when the tiles could not be built: the list is then empty and
    // nothing is drawn.
    for (size_t i = 0; i < items.size() && i < dailyRewards.size(); ++i) {
        if (DailyReward* tile = dailyRewards[i].Get()) RefreshTile(*tile, *items[i]);
    }
}

void DailyRewardPopup::Hide() {
    BasePanel::Hide();
    SoundController::Instance()->PlayOneShotClipByName(SoundController::BTN_TAP);
    if (HomeScreenPanel* home = UIController::Instance()->homeScreenPanel.Get()) home->SetNotifiDailyBtn();
}

void DailyRewardPopup::BuildTiles() {
    DailyReward* prefab = rewardPrefab.Get();
    // isFirstTimeInit stays true on this return, so the next opening tries to build again.
    if (!prefab || !rewardParent) return;
    for (const ItemData* item : DataManager::Instance()->DailyLoginItems()) {
        DailyReward* tile = &AddRow(*prefab, *rewardParent, "dailyReward" + std::to_string(item->id));
        tile->SetItem(*item);
        const std::int32_t id = item->id;
        // Bound once per tile: a later opening never adds a second claim to one tap.
        if (engine::Button* button = tile->btn.Get())
            ListenClick(*button, [this, id] { OnTileClicked(id); }, ButtonSound::Silent);
        dailyRewards.emplace_back(tile);
    }
    isFirstTimeInit = false;
}

void DailyRewardPopup::RefreshTile(DailyReward& tile, const ItemData& item) {
    DataManager* data = DataManager::Instance();
    const std::int32_t days = data->Record().dayLoginCount;
    // The day count is checked before the record. For an item that needs 7 days, a count of 5
    // shows 5 of 7 and stops; from 7 on, the saved entry decides, and having none shows the item
    // as reached.
    if (days < item.count) {
        tile.ShowProgress(days, item.count);
        return;
    }
    const SaveDataItem* entry = data->FindOwned(item.id);
    if (!entry) {
        tile.ShowReached();
    } else if (entry->status == ItemStatus::HasUnlocked) {
        tile.ShowClaimable();
    } else {
        // Claimed or worn: owned for good.
        tile.ShowClaimed();
    }
}

void DailyRewardPopup::OnTileClicked(std::int32_t itemId) {
    // The advert's callback may run after this popup is gone, so it holds a Ref and not `this`.
    // The claim goes through DataManager either way; only the redraw needs the popup.
    engine::Ref<DailyRewardPopup> self(this);
    AdsController::Instance()->ShowRewarded(
        [self, itemId] {
            // The tile's click was bound Silent, so the tap sound comes here, along with the
            // claim.
            SoundController::Instance()->PlayOneShotClipByName(SoundController::BTN_TAP);
            // The advert may end after the item was claimed another way: then it stays as it is.
            DataManager::Instance()->ClaimDailyReward(itemId);
            if (DailyRewardPopup* popup = self.Get()) popup->RefreshTiles();
        },
        {});
}

}  // namespace game
