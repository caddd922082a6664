#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/ui/BasePanel.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class NotifiBtn;

/// The home screen over the resting street: the start button turns the home view into a
/// run; the others open the daily rewards, events, achievements, settings and endless mode.
/// Events open after 2 completed levels and endless mode after 9; until then their hints say
/// when. The current event set runs for `timeEvent`, then a new one is chosen.
class HomeScreenPanel : public BasePanel {
public:
    /// Completed levels needed to open the events and endless mode.
    static constexpr std::int32_t EVENT_UNLOCK_COMPLETED = 2;
    static constexpr std::int32_t ENDLESS_UNLOCK_COMPLETED = 9;
    /// The unlock hint; {0} is the level that opens the feature.
    static constexpr const char* UNLOCK_HINT = "Unlock at\nLv {0}";

    engine::Ref<NotifiBtn> dailyRewardBtn;
    engine::Ref<NotifiBtn> eventBtn;
    engine::Ref<NotifiBtn> achievementBtn;
    engine::Ref<engine::Button> startBtn;
    engine::Ref<engine::Button> settingBtn;
    engine::Ref<engine::Button> endLessBtn;
    engine::Ref<engine::Text> cdEventTxt;
    engine::Ref<engine::Text> unlockLvEventTxt;
    engine::Ref<engine::Text> unlockLvEndlessTxt;
    /// Lifetime of one event set, seconds.
    std::int64_t timeEvent = 259200;

    void Show() override;
    /// The event badge comes on when a chosen event's goal is reached and not yet claimed;
    /// once on, it stays on until the events screen says otherwise.
    void CheckNotifiEventBtn();
    void SetNotifiEventBtn(bool isNotifi);
    /// The achievement badge is on while some achievement's goal is reached and unclaimed.
    void CheckNotifiAchievement();
    /// The daily badge shows whether the latest daily reward waits to be taken.
    void SetNotifiDailyBtn();
    /// Chooses a new event set, one event per difficulty 1 to 3, unless the current one
    /// still runs.
    void SetDataEvent();
    /// Keeps the event countdown up to date while the screen shows, and starts a new set
    /// when it runs out.
    engine::Routine StartCdEvent();
    /// The time the current event set has left, "02d07h05m" (never below zero).
    std::string EventCountdownText() const;

    /// Starts a normal run; a second tap while a run is starting or running does nothing.
    void OnBtnStartClicked();
    void OnBtnEndlessClicked();
    void OnBtnEventClicked();
    void OnBtnAchivementClicked();
    void OnBtnDailyRewardClicked();
    void OnBtnSettingClicked();

    void VisitFields(engine::FieldVisitor& v) override;
    /// Asks whether to leave the game (UIController's quit popup).
    bool OnBack() override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    /// Seconds left of the current event set, from the stored start and the clock.
    std::int64_t EventTimeLeft() const;
    /// The current set has events and between a second and its whole lifetime left.
    bool EventSetRunning() const;

    engine::RoutineHandle cdEventRoutine{};
};

}  // namespace game
