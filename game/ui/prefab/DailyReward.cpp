/*
 * Draws one tile of a reward list in one of four states. Awake looks up the tile's parts, and the
 * other methods write to whichever of them are set and skip the rest. SetItem fills in what
 * belongs to the item; the four Show methods each hand ShowState their own combination of flags,
 * and ShowProgress then sets the bar and its text as well.
 */
#include "game/ui/prefab/DailyReward.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/DataManager.h"
#include "game/foundation/RequiredChild.h"

namespace game {
namespace {

std::string DayText(std::int32_t days, std::int32_t count) {
    return std::to_string(days) + " / " + std::to_string(count) + " Day";
}

// The lambda takes unsigned char because std::toupper is undefined for most negative values, and a
// plain char can be negative for a byte above 127.
std::string UpperCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

}  // namespace

void DailyReward::Awake() {
    const engine::GameObject& root = *gameObject();
    BindRequired(root, "processImg", processImg);
    BindRequired(root, "rewardImg", rewardImg);
    BindRequired(root, "dayTxt", dayTxt);
    BindRequired(root, "itemNameTxt", itemNameTxt);
    BindRequired(root, "adsIcon", adsIcon);
    BindRequired(root, "checkedIcon", checkedIcon);
    BindRequired(root, "glow", glow);
    BindRequired(root, "dayNumberTxt", dayNumberTxt);
    btn = gameObject()->GetComponent<engine::Button>();
}

void DailyReward::SetItem(const ItemData& item) {
    if (engine::Image* icon = rewardImg.Get()) {
        const auto& icons = DataManager::Instance()->itemsImg;
        if (auto found = icons.find(item.name); found != icons.end()) {
            icon->SetSprite(found->second);
            icon->SetNativeSize();
        }
    }
    if (engine::Text* name = itemNameTxt.Get()) name->text = UpperCase(item.displayname);
    if (engine::Text* number = dayNumberTxt.Get()) number->text = "DAY " + std::to_string(item.count);
}

void DailyReward::ShowProgress(std::int32_t days, std::int32_t count) {
    ShowState(true, false, false);
    // A fresh install has counted no day yet (and -1 before its first): an empty bar.
    const float fill = count > 0 && days > 0 ? static_cast<float>(days) / static_cast<float>(count) : 0.0f;
    if (engine::Image* bar = processImg.Get()) bar->fillAmount = fill;
    // The text follows the bar: -1 days of 7 reads "0 / 7 Day" over an empty bar, while 3 of 7
    // fills about 0.43 of it.
    if (engine::Text* text = dayTxt.Get()) text->text = DayText(std::max(days, 0), count);
}

void DailyReward::ShowClaimable() {
    ShowState(false, true, false);
}

void DailyReward::ShowClaimed() {
    ShowState(false, false, true);
}

void DailyReward::ShowReached() {
    ShowState(false, false, false);
}

// Each call sets all five parts, so a tile can pass from one state to another without a reset. The
// progress group is reached as the bar's parent, so the bar has to stay its direct child.
void DailyReward::ShowState(bool inProgress, bool claimable, bool claimed) {
    if (engine::Image* bar = processImg.Get()) {
        if (engine::GameObject* group = bar->gameObject()->parent()) group->SetActive(inProgress);
    }
    if (engine::Button* button = btn.Get()) button->SetInteractable(claimable);
    if (engine::GameObject* mark = adsIcon.Get()) mark->SetActive(claimable);
    if (engine::GameObject* tick = checkedIcon.Get()) tick->SetActive(claimed);
    if (engine::GameObject* shine = glow.Get()) shine->SetActive(claimable);
}

}  // namespace game
