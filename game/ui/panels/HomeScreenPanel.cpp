#include "game/ui/panels/HomeScreenPanel.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/routine/Waits.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/DataManager.h"
#include "game/feedback/SoundController.h"
#include "game/services/Ultils.h"
#include "game/ui/NotifiBtn.h"
#include "game/ui/UIController.h"
#include "game/ui/panels/AchievementPanel.h"
#include "game/ui/panels/DailyRewardPopup.h"
#include "game/ui/panels/EndlessModePanel.h"
#include "game/ui/panels/EventPanel.h"
#include "game/ui/panels/HomeTabGroup.h"
#include "game/ui/panels/QuitPopup.h"
#include "game/ui/panels/SettingPopup.h"
#include "game/ui/panels/TopbarPanel.h"

namespace game {
namespace {

/// After an endless run the scene reloads; this long after it starts, the endless screen opens.
constexpr float ENDLESS_RETURN_DELAY = 0.02f;
/// Real seconds between two redraws of the event countdown.
constexpr float COUNTDOWN_REFRESH = 1;

std::string UnlockHint(std::int32_t level) {
    std::string hint = HomeScreenPanel::UNLOCK_HINT;
    // The hint must contain {0}: without it find returns npos and replace throws. Level 3 gives
    // "Lv 3" on the second line.
    return hint.replace(hint.find("{0}"), 3, std::to_string(level));
}

/// "02d07h05m": days, hours and minutes of `seconds`.
std::string CountdownText(std::int64_t seconds) {
    const auto part = [](std::int64_t value) { return Ultils::FormatNumberTime(static_cast<std::int32_t>(value)); };
    // Each remainder feeds the next smaller unit: 183900 seconds are 2 days with 11100 left, then
    // 3 hours with 300 left, then 5 minutes. Leftover seconds are dropped, so the last minute
    // reads as zero.
    return part(seconds / 86400) + "d" + part(seconds % 86400 / 3600) + "h" + part(seconds % 3600 / 60) + "m";
}

std::int64_t Now() { return engine::Engine::Get().clock().UnixSeconds(); }

void PlayTap() { SoundController::Instance()->PlayOneShotClipByName(SoundController::BTN_TAP); }

void ShowText(const engine::Ref<engine::Text>& label, bool shown, const std::string* text = nullptr) {
    engine::Text* shownLabel = label.Get();
    if (!shownLabel) return;
    shownLabel->gameObject()->SetActive(shown);
    // A null text changes only the visibility and keeps what the label said before.
    if (text) shownLabel->text = *text;
}

}  // namespace

void HomeScreenPanel::VisitFields(engine::FieldVisitor& v) {
    BasePanel::VisitFields(v);
    v.Field("timeEvent", timeEvent);
}

void HomeScreenPanel::Awake() {
    BasePanel::Awake();
    // The start button taps with its own sound after the double-tap check.
    BindButton("startBtn", startBtn, [this] { OnBtnStartClicked(); }, ButtonSound::Silent);
    // This handler and those below call PlayTap themselves, so a sound from the binding would be
    // heard twice.
    BindButton("endLessBtn", endLessBtn, [this] { OnBtnEndlessClicked(); }, ButtonSound::Silent);
    BindButton("eventBtn", eventBtn, [this] { OnBtnEventClicked(); }, ButtonSound::Silent);
    BindButton("achievementBtn", achievementBtn, [this] { OnBtnAchivementClicked(); }, ButtonSound::Silent);
    BindButton("dailyRewardBtn", dailyRewardBtn, [this] { OnBtnDailyRewardClicked(); }, ButtonSound::Silent);
    BindButton("settingBtn", settingBtn, [this] { OnBtnSettingClicked(); }, ButtonSound::Silent);
    Bind("cdEventTxt", cdEventTxt);
    Bind("unlockLvEventTxt", unlockLvEventTxt);
    Bind("unlockLvEndlessTxt", unlockLvEndlessTxt);
}

void HomeScreenPanel::Start() {
    PlayTap();
    DataManager* data = DataManager::Instance();
    data->UpdateDailyRewardItem();
    if (data->gameplayMode == GameplayMode::Endless) {
        // The call fires later, so the panel is looked up again through the Ref instead of being
        // used through a raw this.
        engine::Ref<HomeScreenPanel> self = this;
        // HomeTabGroup::Start also shows this panel when it selects the home tab. Going to endless
        // mode at once could be undone by that, because OnBtnEndlessClicked hides this panel.
        engine::Tweens::DelayedCall(
            ENDLESS_RETURN_DELAY,
            [self] {
                if (HomeScreenPanel* home = self.Get()) home->OnBtnEndlessClicked();
            },
            true);
    }
}

void HomeScreenPanel::Show() {
    BasePanel::Show();
    const std::int32_t completed = DataManager::Instance()->LevelHasCompeted();
    const bool eventsOpen = completed >= EVENT_UNLOCK_COMPLETED;
    const bool endlessOpen = completed >= ENDLESS_UNLOCK_COMPLETED;
    if (NotifiBtn* button = eventBtn.Get()) button->SetInteractable(eventsOpen);
    if (engine::Button* button = endLessBtn.Get()) button->SetInteractable(endlessOpen);
    if (eventsOpen) {
        // If the stored set has already run out, the routine started below replaces it, and
        // SetDataEvent puts this badge out again.
        CheckNotifiEventBtn();
        // Show can run again while the earlier countdown is still going; without the stop, two
        // loops would write the same label and could both renew the set.
        StopRoutine(cdEventRoutine);
        cdEventRoutine = StartRoutine(StartCdEvent());
        ShowText(unlockLvEventTxt, false);
        ShowText(cdEventTxt, true);
    } else {
        // The constant counts completed levels, while the hint names the level that follows them:
        // 2 completed gives level 3, and 9 for endless mode gives level 10.
        const std::string hint = UnlockHint(EVENT_UNLOCK_COMPLETED + 1);
        ShowText(unlockLvEventTxt, true, &hint);
        ShowText(cdEventTxt, false);
    }
    const std::string endlessHint = UnlockHint(ENDLESS_UNLOCK_COMPLETED + 1);
    ShowText(unlockLvEndlessTxt, !endlessOpen, endlessOpen ? nullptr : &endlessHint);
    CheckNotifiAchievement();
}

void HomeScreenPanel::Update() {
    DataManager* data = DataManager::Instance();
    if (data->UpdateLoginDay(engine::Engine::Get().clock().Now())) data->UpdateDailyRewardItem();
}

void HomeScreenPanel::CheckNotifiEventBtn() {
    NotifiBtn* button = eventBtn.Get();
    if (!button || button->IsOnNotifiIcon()) return;
    button->SetNotifi(DataManager::Instance()->IsEventWaiting());
}

void HomeScreenPanel::SetNotifiEventBtn(bool isNotifi) {
    if (NotifiBtn* button = eventBtn.Get()) button->SetNotifi(isNotifi);
}

void HomeScreenPanel::CheckNotifiAchievement() {
    if (NotifiBtn* button = achievementBtn.Get()) button->SetNotifi(DataManager::Instance()->IsAchievementWaiting());
}

void HomeScreenPanel::SetNotifiDailyBtn() {
    // On while any earned login item waits, not only the latest: one unlocked earlier and
    // still unclaimed keeps it on after the latest is claimed.
    if (NotifiBtn* button = dailyRewardBtn.Get()) button->SetNotifi(DataManager::Instance()->IsDailyRewardWaiting());
}

std::int64_t HomeScreenPanel::EventTimeLeft() const {
    return timeEvent + DataManager::Instance()->Record().timeCdEvent - Now();
}

std::string HomeScreenPanel::EventCountdownText() const {
    // The label is never given a negative time, even when the clock has moved past the end since
    // the routine last checked.
    return CountdownText(std::max<std::int64_t>(EventTimeLeft(), 0));
}

bool HomeScreenPanel::EventSetRunning() const {
    // More time left than a set lasts means it was drawn under a clock set ahead: the set is
    // over, or a clock set back would freeze it for as long as it was moved.
    const std::int64_t left = EventTimeLeft();
    return left >= 1 && left <= timeEvent && !DataManager::Instance()->Record().eventList.empty();
}

void HomeScreenPanel::SetDataEvent() {
    DataManager* data = DataManager::Instance();
    if (EventSetRunning()) return;
    engine::Random& random = engine::Engine::Get().random();
    const auto pick = [&random](std::size_t count) {
        return static_cast<std::size_t>(random.Range(0, static_cast<int>(count)));
    };
    for (std::int32_t diff : data->StartEventSet(Now(), pick))
        engine::Log::Error("Data/EventData: no event of difficulty " + std::to_string(diff));
    // The badge stays on once lit; a fresh set has nothing to claim yet.
    SetNotifiEventBtn(false);
}

engine::Routine HomeScreenPanel::StartCdEvent() {
    // Drawn from the stored start and the clock every time, so a spell in the background
    // or a change of the clock shows at once.
    while (true) {
        if (!EventSetRunning()) {
            UIController* ui = UIController::Instance();
            if (EventPanel* events = ui->eventPanel.Get(); events && events->IsShowing()) events->Hide();
            SetDataEvent();
            // A set that cannot last (no lifetime) is not chosen again every frame.
            if (!EventSetRunning()) co_return;
        }
        if (engine::Text* label = cdEventTxt.Get()) label->text = EventCountdownText();
        co_await engine::WaitForSecondsRealtime{COUNTDOWN_REFRESH};
    }
}

void HomeScreenPanel::OnBtnStartClicked() {
    PlayTap();
    if (!UIController::Instance()->StartRun(GameplayMode::Normal, "main_down")) return;
    Hide();
}

void HomeScreenPanel::OnBtnEndlessClicked() {
    PlayTap();
    UIController* ui = UIController::Instance();
    if (EndlessModePanel* endless = ui->endlessModePanel.Get()) endless->Show();
    Hide();
    // The tab bar is switched off as a whole, as at the start of a run, so no other tab can be
    // tapped from the endless screen.
    if (HomeTabGroup* tabs = ui->homeTabGroup.Get()) tabs->gameObject()->SetActive(false);
    if (TopbarPanel* topbar = ui->topbarPanel.Get()) topbar->ActiveUIMode(GameplayMode::Endless);
}

void HomeScreenPanel::OnBtnEventClicked() {
    PlayTap();
    // The event panel, like the achievement, daily reward and setting ones, opens without hiding
    // the home screen; only a run and endless mode replace it.
    if (EventPanel* panel = UIController::Instance()->eventPanel.Get()) panel->Show();
}

void HomeScreenPanel::OnBtnAchivementClicked() {
    PlayTap();
    if (AchievementPanel* panel = UIController::Instance()->achievementPanel.Get()) panel->Show();
}

void HomeScreenPanel::OnBtnDailyRewardClicked() {
    PlayTap();
    if (DailyRewardPopup* panel = UIController::Instance()->dailyRewardPopup.Get()) panel->Show();
}

void HomeScreenPanel::OnBtnSettingClicked() {
    PlayTap();
    if (SettingPopup* panel = UIController::Instance()->settingPopup.Get()) panel->Show();
}

bool HomeScreenPanel::OnBack() {
    if (QuitPopup* popup = UIController::Instance()->quitPopup.Get()) popup->ForceShow();
    // Returns true even when there is no quit popup, so the back press is reported the same way in
    // both cases.
    return true;
}

}  // namespace game
