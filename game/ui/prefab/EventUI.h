#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/data/EventData.h"
#include "game/ui/GoalRow.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

/// One card of the events screen: a task of the current set, or the bonus for finishing all
/// of them, with its progress, its gold and a button that claims the gold or goes to where
/// progress is made.
class EventUI : public engine::Behaviour {
public:
    /// The event's id; DataModel::COMPLETE_ALL_EVENT_ID on the bonus card.
    std::int32_t id = 0;
    engine::Ref<engine::Text> detailTxt;
    /// "{0}/{1}".
    engine::Ref<engine::Text> fillAmountTxt;
    engine::Ref<engine::Image> processBar;
    engine::Ref<engine::Button> claimBtn;
    engine::Ref<engine::Button> goBtn;
    /// The tick once claimed; the claimed gold flies from here.
    engine::Ref<engine::GameObject> checkIcon;
    /// Never shown: every event pays gold.
    engine::Ref<engine::GameObject> giftBoxIcon;
    /// The gold reward; its parent is the gold group.
    engine::Ref<engine::Text> amountCoin;
    /// The bonus card's background sprite.
    std::string popupHighlighImg = "UI/Event/card_campaign";
    /// The card's background sprite for difficulty 1, 2 and 3.
    std::vector<std::string> diffImgs = {"UI/Event/card_easy", "UI/Event/card_medium", "UI/Event/card_hard"};
    /// The target is reached under the card's current data.
    bool hasDoneEvent = false;
    /// The bonus card's gold.
    std::int32_t reward = 1000;

    /// Shows `eventData` of the current set.
    void SetData(const EventData& eventData);
    /// Makes this the "Complete Campaign" card over the event cards `events`.
    void SetData(const std::vector<engine::Ref<EventUI>>& events);
    /// Claims the card's gold once: recorded at once, the coins fly to the top bar.
    void OnBtnClaimClicked(std::int32_t amountCoin);
    /// Closes the events; a task of spending gold opens the store.
    void OnBtnGoClicked(EventType eventType);

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void Awake() override;

private:
    /// Progress `value` of `target`, the background and which button applies.
    void ShowState(std::int32_t value, std::int32_t target, std::int32_t gold, const std::string& background);
    GoalRow Goal() const;

    /// What the card's buttons act on.
    EventType type{};
    std::int32_t gold = 0;
};

}  // namespace game
