/*
 * Fills a card with an event task or with the bonus for finishing them all, and pays its gold.
 * Both SetData overloads store the id and type, then go through ShowState, which stores the gold
 * and whether the target is reached. The buttons bound in Awake read those fields when tapped, not
 * when bound. The bonus overload counts hasDoneEvent on the other cards, so they have to be set
 * before it, and it has to be set again when they change.
 */
#include "game/ui/prefab/EventUI.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/DataManager.h"
#include "game/feedback/SoundController.h"
#include "game/foundation/RequiredChild.h"
#include "game/ui/ButtonTap.h"
#include "game/ui/UIController.h"
#include "game/ui/panels/EventPanel.h"
#include "game/ui/panels/HomeTabGroup.h"

namespace game {
namespace {

constexpr const char* COMPLETE_CAMPAIGN = "Complete Campaign";

}  // namespace

void EventUI::VisitFields(engine::FieldVisitor& v) {
    engine::Behaviour::VisitFields(v);
    v.Field("popupHighlighImg", popupHighlighImg);
    v.Field("diffImgs", diffImgs);
    v.Field("reward", reward);
}

void EventUI::Awake() {
    const engine::GameObject& root = *gameObject();
    BindRequired(root, "detailTxt", detailTxt);
    BindRequired(root, "fillAmountTxt", fillAmountTxt);
    BindRequired(root, "processBar", processBar);
    BindRequired(root, "claimBtn", claimBtn);
    BindRequired(root, "goBtn", goBtn);
    BindRequired(root, "checkIcon", checkIcon);
    BindRequired(root, "giftBoxIcon", giftBoxIcon);
    BindRequired(root, "amountCoin", amountCoin);
    // Bound once: however often the card is set, one tap acts once, on its current data.
    if (engine::Button* button = claimBtn.Get()) ListenTap(*button, [this] { OnBtnClaimClicked(gold); });
    if (engine::Button* button = goBtn.Get()) ListenTap(*button, [this] { OnBtnGoClicked(type); });
}

void EventUI::SetData(const EventData& eventData) {
    id = eventData.id;
    type = eventData.type;
    if (engine::Text* text = detailTxt.Get()) text->text = eventData.detail;
    // Difficulty 1 to 3 becomes index 0 to 2, and a value outside is pulled in: 0 gives index 0
    // and 5 gives index 2. If diffImgs is too short for the index, the name stays empty and
    // ShowState keeps the sprite the card has.
    const std::size_t tier = static_cast<std::size_t>(std::clamp(eventData.diff, 1, 3) - 1);
    const std::string background = tier < diffImgs.size() ? diffImgs[tier] : std::string();
    ShowState(DataManager::Instance()->EventProgress(eventData.type), eventData.value, eventData.reward,
              background);
}

void EventUI::SetData(const std::vector<engine::Ref<EventUI>>& events) {
    id = DataModel::COMPLETE_ALL_EVENT_ID;
    type = EventType::CompleteAllEvent;
    if (engine::Text* text = detailTxt.Get()) text->text = COMPLETE_CAMPAIGN;
    // An empty reference never counts as done but still counts in the total, so a list holding one
    // cannot reach its bonus.
    const auto done = std::count_if(events.begin(), events.end(),
                                    [](const engine::Ref<EventUI>& row) { return row && row->hasDoneEvent; });
    const auto total = static_cast<std::int32_t>(events.size());
    // An empty set has nothing to finish: its bonus stays out of reach.
    ShowState(static_cast<std::int32_t>(done), total > 0 ? total : 1, reward, popupHighlighImg);
    // Has to follow ShowState, which passes this same text to the goal row with a target of 1 for
    // an empty set. Written here from the real total, it reads "0/0".
    if (engine::Text* text = fillAmountTxt.Get())
        text->text = std::to_string(done) + "/" + std::to_string(total);
}

void EventUI::ShowState(std::int32_t value, std::int32_t target, std::int32_t amount,
                        const std::string& background) {
    gold = amount;
    // Set before the claimed check below uses it, and kept for the bonus card to count. Going past
    // the target is done too, as with 12 of 10.
    hasDoneEvent = value >= target;
    // A claim kept from an earlier set of the same id counts only once the task is done.
    Goal().Show(value, target, hasDoneEvent && DataManager::Instance()->IsEventClaimed(id), "/");
    if (engine::GameObject* gift = giftBoxIcon.Get()) gift->SetActive(false);
    if (engine::Text* text = amountCoin.Get()) {
        text->text = std::to_string(amount);
        if (engine::GameObject* group = text->gameObject()->parent()) group->SetActive(true);
    }
    if (engine::Image* card = gameObject()->GetComponent<engine::Image>(); card && !background.empty())
        card->SetSprite(background);
}

// The parameter hides the text member of the same name, so here amountCoin is the number of coins.
// ClaimEvent comes first because its false result must stop the gold, the sound and the tick
// together.
void EventUI::OnBtnClaimClicked(std::int32_t amountCoin) {
    if (!DataManager::Instance()->ClaimEvent(id)) return;
    // Credited with the claim, so leaving mid-flight loses nothing; the coins only show it.
    UIController::Instance()->ClaimGold(amountCoin, Goal().CoinsFrom(transform()));
    SoundController::Instance()->PlayOneShotClipByName(SoundController::CLAIM_COIN);
    Goal().ShowClaimed();
}

// Built afresh from the current references for each use, so the card keeps no raw pointers between
// calls. Pointers of the same type could be swapped unnoticed, so their order matters.
GoalRow EventUI::Goal() const {
    return {processBar.Get(), fillAmountTxt.Get(), claimBtn.Get(), checkIcon.Get(), goBtn.Get()};
}

// The panel is hidden for every type, but the tab changes only for UseCoin; with other types the
// player stays on the tab that was selected.
void EventUI::OnBtnGoClicked(EventType eventType) {
    UIController* ui = UIController::Instance();
    if (EventPanel* panel = ui->eventPanel.Get()) panel->Hide();
    if (HomeTabGroup* tabs = ui->homeTabGroup.Get(); tabs && eventType == EventType::UseCoin)
        tabs->SelectTab(HomeTabType::Store);
}

}  // namespace game
