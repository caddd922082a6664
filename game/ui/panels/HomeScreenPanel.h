#pragma once

#include "engine/core/Ref.h"
#include "game/ui/BasePanel.h"

namespace engine {
class Button;
class GameObject;
}

namespace game {

/// The home screen over the resting street: its start button turns the home view into a run.
class HomeScreenPanel : public BasePanel {
public:
    engine::Ref<engine::Button> startBtn;
    engine::Ref<engine::Button> dailyRewardBtn;
    engine::Ref<engine::Button> achievementBtn;
    engine::Ref<engine::Button> settingBtn;
    /// Badges: a daily reward waits; an achievement can be claimed.
    engine::Ref<engine::GameObject> dailyNotifiIcon;
    engine::Ref<engine::GameObject> achievementNotifiIcon;

    void Show() override;
    /// The daily badge on while some earned login item waits to be claimed.
    void SetNotifiDailyBtn();
    /// The achievement badge on while some achievement can be claimed.
    void CheckNotifiAchievement();
    void OnBtnDailyRewardClicked();
    void OnBtnAchivementClicked();
    void OnBtnSettingClicked();

    /// Starts a normal run; a second tap while a run is starting or running does nothing.
    void OnBtnStartClicked();
    /// Asks whether to leave the game (UIController's quit popup).
    bool OnBack() override;

protected:
    void Awake() override;
    /// Unlocks the login item the days have reached.
    void Start() override;
    /// A new day while the home screen is open counts at once.
    void Update() override;
};

}  // namespace game
