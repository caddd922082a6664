#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/data/ItemData.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

/// One tile of the daily reward list: a login item with the days still needed, or its claim
/// button, or the tick once it is owned. The popup decides which; the tile only shows it.
class DailyReward : public engine::Behaviour {
public:
    /// Days progress; its parent is the progress group.
    engine::Ref<engine::Image> processImg;
    engine::Ref<engine::Image> rewardImg;
    /// "{0} / {1} Day".
    engine::Ref<engine::Text> dayTxt;
    engine::Ref<engine::Text> itemNameTxt;
    /// The claim button, on the tile's own object.
    engine::Ref<engine::Button> btn;
    /// The advert mark, shown while the item can be claimed.
    engine::Ref<engine::GameObject> adsIcon;
    engine::Ref<engine::GameObject> checkedIcon;
    /// The raised glow of the tile that can be claimed now.
    engine::Ref<engine::GameObject> glow;

    /// The item's icon (when it has one), its upper-cased name and its day number.
    void SetItem(const ItemData& item);
    /// Days still missing: the bar and "{0} / {1} Day"; nothing to press.
    void ShowProgress(std::int32_t days, std::int32_t count);
    /// Enough days and the item waits: the advert claim.
    void ShowClaimable();
    /// The item is owned.
    void ShowClaimed();
    /// Enough days, not unlocked yet (one item unlocks per check): nothing to press.
    void ShowReached();

protected:
    void Awake() override;

private:
    void ShowState(bool inProgress, bool claimable, bool claimed);

    engine::Ref<engine::Text> dayNumberTxt;
};

}  // namespace game
