/*
 * Runs one item tile: its look, and what a tap on it does. SetData copies the item and its save
 * record into the tile, and a tap branches on the status in that copy: it opens the item's info,
 * opens the reward panel or puts the item on. Putting it on goes through SetSkin to the character
 * in the scene, after which the SkinPanel refreshes its tiles and tab marks.
 */
#include "game/ui/ItemUI.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/data/DataManager.h"
#include "game/feedback/SoundController.h"
#include "game/foundation/RequiredChild.h"
#include "game/play/Enermy.h"
#include "game/play/GameplayController.h"
#include "game/play/PetController.h"
#include "game/play/PlayerController.h"
#include "game/ui/ButtonTap.h"
#include "game/ui/PageSwiper.h"
#include "game/ui/UIController.h"
#include "game/ui/panels/RewardPanel.h"
#include "game/ui/panels/SkinPanel.h"

namespace game {
namespace {

/// An item the player does not own shows dimmed; owned ones are bright.
constexpr engine::Color LOCKED_TINT{0.55f, 0.55f, 0.62f, 1};
constexpr engine::Color OWNED_TINT{1, 1, 1, 1};

void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void ItemUI::VisitFields(engine::FieldVisitor& v) {
    v.Field("baseImg", baseImg);
    v.Field("selectedImg", selectedImg);
}

void ItemUI::Awake() {
    btn = gameObject()->GetComponent<engine::Button>();
    BindRequired(*gameObject(), "icon", icon);
    BindRequired(*gameObject(), "lockIcon", lockIcon);
    BindRequired(*gameObject(), "adsIcon", adsIcon);
    BindRequired(*gameObject(), "notifiIcon", notifiIcon);
    // The tap sounds in the handler, once the tap is taken.
    if (engine::Button* button = btn.Get())
        ListenTap(
            *button, [this] { OnBtnItemClicked(); }, ButtonSound::Silent);
}

void ItemUI::SetData(const ItemData& item) {
    data = item;
    DataManager* manager = DataManager::Instance();
    if (engine::Image* picture = icon.Get()) {
        if (auto sprite = manager->itemsImg.find(item.name); sprite != manager->itemsImg.end()) {
            picture->SetSprite(sprite->second);
            picture->SetNativeSize();
        } else {
            engine::Log::Error("dont exist item " + item.name);
        }
    }
    SetShown(notifiIcon.Get(), false);
    const SaveDataItem* owned = manager->FindOwned(item.id);
    if (engine::Image* picture = icon.Get()) {
        // An item without a save record is dimmed just like one whose record says Locked.
        picture->color = owned && owned->status != ItemStatus::Locked ? OWNED_TINT : LOCKED_TINT;
    }
    if (!owned) return;
    // This is a copy, so OnBtnItemClicked has to update its status by hand after UseItem.
    saveData = *owned;
    if (saveData.status == ItemStatus::Locked) return;
    SetShown(lockIcon.Get(), false);
    // HasUnlocked shows both the adverts icon and the notification mark, HasClaim only the mark,
    // and HasUsed neither.
    SetShown(adsIcon.Get(), saveData.status == ItemStatus::HasUnlocked);
    SetShown(notifiIcon.Get(), saveData.status != ItemStatus::HasUsed);
    ShowWorn();
}

// The item's type picks who wears it; a character not present at the moment is skipped, and Deco
// items have no wearer. Both Enermy types share one call, which tells them apart by the type
// passed along.
void ItemUI::SetSkin() {
    GameplayController* run = GameplayController::Instance();
    switch (data.type) {
        case ItemType::PlayerSkin:
            if (PlayerController* cat = run->street.playerController.Get())
                cat->SetSkin(data.name, data.fx, true);
            break;
        case ItemType::EnermyAcc:
        case ItemType::EnermySkin:
            if (Enermy* watcher = run->enermy.Get()) watcher->CreateEnermySkin(data.name, data.type, true);
            break;
        case ItemType::Pet:
            if (PetController* pet = run->street.petController.Get()) pet->SetSkin(data.name, true);
            break;
        case ItemType::Deco:
            break;
    }
}

void ItemUI::ResetImg() {
    ShowTile(baseImg);
}

// Asks DataManager and not the saved status, because HasUsed stays set on an item that has since
// been taken off.
void ItemUI::ShowWorn() {
    ShowTile(DataManager::Instance()->IsWorn(data) ? selectedImg : baseImg);
}

void ItemUI::OnBtnItemClicked() {
    // A tile outside a SkinPanel ignores taps, without even a sound.
    SkinPanel* panel = gameObject()->GetComponentInParent<SkinPanel>();
    if (!panel) return;
    // Done before the returns below, so it holds for a tap that changes nothing too.
    if (PageSwiper* pages = panel->pageItem.Get()) pages->canSwiper = false;
    SoundController::Instance()->PlayOneShotClipByName(SoundController::BTN_TAP);
    DataManager* manager = DataManager::Instance();
    // The highlighted tile is left alone only while its item is still worn: the random and
    // the none buttons take it off without moving the highlight, and a tap puts it on again.
    if (panel->curItemClicked.Get() == this && manager->IsWorn(data)) return;
    // Locked and HasUnlocked return from inside the switch, so the highlight does not move and
    // SetSkin does not run; the other two go on to the shared steps after it.
    switch (saveData.status) {
        case ItemStatus::Locked:
            panel->ShowInfoItem(this);
            return;
        case ItemStatus::HasUnlocked:
            if (RewardPanel* reward = UIController::Instance()->rewardPanel.Get()) reward->Show(this, {});
            return;
        case ItemStatus::HasClaim:
            SetShown(adsIcon.Get(), false);
            manager->UseItem(data.id);
            // Keeps the tile's copy in step, so that a later tap takes the HasUsed branch and does
            // not call UseItem again.
            saveData.status = ItemStatus::HasUsed;
            SetShown(notifiIcon.Get(), false);
            break;
        case ItemStatus::HasUsed:
            break;
    }
    // The item is put on before the panel refreshes, so the refresh works from the new state.
    panel->curItemClicked = this;
    SetSkin();
    panel->ShowWornTiles();
    panel->SetNotifiTabBtn();
}

// The picture changed here is the Image on the tile's own object, not the child `icon` that
// SetData fills; a tile without one is left alone.
void ItemUI::ShowTile(const std::string& sprite) {
    if (auto* tile = gameObject()->GetComponent<engine::Image>()) tile->SetSprite(sprite);
}

}  // namespace game
