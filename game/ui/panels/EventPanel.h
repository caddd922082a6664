#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/ui/FramedPanel.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace game {

class EventUI;

/// The events: the three tasks of the current set by difficulty, then the bonus for
/// finishing all three, with the time the set has left. Closing sets the home screen's
/// event badge.
class EventPanel : public FramedPanel {
public:
    /// The template card; kept hidden.
    engine::Ref<EventUI> eventPrefab;
    engine::Transform* eventTranform = nullptr;
    /// The event cards, in the order of the sorted set; built once and reused for every set.
    std::vector<engine::Ref<EventUI>> events;
    /// The "Complete Campaign" card, after the event cards.
    engine::Ref<EventUI> CompleteAllEvent;
    /// The set's countdown.
    engine::Ref<engine::Text> timerTxt;

    /// Builds the cards on the first opening and sets them from the current set on every
    /// opening; a set of another size than the cards logs "Wrong Data" and leaves them.
    void Show() override;
    void Hide() override;
    /// Some event card is done and not claimed (the bonus card aside).
    bool CheckEventFinishCanClaim() const;

protected:
    void Awake() override;

private:
    void BuildRows();
    /// Redraws the countdown every real second while the panel shows.
    engine::Routine ShowCountdown();

    engine::RoutineHandle countdown{};
};

}  // namespace game
