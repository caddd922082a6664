#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/ui/BasePanel.h"

namespace engine {
class Button;
class Transform;
}  // namespace engine

namespace game {

class AchievementUI;

/// Every achievement of the catalogue as a row, in catalogue order. Closing refreshes the
/// home screen's achievement badge.
class AchievementPanel : public BasePanel {
public:
    /// The template row; kept hidden.
    engine::Ref<AchievementUI> achievementPrefab;
    engine::Transform* achievementTrf = nullptr;
    engine::Ref<engine::Button> backBtn;
    std::vector<engine::Ref<AchievementUI>> achievementList;
    bool isFirstTimeInit = true;

    /// Builds the rows on the first opening, refreshes them on every later one.
    void Show() override;
    void Hide() override;
    engine::Button* BackButton() const override;

protected:
    void Awake() override;
};

}  // namespace game
