/*
 * Presents one item at a time and carries it from offer to unlock popup. Both public Show
 * overloads end in Offer, which stores the item and callbacks, sets up the buttons and unlocks the
 * item. A claim reaches Open directly for the first gift, or through ChoiceAfterAdvert later; Open
 * then hands the item or its tile to the popup. The `isFirstTimeOpenGift` record decides both the
 * look and the claim path.
 */
#include "game/ui/panels/RewardPanel.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/routine/Waits.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/DataManager.h"
#include "game/feedback/SoundController.h"
#include "game/play/GameplayController.h"
#include "game/services/AdsController.h"
#include "game/services/Ultils.h"
#include "game/ui/ItemIcon.h"
#include "game/ui/ItemUI.h"
#include "game/ui/UIController.h"
#include "game/ui/panels/UnlockItemPopup.h"

namespace game {
namespace {

/// Real seconds before the decline button pops in.
constexpr float NO_THANKS_DELAY = 2.0f;
/// Real seconds between a granted claim and the box opening.
constexpr float OPEN_DELAY = 0.2f;

}  // namespace

void RewardPanel::Awake() {
    BasePanel::Awake();
    // The claim taps only once it is granted.
    BindChoice(
        "claimBtn", claimBtn, [this] { OnBtnClaimClicked(); }, ButtonSound::Silent);
    BindChoice("noThanksBtn", noThanksBtn, [this] { OnBtnNoThanksClicked(); });
    Bind("rewardIcon", rewardIcon);
    Bind("nameTxt", nameTxt);
    Bind("title", title);
}

void RewardPanel::Show(const ItemData& itemData, std::function<void()> callBack, std::function<void()> onDecline) {
    // Forgets the tile of an earlier offer; otherwise Open would hand that old tile to the popup
    // instead of this item.
    tile.Reset();
    Offer(itemData, std::move(callBack), std::move(onDecline));
}

void RewardPanel::Show(ItemUI* itemUI, std::function<void()> callBack) {
    if (!itemUI) return;
    // A tile's offer has no decline callback, so declining it just closes the panel.
    Offer(itemUI->data, std::move(callBack), {});
    tile = itemUI;
}

void RewardPanel::Offer(const ItemData& itemData, std::function<void()> callBack, std::function<void()> onDecline) {
    BasePanel::Show();
    item = itemData;
    onClaimed = std::move(callBack);
    onDeclined = std::move(onDecline);
    DataManager* data = DataManager::Instance();
    // The first gift is free, so the advert mark and headline are hidden and no decline button is
    // scheduled.
    const bool firstGift = data->Record().isFirstTimeOpenGift;
    if (engine::Button* decline = noThanksBtn.Get()) decline->gameObject()->SetActive(false);
    if (engine::Button* claim = claimBtn.Get()) {
        // Open disabled the button on the previous claim, so each offer has to enable it again.
        claim->SetInteractable(true);
        engine::GameObject* object = claim->gameObject();
        // The advert mark is found by position, so it must stay the last child. The count check
        // avoids asking for child -1.
        if (object->childCount() > 0) object->GetChild(object->childCount() - 1)->SetActive(!firstGift);
    }
    ShowItemIcon(rewardIcon.Get(), item.name);
    if (engine::Text* name = nameTxt.Get()) name->text = item.displayname;
    if (engine::GameObject* headline = title.Get()) headline->SetActive(!firstGift);
    // Stops the timer of an earlier offer, which could otherwise bring in the decline button too
    // early, or during a first gift.
    StopAllRoutines();
    if (!firstGift) StartRoutine(ShowNoThanksLater());
    data->UnlockItem(item);
}

engine::Routine RewardPanel::ShowNoThanksLater() {
    co_await engine::WaitForSecondsRealtime{NO_THANKS_DELAY};
    if (engine::Button* decline = noThanksBtn.Get()) Ultils::ScaleShowFx(decline->transform());
}

engine::Button* RewardPanel::BackButton() const { return noThanksBtn.Get(); }

void RewardPanel::OnBtnClaimClicked() {
    DataManager* data = DataManager::Instance();
    if (data->Record().isFirstTimeOpenGift) {
        // The free gift is used up before opening, and the advert is bypassed.
        data->UseFreeGift();
        return Open();
    }
    ChoiceAfterAdvert([this] { Open(); });
}

void RewardPanel::OnBtnNoThanksClicked() {
    Hide();
    // Called after the panel is hidden; an empty callback is allowed.
    if (onDeclined) onDeclined();
}

void RewardPanel::Open() {
    // Blocks a second claim during the delay before the popup opens.
    if (engine::Button* claim = claimBtn.Get()) claim->SetInteractable(false);
    // The level's gift is collected with the claim, so a replay never offers it again.
    GameplayController* run = GameplayController::Instance();
    // Only an offer made without a tile can be the level's gift, and its id must match the one the
    // run holds. An id of 0 means the run holds none.
    if (!tile && run->haveGiftItem.id != 0 && run->haveGiftItem.id == item.id) {
        DataManager::Instance()->AddLevelCollectedGift(run->curLevelData);
    }
    // Real time: the claim may come during a freeze.
    engine::Tweens::DelayedCall(
        OPEN_DELAY,
        [this, opened = item, fromTile = tile, then = onClaimed] {
            SoundController::Instance()->PlayOneShotClipByName(SoundController::UNLOCK_CASE);
            if (UnlockItemPopup* popup = UIController::Instance()->unlockItemPopup.Get()) {
                // The tile takes precedence, so the popup can work through it; otherwise the bare
                // item is passed.
                if (fromTile) popup->Show(fromTile.Get(), then);
                else popup->Show(opened, then);
            }
            Hide();
        },
        true)
        .SetLink(this);
}

}  // namespace game
