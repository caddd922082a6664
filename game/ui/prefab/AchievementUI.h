#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/data/AchievementData.h"
#include "game/ui/GoalRow.h"
#include "game/ui/panels/HomeTabType.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

/// One row of the achievement screen: the goal, its progress, its reward, and a button that
/// claims the reward or goes to where progress is made.
class AchievementUI : public engine::Behaviour {
public:
    AchievementData data;
    engine::Ref<engine::Text> desCriptionTxt;
    engine::Ref<engine::Image> fillBarImg;
    /// "{0} / {1}".
    engine::Ref<engine::Text> processTxt;
    engine::Ref<engine::Button> claimBtn;
    engine::Ref<engine::Button> goBtn;
    /// The tick once claimed; the claimed gold flies from here.
    engine::Ref<engine::GameObject> checkIcon;
    engine::Ref<engine::Image> rewardIcon;
    /// The gold reward; its parent is the gold group.
    engine::Ref<engine::Text> amountCoin;

    /// Shows `achievement`: its goal, reward and progress.
    void SetData(const AchievementData& achievement);
    /// Shows the current progress and which button applies.
    void UpdateData();
    /// Claims the row's reward once: gold through the coin flight, an item straight into the
    /// collection.
    void OnBtnClaimClicked(AchievementRewardType rewardType, std::int32_t value);
    /// Closes the achievements and opens the tab where `type` makes progress.
    void OnBtnGoClicked(AchievementType type);
    std::int32_t GetId() const { return data.id; }

    /// The tab where progress on `type` is made: the store for spending and collecting.
    static HomeTabType GoTab(AchievementType type);

protected:
    void Awake() override;

private:
    GoalRow Goal() const;
};

}  // namespace game
