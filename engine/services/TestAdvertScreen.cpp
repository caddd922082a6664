/*
 * Runs one advert at a time from Begin to Close. Begin stores the showing, activates the overlay
 * and suspends the app; Update then reports the impression, counts down and reports the reward;
 * Close hides the overlay, resumes the app and reports the end. The game object's active flag
 * marks an advert as running.
 */
#include "engine/services/TestAdvertScreen.h"

#include <cmath>
#include <utility>

#include "engine/core/BindChild.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

void SetActive(GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void TestAdvertScreen::Awake() {
    const GameObject& root = *gameObject();
    BindChild(root, "closeBtn", closeBtn_);
    BindChild(root, "skipBtn", skipBtn_);
    BindChild(root, "rewardedNote", rewardedNote_);
    BindChild(root, "countdownTxt", countdownTxt_);
    BindChild(root, "unitTxt", unitTxt_);
    // Both buttons just close; whether a reward was paid depends only on the countdown having
    // ended first.
    for (GameObject* button : {closeBtn_.Get(), skipBtn_.Get()}) {
        if (Button* b = button ? button->GetComponent<Button>() : nullptr)
            b->onClick.AddListener([this] { Close(); });
    }
}

void TestAdvertScreen::Begin(Showing showing, const TestAdSettings& settings) {
    showing_ = std::move(showing);
    mode_ = settings.mode;
    remaining_ = settings.seconds;
    impressed_ = false;
    earned_ = false;
    // Awake binds the child references, so this must come before the lines that use them.
    gameObject()->SetActive(true);  // wakes the screen the first time
    gameObject()->SetAsLastSibling();
    if (Text* unit = unitTxt_.Get()) unit->text = showing_.unitId;
    SetActive(rewardedNote_.Get(), showing_.rewarded);
    ShowButtons();
    Engine::Get().SetSuspended(true);
}

void TestAdvertScreen::ShowButtons() {
    const bool waitingForReward = showing_.rewarded && !earned_;
    SetActive(skipBtn_.Get(), waitingForReward);
    SetActive(closeBtn_.Get(), !waitingForReward);
    const bool counting = waitingForReward || (mode_ == TestAdSettings::Mode::Complete && !showing_.rewarded);
    if (Text* countdown = countdownTxt_.Get()) {
        countdown->gameObject()->SetActive(counting);
        // Rounds up, so 4.2 seconds left shows 5 and 0 appears only when the time is up; the clamp
        // keeps a long last frame from showing a negative number.
        countdown->text = std::to_string(static_cast<int>(std::ceil(std::max(remaining_, 0.0f))));
    }
}

void TestAdvertScreen::Update() {
    if (!gameObject()->activeSelf()) return;
    if (!impressed_) {
        impressed_ = true;
        if (showing_.onImpression) showing_.onImpression();
        if (mode_ == TestAdSettings::Mode::Skip) {
            Close();
            return;
        }
    }
    // A phone's back key leaves an advert as its close (or skip) button does.
    if (Engine::Get().input().GetAction(KeyAction::Back)) {
        Close();
        return;
    }
    remaining_ -= Time::unscaledDeltaTime();
    // The reward comes before the close below, so in Complete mode a rewarded advert reports both
    // in one update, in that order.
    if (remaining_ <= 0 && showing_.rewarded && !earned_) {
        earned_ = true;
        if (showing_.onEarned) showing_.onEarned();
    }
    ShowButtons();
    if (remaining_ <= 0 && mode_ == TestAdSettings::Mode::Complete) Close();
}

void TestAdvertScreen::Close() {
    if (!gameObject()->activeSelf()) return;
    gameObject()->SetActive(false);
    Engine::Get().SetSuspended(false);
    // The callback is moved out and the showing cleared first, so `closed` may begin another
    // advert without having its showing wiped.
    std::function<void()> closed = std::move(showing_.onClosed);
    showing_ = {};
    if (closed) closed();
}

}  // namespace engine
