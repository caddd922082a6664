#include "game/ui/panels/StartUnlockDailyPopup.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/routine/Waits.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/DataManager.h"
#include "game/ui/BarFill.h"
#include "game/ui/UIController.h"
#include "game/ui/panels/RewardPanel.h"

namespace game {
namespace {

constexpr float FULL_BAR_PAUSE = 0.5f;
constexpr float BANNER_TIME = 1.0f;
/// Seconds between the popup closing and the item's offer.
constexpr float OFFER_DELAY = 0.5f;

std::string DayText(std::int32_t days, std::int32_t count) {
    return std::to_string(days) + " / " + std::to_string(count) + " Day";
}

}  // namespace

void StartUnlockDailyPopup::Awake() {
    BasePanel::Awake();
    Bind("process", process);
    Bind("info", info);
    Bind("nameTxt", nameTxt);
    Bind("progessTxt", progessTxt);
    Bind("processBar", processBar);
    Bind("icon", icon);
}

void StartUnlockDailyPopup::Show(const ItemData& itemData) {
    BasePanel::Show();
    if (engine::GameObject* group = process.Get()) group->SetActive(true);
    if (engine::GameObject* group = info.Get()) group->SetActive(false);
    if (engine::Text* name = nameTxt.Get()) name->text = itemData.displayname;
    DataManager* data = DataManager::Instance();
    if (engine::Image* image = icon.Get()) {
        if (auto found = data->itemsImg.find(itemData.name); found != data->itemsImg.end()) {
            image->SetSprite(found->second);
            image->SetNativeSize();
        }
    }
    // Days counted past the item's own (it waited for an earlier one) read as its own.
    if (engine::Text* text = progessTxt.Get())
        text->text = DayText(std::min(data->Record().dayLoginCount, itemData.count), itemData.count);
    StopAllRoutines();
    StartRoutine(IProcess(itemData));
}

engine::Routine StartUnlockDailyPopup::IProcess(ItemData itemData) {
    // An item of count 0 (unlocked on the very first day) has no last day to fill.
    if (itemData.count > 0) {
        // The bar fills its last day.
        const float days = static_cast<float>(itemData.count);
        const BarFill fill = StartBarFill(days - 1, days, days);
        for (float elapsed = 0; elapsed < FILL_TIME; elapsed += engine::Time::deltaTime()) {
            co_await engine::WaitForEndOfFrame{};
            if (engine::Image* bar = processBar.Get()) bar->fillAmount = fill.At(elapsed);
        }
    }
    if (engine::Image* bar = processBar.Get()) bar->fillAmount = 1;
    if (engine::Text* text = progessTxt.Get()) text->text = DayText(itemData.count, itemData.count);
    co_await engine::WaitForSeconds{FULL_BAR_PAUSE};
    if (engine::GameObject* group = process.Get()) group->SetActive(false);
    if (engine::GameObject* group = info.Get()) group->SetActive(true);
    co_await engine::WaitForSeconds{BANNER_TIME};
    Hide();
    // The offer comes from the hub: this popup's routines end with it.
    UIController* ui = UIController::Instance();
    engine::Tweens::DelayedCall(
        OFFER_DELAY,
        [itemData] {
            if (RewardPanel* panel = UIController::Instance()->rewardPanel.Get()) panel->Show(itemData, {});
        },
        false)
        .SetLink(ui);
}

}  // namespace game
