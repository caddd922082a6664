/*
 * Shows one achievement as a row with its goal, progress and reward, and handles its claim and go
 * buttons. SetData stores the achievement, and everything else works from that copy, including the
 * tap handlers bound in Awake. The state of the bar and buttons is left to a GoalRow built over
 * the row's widgets. A claim is put to the DataManager first, and the row changes only if it is
 * accepted.
 */
#include "game/ui/prefab/AchievementUI.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/DataManager.h"
#include "game/foundation/RequiredChild.h"
#include "game/ui/ButtonTap.h"
#include "game/ui/UIController.h"
#include "game/ui/panels/AchievementPanel.h"
#include "game/ui/panels/HomeTabGroup.h"

namespace game {
void AchievementUI::Awake() {
    const engine::GameObject& root = *gameObject();
    BindRequired(root, "desCriptionTxt", desCriptionTxt);
    BindRequired(root, "fillBarImg", fillBarImg);
    BindRequired(root, "processTxt", processTxt);
    BindRequired(root, "claimBtn", claimBtn);
    BindRequired(root, "goBtn", goBtn);
    BindRequired(root, "checkIcon", checkIcon);
    BindRequired(root, "rewardIcon", rewardIcon);
    BindRequired(root, "amountCoin", amountCoin);
    // Bound once: however often the row is refreshed, one tap is one claim.
    if (engine::Button* button = claimBtn.Get())
        ListenTap(*button, [this] { OnBtnClaimClicked(data.rewardType, data.reward); });
    if (engine::Button* button = goBtn.Get()) ListenTap(*button, [this] { OnBtnGoClicked(data.eventType); });
}

void AchievementUI::SetData(const AchievementData& achievement) {
    // Stored before UpdateData, which reads it. The tap handlers read it at the moment of the tap,
    // so a row given another achievement claims the one it now shows.
    data = achievement;
    if (engine::Text* text = desCriptionTxt.Get()) text->text = data.detail;
    UpdateData();
    // The reward number has two readings: for an item it is the key its sprite is looked up by,
    // otherwise the amount of coins.
    const bool isItem = data.rewardType == AchievementRewardType::Item;
    if (engine::Image* icon = rewardIcon.Get()) {
        icon->gameObject()->SetActive(isItem);
        if (isItem) {
            if (auto sprite = DataManager::Instance()->GetSprite(data.reward)) {
                icon->SetSprite(sprite);
                icon->SetNativeSize();
            }
        }
    }
    if (engine::Text* amount = amountCoin.Get()) {
        // The label's parent is switched, so whatever is grouped with the number disappears along
        // with it.
        if (engine::GameObject* group = amount->gameObject()->parent()) group->SetActive(!isItem);
        amount->text = std::to_string(data.reward);
    }
}

void AchievementUI::UpdateData() {
    DataManager* manager = DataManager::Instance();
    const PlayerAchievemenetData* progress = manager->FindAchievementProgress(data.eventType);
    if (!progress) {
        // The row keeps the progress and buttons it had before.
        engine::Log::Error(std::string(AchievementTypeName(data.eventType)) + " do not exist");
        return;
    }
    const auto& claimed = progress->achievementHasClaim;
    // Progress is kept per event type but claims per achievement id. Two achievements of one type
    // with goals 10 and 50 share a progress of 20: the first is reached, the second stands at 20
    // of 50, and claiming one leaves the other unclaimed.
    const bool isClaimed = std::find(claimed.begin(), claimed.end(), data.id) != claimed.end();
    Goal().Show(progress->value, data.value, isClaimed, " / ");
}

// Built afresh for each use from the current widgets, some of which may be null, so the result is
// not meant to be stored.
GoalRow AchievementUI::Goal() const {
    return {fillBarImg.Get(), processTxt.Get(), claimBtn.Get(), checkIcon.Get(), goBtn.Get()};
}

void AchievementUI::OnBtnClaimClicked(AchievementRewardType rewardType, std::int32_t value) {
    DataManager* manager = DataManager::Instance();
    // A refused claim leaves the row as it is and flies no coins.
    if (!manager->ClaimAchievement(data)) return;
    // Credited with the claim, so leaving mid-flight loses nothing; the coins only show it.
    if (rewardType == AchievementRewardType::Coin) {
        UIController::Instance()->ClaimGold(value, Goal().CoinsFrom(transform()));
    }
    // Switches the row straight to its claimed look without reading the progress again. Item
    // rewards reach this too, just without the coins.
    Goal().ShowClaimed();
}

void AchievementUI::OnBtnGoClicked(AchievementType type) {
    UIController* ui = UIController::Instance();
    // Closed first, so the tab chosen next is not left behind the panel.
    if (AchievementPanel* panel = ui->achievementPanel.Get()) panel->Hide();
    if (HomeTabGroup* tabs = ui->homeTabGroup.Get()) tabs->SelectTab(GoTab(type));
}

// Spending coins and filling collections lead to the store, and the default sends every other type
// to the gameplay tab. A new type that is met by buying needs its own case here.
HomeTabType AchievementUI::GoTab(AchievementType type) {
    switch (type) {
        case AchievementType::SpendCoin:
        case AchievementType::CollectionCatSkin:
        case AchievementType::CollectionDogSkin:
        case AchievementType::CollectionDogAcc:
        case AchievementType::CollectionPet:
        case AchievementType::CollectionDecor:
        case AchievementType::CollectionSkin:
            return HomeTabType::Store;
        default:
            return HomeTabType::Gameplay;
    }
}

}  // namespace game
