#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "game/ui/BasePanel.h"

namespace engine {
class Button;
class Transform;
}  // namespace engine

namespace game {

class DailyReward;
struct ItemData;

/// The list of every daily-login item, by days needed: the days still missing, a claim for an
/// advert once the item has unlocked, a tick once it is owned. Closing refreshes the home
/// screen's daily badge.
class DailyRewardPopup : public BasePanel {
public:
    /// The template tile; kept hidden.
    engine::Ref<DailyReward> rewardPrefab;
    engine::Transform* rewardParent = nullptr;
    engine::Ref<engine::Button> confirmBtn;
    /// The tiles, in the order of `DataManager::DailyLoginItems`.
    std::vector<engine::Ref<DailyReward>> dailyRewards;
    bool isFirstTimeInit = true;

    /// Builds the tiles on the first opening; every opening shows each item's current state.
    void Show() override;
    void Hide() override;
    engine::Button* BackButton() const override;

protected:
    void Awake() override;

private:
    void BuildTiles();
    void RefreshTiles();
    void RefreshTile(DailyReward& tile, const ItemData& item);
    /// A tap on a claimable tile: the item is the player's once a rewarded advert pays.
    void OnTileClicked(std::int32_t itemId);
};

}  // namespace game
