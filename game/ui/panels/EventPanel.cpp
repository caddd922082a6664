/*
 * Keeps one row of UI per event plus a bonus row, and refills those rows on later openings instead
 * of making new ones. The first Show builds them through BuildRows; later ones match row i with
 * entry i of the sorted events, so the order of `events` must stay as built. ShowCountdown runs
 * beside this and takes its text from the home screen panel. On Hide the rows' claim state goes
 * back to that panel as its badge.
 */
#include "game/ui/panels/EventPanel.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/routine/Waits.h"
#include "engine/ui/Text.h"
#include "game/data/DataManager.h"
#include "game/ui/RowList.h"
#include "game/ui/UIController.h"
#include "game/ui/panels/HomeScreenPanel.h"
#include "game/ui/prefab/EventUI.h"

namespace game {
namespace {

/// Real seconds between two redraws of the countdown.
constexpr float COUNTDOWN_REFRESH = 1;

}  // namespace

void EventPanel::Awake() {
    FramedPanel::Awake();
    Bind("eventPrefab", eventPrefab);
    Bind("eventTranform", eventTranform);
    Bind("timerTxt", timerTxt);
}

void EventPanel::Show() {
    FramedPanel::Show();
    // The old loop is stopped first, so that showing twice does not leave two loops writing the
    // label.
    StopRoutine(countdown);
    countdown = StartRoutine(ShowCountdown());
    const std::vector<EventData> sorted = DataManager::Instance()->SortedEvents();
    if (events.empty() && !CompleteAllEvent) {
        BuildRows();
        return;
    }
    if (events.size() != sorted.size()) {
        engine::Log::Error("Wrong Data");
        return;
    }
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        if (EventUI* row = events[i].Get()) row->SetData(sorted[i]);
    }
    // Set after the rows, since the bonus is given the rows themselves and not the event data.
    if (EventUI* bonus = CompleteAllEvent.Get()) bonus->SetData(events);
}

void EventPanel::BuildRows() {
    EventUI* prefab = eventPrefab.Get();
    if (!prefab || !eventTranform) return;
    for (const EventData& event : DataManager::Instance()->SortedEvents()) {
        // Named from the count before this row is added: event1, event2 and so on.
        EventUI& row = AddRow(*prefab, *eventTranform, "event" + std::to_string(events.size() + 1));
        row.SetData(event);
        events.emplace_back(&row);
    }
    EventUI& bonus = AddRow(*prefab, *eventTranform, "completeAllEvent");
    bonus.SetData(events);
    CompleteAllEvent = &bonus;
}

void EventPanel::Hide() {
    FramedPanel::Hide();
    if (HomeScreenPanel* home = UIController::Instance()->homeScreenPanel.Get())
        home->SetNotifiEventBtn(CheckEventFinishCanClaim());
}

bool EventPanel::CheckEventFinishCanClaim() const {
    const DataManager* data = DataManager::Instance();
    return std::any_of(events.begin(), events.end(), [data](const engine::Ref<EventUI>& row) {
        return row && row->hasDoneEvent && !data->IsEventClaimed(row->id);
    });
}

engine::Routine EventPanel::ShowCountdown() {
    while (true) {
        HomeScreenPanel* home = UIController::Instance()->homeScreenPanel.Get();
        if (engine::Text* label = timerTxt.Get(); label && home) label->text = home->EventCountdownText();
        co_await engine::WaitForSecondsRealtime{COUNTDOWN_REFRESH};
    }
}

}  // namespace game
