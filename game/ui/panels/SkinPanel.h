#pragma once

#include <cstdint>
#include <map>

#include "engine/core/Ref.h"
#include "game/data/ContentEnums.h"
#include "game/data/ItemData.h"
#include "game/ui/BasePanel.h"

namespace engine {
class Button;
class GameObject;
class Image;
class SkeletonGraphic;
class Text;
class Transform;
class UIParticleSystem;
struct AnimationEvent;
}  // namespace engine

namespace game {

class ItemUI;
class PageSwiper;
class SkinTabBtn;
class SkinTabGroup;

/// The skin collection: the cat's skins, the watcher's heads and accessories and the pets,
/// a tab per type, on pages the player swipes. The scene's cat, watcher and pet stay in view
/// above the card: an owned item goes on at once, and the camera frames its wearer. An item
/// the player does not own opens the info view: a large preview and how it is earned.
class SkinPanel : public BasePanel {
public:
    engine::Ref<PageSwiper> pageItem;
    engine::Ref<SkinTabGroup> tabGroup;
    /// Puts on a random owned item of the tab.
    engine::Ref<engine::Button> rdBtn;
    /// Takes the accessory or the pet off (on those two tabs only).
    engine::Ref<engine::Button> noneBtn;
    /// Closes the info view.
    engine::Ref<engine::Button> closeBtn;
    /// Templates of a cell, a page and a page dot, and the parents of pages and dots.
    engine::Ref<engine::GameObject> itemPrefab;
    engine::Ref<engine::GameObject> tabPrefab;
    engine::Transform* tabTrf = nullptr;
    engine::Ref<engine::GameObject> tabSelectedPoint;
    engine::Transform* tabPointsTrf = nullptr;
    /// The grid view and the info view, one shown at a time.
    engine::Ref<engine::GameObject> mainPanel;
    engine::Ref<engine::GameObject> infoItemPopup;
    engine::Ref<engine::Text> itemNameTxt;
    /// The info view's picture of the watcher's items; the cat and the pet are shown alive.
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::SkeletonGraphic> catSke;
    engine::Ref<engine::SkeletonGraphic> petSke;
    /// Leads to where the item is earned: the store, a run, the achievements.
    engine::Ref<engine::Button> actionBtn;
    /// Progress toward earning the item, 0 to 1; its parent is the progress row.
    engine::Ref<engine::Image> processImg;
    engine::Ref<engine::Text> processTxt;
    engine::Ref<engine::Text> actionTxt;
    /// The effect of the previewed item, if it has one.
    engine::Ref<engine::UIParticleSystem> vfx;
    VFXType infoVfxType = VFXType::None;
    ItemUnlockType curTypeInfo = ItemUnlockType::Lock;
    /// Cells per page; at least 1.
    std::int32_t limitItemPerTab = 6;
    /// The grid is built on the first opening, then only refreshed.
    bool isFirstTimeInit = true;
    /// Every cell, by item id.
    std::map<std::int32_t, engine::Ref<ItemUI>> itemsUI;
    /// The highlighted cell: the last one put on.
    engine::Ref<ItemUI> curItemClicked;
    engine::Ref<SkinTabBtn> curTabBtnClicked;

    /// Opens on the cat skins, the home bar's skin badge off.
    void Show() override;
    /// The camera back at the street's height, the home bar's skin badge refreshed.
    void Hide() override;
    /// Builds the grid the first time, refreshes it afterwards.
    void Init();
    /// The info view of the item of `itemUI`, which the player does not own.
    void ShowInfoItem(ItemUI* itemUI);
    /// Each tab's badge: on while one of its items waits to be claimed or to be first worn.
    void SetNotifiTabBtn();
    /// Marks the tiles of the items being worn, in every tab, and only those.
    void ShowWornTiles();
    void SetActiveNoneBtn(bool isActive);
    void OnBtnRdClicked();
    void OnBtnNoneClicked();
    void OnBtnCloseClicked();
    void OnBtnActionClicked();
    /// The cat preview's animation events: "on_fx" restarts a particle effect.
    void AnimationState_Event(const engine::AnimationEvent& event);

    /// The info view's close button, while it is shown; a tab screen has no other way out.
    engine::Button* BackButton() const override;

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void Awake() override;

private:
    void BuildGrid();
    void BuildPages(ItemType type, SkinTabBtn& tab);
    /// The info view's parts for a cat skin, a pet, or a watcher's item.
    void PreviewCat(const ItemData& item);
    void PreviewPet(const ItemData& item);
    void ShowUnlockWay(const ItemData& item);
    void ClearVfx();
};

}  // namespace game
