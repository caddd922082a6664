/*
 * Records a won level, plays its result and then lets the player claim the gold. Show applies the
 * win first, because the completed-level count read by the later steps has to include this level.
 * The ShowResult routine then runs badge, item progress and offers in that order, and brings up
 * the claim buttons last. Both buttons end in Claim, which settles the win and leaves for the home
 * screen.
 */
#include "game/ui/panels/WinPanel.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/routine/Waits.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/DataManager.h"
#include "game/feedback/SoundController.h"
#include "game/play/GameplayController.h"
#include "game/services/AdsController.h"
#include "game/services/Ultils.h"
#include "game/ui/BarFill.h"
#include "game/ui/ItemIcon.h"
#include "game/ui/ResultFlows.h"
#include "game/ui/UIController.h"
#include "game/ui/panels/RewardPanel.h"

namespace game {
namespace {

// The scale effects are started, not awaited, so these waits keep the badge clear of what follows:
// 2 s in all before the progress bar or an offer.
constexpr float BADGE_SHOW_TIME = 1.5f;
constexpr float BADGE_HIDE_TIME = 0.5f;

/// The label inside a claim button.
void SetButtonText(engine::Button* button, std::int32_t value) {
    if (!button) return;
    if (engine::Text* label = button->gameObject()->GetComponentInChildren<engine::Text>(true)) {
        label->text = std::to_string(value);
    }
}

void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void WinPanel::VisitFields(engine::FieldVisitor& v) {
    BasePanel::VisitFields(v);
    v.Field("multiAdsBonus", multiAdsBonus);
}

void WinPanel::Awake() {
    BasePanel::Awake();
    BindChoice(
        "claimBtn", claimBtn, [this] { OnBtnClaimClicked(); }, ButtonSound::Silent);
    BindChoice(
        "claimBonusBtn", claimBonusBtn, [this] { OnBtnClaimBonusBtnClicked(); }, ButtonSound::Silent);
    Bind("processGo", processGo);
    Bind("processBar", processBar);
    Bind("processPercentTxt", processPercentTxt);
    Bind("iconImg", iconImg);
    Bind("compteleIcon", compteleIcon);
}

void WinPanel::Show() {
    BasePanel::Show();
    SoundController::Instance()->PlayOneShotClipByName(SoundController::CELEBREATE);
    const DataModel::LevelWin win = DataManager::Instance()->WinLevel(GameplayController::Instance()->curLevelData);
    goldAmount = win.gold;
    SetButtonText(claimBtn.Get(), goldAmount);
    // The same product is paid on a bonus claim, so label and payment agree: 50 gold times 3 reads
    // 150.
    SetButtonText(claimBonusBtn.Get(), goldAmount * multiAdsBonus);
    StartRoutine(ShowResult(win.isNewLevel));
}

engine::Routine WinPanel::ShowResult(bool isNewLv) {
    // Hidden until the sequence ends, since a tap halfway would claim and leave before the offers
    // are made.
    if (claimBonusBtn) claimBonusBtn->gameObject()->SetActive(false);
    if (claimBtn) claimBtn->gameObject()->SetActive(false);
    SetActive(processGo.Get(), false);
    if (engine::GameObject* badge = compteleIcon.Get()) Ultils::ScaleShowFx(badge->transform());
    co_await engine::WaitForSeconds{BADGE_SHOW_TIME};
    if (engine::GameObject* badge = compteleIcon.Get()) Ultils::ScaleHideFx(badge->transform());
    co_await engine::WaitForSeconds{BADGE_HIDE_TIME};

    DataManager* data = DataManager::Instance();
    const ItemData* item = data->GetCurItemLevel();
    if (isNewLv && item) {
        // Copied before the routine suspends, so the steps after the wait don't depend on the
        // manager's pointer still being good.
        const ItemData shown = *item;
        co_await StartRoutine(FillProgress(shown));
        // The item is handed over on the level that brings the count to its goal. With a count of
        // 8, level 7 only moves the bar and level 8 offers the item.
        if (shown.count == data->LevelHasCompeted()) {
            // Done before the offer opens, so the progress restarts whatever the player answers.
            data->RestartLevelItemProgress(shown);
            // The gift box found on the way is offered next, whether the item is taken or not.
            auto giftNext = [self = engine::Ref<WinPanel>(this)] {
                if (WinPanel* panel = self.Get()) panel->ShowGiftItem();
            };
            // Without a reward panel the gift could not be shown either, so no other branch is
            // needed.
            if (RewardPanel* reward = UIController::Instance()->rewardPanel.Get()) reward->Show(shown, giftNext, giftNext);
        } else {
            ShowGiftItem();
        }
    } else {
        ShowGiftItem();
    }
    // The offers are not awaited: the routine goes on to here and to the buttons while a reward
    // panel may still be open.
    AdsController::Instance()->ShowInterstitial();
    // The first level's bonus needs no advert, so it goes without the advert mark and alone.
    const bool firstLevel = data->LevelHasCompeted() <= 1;
    if (engine::Button* bonus = claimBonusBtn.Get()) {
        engine::GameObject* object = bonus->gameObject();
        // The advert mark is found by its position as the last child, so a child added after it in
        // the layout would be hidden instead. The count check avoids an index of -1.
        if (firstLevel && object->childCount() > 0) object->GetChild(object->childCount() - 1)->SetActive(false);
        Ultils::ScaleShowFx(bonus->transform());
    }
    if (engine::Button* claim = claimBtn.Get(); claim && !firstLevel) Ultils::ScaleShowFx(claim->transform());
}

void WinPanel::ShowGiftItem() {
    GameplayController* run = GameplayController::Instance();
    // An id of 0 means the run found no gift box.
    if (run->haveGiftItem.id == 0 || DataManager::Instance()->HasLevelCollectedGift(run->curLevelData)) return;
    if (RewardPanel* reward = UIController::Instance()->rewardPanel.Get()) reward->Show(run->haveGiftItem, nullptr);
}

engine::Routine WinPanel::FillProgress(ItemData item) {
    DataManager* data = DataManager::Instance();
    SetActive(processGo.Get(), true);
    ShowItemIcon(iconImg.Get(), item.name);
    const std::int32_t completed = data->LevelHasCompeted();
    const std::int32_t skin = data->Record().curLevelSkin;
    // The bar moves by one level.
    const float newValue = static_cast<float>(completed - skin);
    const BarFill fill = StartBarFill(newValue - 1, newValue, static_cast<float>(item.count - skin));
    if (engine::Text* percent = processPercentTxt.Get()) {
        percent->text = std::to_string(completed) + "/" + std::to_string(item.count);
    }
    for (float elapsed = 0; elapsed < FILL_TIME; elapsed += engine::Time::deltaTime()) {
        co_await engine::WaitForEndOfFrame{};
        if (engine::Image* bar = processBar.Get()) bar->fillAmount = fill.At(elapsed);
    }
}

void WinPanel::OnBtnClaimClicked() { Claim(goldAmount, claimBtn.Get()); }

void WinPanel::OnBtnClaimBonusBtnClicked() {
    // This has to stay the same test as firstLevel in ShowResult, which hides the advert mark;
    // otherwise the button would promise one thing and do another.
    if (DataManager::Instance()->LevelHasCompeted() <= 1) return Claim(goldAmount * multiAdsBonus, claimBonusBtn.Get());
    ChoiceAfterAdvert([this] { Claim(goldAmount * multiAdsBonus, claimBonusBtn.Get()); });
}

void WinPanel::Claim(std::int32_t gold, engine::Button* from) {
    // Settled before the flow home begins, for the plain and the bonus claim alike.
    DataManager::Instance()->SettleWin();
    ClaimThenHome(*this, gold, from, {claimBtn.Get(), claimBonusBtn.Get()});
}

}  // namespace game
