#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/data/ItemData.h"
#include "game/ui/BasePanel.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class ItemUI;

/// Offers a newly earned item: claim it (free the very first time, after a rewarded advert
/// afterwards) to open it in the unlock popup, or decline it. The item is unlocked in the
/// record as soon as it is offered, so a declined one waits in the collection.
class RewardPanel : public BasePanel {
public:
    /// Claim; its last child is the advert mark.
    engine::Ref<engine::Button> claimBtn;
    /// Decline; pops in 2 s after the panel opens, except on the very first gift.
    engine::Ref<engine::Button> noThanksBtn;
    engine::Ref<engine::Image> rewardIcon;
    engine::Ref<engine::Text> nameTxt;
    /// The headline, hidden on the very first gift.
    engine::Ref<engine::GameObject> title;

    /// Offers `itemData`. `callBack` (may be empty) goes on to the unlock popup and runs when
    /// it ends; `onDecline` (may be empty) runs when the player declines instead.
    virtual void Show(const ItemData& itemData, std::function<void()> callBack,
                      std::function<void()> onDecline = {});
    /// Offers the item of a tile of the skin collection; the unlock popup then puts it on
    /// through the tile.
    virtual void Show(ItemUI* itemUI, std::function<void()> callBack);
    /// The decline, once it has popped in.
    engine::Button* BackButton() const override;
    void OnBtnClaimClicked();
    void OnBtnNoThanksClicked();

protected:
    void Awake() override;

private:
    using BasePanel::Show;
    void Offer(const ItemData& itemData, std::function<void()> callBack, std::function<void()> onDecline);
    engine::Routine ShowNoThanksLater();
    /// The claim is granted: the unlock popup opens the item 0.2 s (real) later.
    void Open();

    ItemData item;
    /// The collection's tile offered, if the offer came from one.
    engine::Ref<ItemUI> tile;
    std::function<void()> onClaimed;
    std::function<void()> onDeclined;
};

}  // namespace game
