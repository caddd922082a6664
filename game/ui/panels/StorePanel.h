#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "game/data/ItemData.h"
#include "game/ui/BasePanel.h"

namespace engine {
class UIParticleSystem;
class GameObject;
class Image;
class SkeletonGraphic;
class Text;
class Transform;
}  // namespace engine

namespace game {

class NotifiBtn;
class StoreItem;
class StoreTabGroup;

/// The store: a shopkeeper behind a market stall greets the player's cat, the shop items
/// of the catalogue are listed by type in rows of four from the cheapest, an item is bought
/// for gold in a popup, and an advert pays gold and then cools down for three minutes.
class StorePanel : public BasePanel {
public:
    /// Seconds between two advert rewards.
    static constexpr std::int64_t WATCH_ADS_COOLDOWN = 180;
    static constexpr int ITEMS_PER_ROW = 4;

    engine::Ref<NotifiBtn> watchAdsBtn;
    engine::Ref<engine::Text> amountAdsTxt;
    engine::Ref<engine::Text> cdTxt;
    engine::Ref<engine::Text> goldTxt;
    /// Where reward coins land.
    engine::Transform* goldPos = nullptr;
    /// The shopkeeper, and the player's cat coming in.
    engine::Ref<engine::SkeletonGraphic> anim;
    engine::Ref<engine::SkeletonGraphic> character;
    engine::Ref<engine::GameObject> infoItemPopup;
    engine::Ref<engine::Text> itemNameTxt;
    engine::Ref<engine::Text> priceTxt;
    /// The popup's picture of items nobody wears in the store (the watcher's, decorations).
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::SkeletonGraphic> catSke;
    engine::Ref<engine::SkeletonGraphic> petSke;
    /// The effect of the item previewed, under its cat or pet; empty when it carries none.
    engine::Ref<engine::UIParticleSystem> vfx;
    engine::Ref<engine::Button> buyBtn;
    engine::Ref<engine::Button> closeInfoBtn;
    ItemData curItemData;
    engine::Ref<engine::GameObject> itemPrefab;
    engine::Ref<engine::GameObject> groupItem;
    engine::Transform* groupItemParent = nullptr;
    std::vector<engine::Ref<StoreItem>> itemList;
    engine::Ref<StoreTabGroup> tabGroup;
    /// The cat's anchored position when the store was made: where it enters from.
    engine::Vec2 startPos;
    std::int32_t amountCoinWatchAds = 150;

    void Show() override;
    /// Stops the countdown and the gold listening.
    void Hide() override;
    /// The counter and the sold marks.
    void OnGoldChange();
    /// Builds the item list on the first call, refreshes it afterwards.
    void GenenrateItem();
    void ShowInfoItem(const ItemData& data);
    /// Buys the item in the popup when the gold covers it (and there is gold at all).
    void OnBtnBuyClicked();
    /// The advert was watched through: coins fly to the counter and the cool-down starts.
    void OnAdvertWatched();
    engine::Button* BackButton() const override { return closeInfoBtn.Get(); }
    bool OnBack() override;

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void Awake() override;

private:
    /// The advert button's countdown, from the stored time of the last reward.
    engine::Routine CdBtnWatchAds();
    void OnBtnWatchAdsClicked();
    void PlayEntrance();
    void StopListeningToGold();

    std::uint64_t goldListener = 0;
    engine::RoutineHandle countdown{};
};

}  // namespace game
