/*
 * Lists the decorations as buttons and opens a detail box for a tapped one, with a hint or a
 * button towards its source. Show builds the buttons once and afterwards refills them by index
 * from Decorations, so both rely on the same item order. Opening and closing also drive the cat
 * house's zoom, and DecoBtn calls back into ShowInfoItem.
 */
#include "game/ui/panels/DecoCollectionPopup.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/DataManager.h"
#include "game/foundation/RequiredChild.h"
#include "game/ui/RowList.h"
#include "game/ui/UIController.h"
#include "game/ui/cathouse/DecoBtn.h"
#include "game/ui/panels/AchievementPanel.h"
#include "game/ui/panels/CatHousePanel.h"
#include "game/ui/panels/HomeTabGroup.h"

namespace game {
namespace {

// The pointers lead into DataManager's itemDatas and hold only while that container is left
// unchanged. Show uses them at once and stores none; the buttons get the item by reference.
std::vector<const ItemData*> Decorations() {
    std::vector<const ItemData*> found;
    for (const ItemData& item : DataManager::Instance()->itemDatas) {
        if (item.type == ItemType::Deco) found.push_back(&item);
    }
    return found;
}

ItemStatus StatusOf(const ItemData& item) {
    const SaveDataItem* entry = DataManager::Instance()->FindOwned(item.id);
    // An item without a saved entry was never obtained, so it counts as Locked.
    return entry ? entry->status : ItemStatus::Locked;
}

/// Where a decoration of `item`'s kind is found, for the kinds no button leads to.
std::string UnlockHint(const ItemData& item) {
    // A level item with a count of 12 reads "Complete 12 levels". A kind not listed gives an empty
    // text, which also wipes the hint of the item shown before.
    switch (item.unlocktype) {
        case ItemUnlockType::Level: return "Complete " + std::to_string(item.count) + " levels";
        case ItemUnlockType::DailyLogin: return "A daily login reward";
        case ItemUnlockType::Shop: return "In the store";
        case ItemUnlockType::Achiement: return "A trophy's reward";
        default: return "";
    }
}

/// The picture at its own size, shrunk evenly when it would overflow its parent's box.
void FitInParent(engine::Image& picture) {
    picture.SetNativeSize();
    engine::RectTransform* rect = picture.rectTransform();
    auto* box = dynamic_cast<engine::RectTransform*>(rect->parent());
    const engine::Vec2 size = rect->sizeDelta;
    float scale = 1;
    // An 800 by 400 picture in a 400 by 400 box gets min(1, 0.5, 1) = 0.5, while a 200 by 100 one
    // stays at 1, as the 1 in the list forbids enlarging. The size checks avoid dividing by zero;
    // without a box the picture keeps its own size.
    if (box && size.x > 0 && size.y > 0) scale = std::min({1.0f, box->size().x / size.x, box->size().y / size.y});
    rect->SetLocalScale({scale, scale, 1});
}

// False shrinks the room to the part above the catalogue, true gives it the full view back.
void ZoomRoom(bool zoomIn) {
    if (CatHousePanel* house = UIController::Instance()->catHousePanel.Get()) house->ZoomBg(zoomIn);
}

}  // namespace

void DecoCollectionPopup::VisitFields(engine::FieldVisitor& v) {
    FramedPanel::VisitFields(v);
    v.Field("decosImg", decosImg);
}

void DecoCollectionPopup::Awake() {
    FramedPanel::Awake();
    Bind("decoBtnPref", decoBtnPref);
    Bind("decoBtnTrf", decoBtnTrf);
    Bind("infoItemPopup", infoItemPopup);
    Bind("itemNameTxt", itemNameTxt);
    Bind("unlockTxt", unlockTxt);
    // The detail box's own picture; the list's buttons have icons too.
    if (engine::GameObject* box = infoItemPopup.Get()) BindRequired(*box, "icon", icon);
    BindButton("buyFromShopBtn", buyFromShopBtn, [this] { OnBtnBuyFromShopClicked(); });
    BindButton("collectFromAchievementBtn", collectFromAchievementBtn,
               [this] { OnBtnCollectionFromAchievementClicked(); });
    BindButton("backBtn", backBtn, [this] { CloseInfo(); });
}

void DecoCollectionPopup::Show() {
    FramedPanel::Show();
    // Closes a detail box left open at the last closing, so the catalogue starts on its list.
    CloseInfo();
    const std::vector<const ItemData*> items = Decorations();
    // An empty list means the buttons are still to be built, so a missing template or parent is
    // tried again at the next opening.
    if (decoBtns.empty()) {
        DecoBtn* prefab = decoBtnPref.Get();
        if (prefab && decoBtnTrf) {
            for (const ItemData* item : items) {
                DecoBtn& button = AddRow(*prefab, *decoBtnTrf, item->name);
                button.SetData(*item, StatusOf(*item));
                decoBtns.emplace_back(&button);
            }
        }
    } else {
        for (size_t i = 0; i < decoBtns.size() && i < items.size(); ++i) {
            // Statuses are looked up anew at each opening, so a decoration gained since loses its
            // lock here.
            if (DecoBtn* button = decoBtns[i].Get()) button->SetData(*items[i], StatusOf(*items[i]));
        }
    }
    ZoomRoom(false);
}

void DecoCollectionPopup::Hide() {
    // CatHousePanel::Hide calls this whether or not the catalogue is open. Without the check, that
    // would zoom the room in again for a catalogue that was already closed.
    if (!IsShowing()) return;
    FramedPanel::Hide();
    ZoomRoom(true);
}

bool DecoCollectionPopup::OnBack() {
    // True tells the caller that the key is used up, so leaving from an open detail box takes two
    // presses: one for the box, one for the catalogue.
    if (infoItemPopup && infoItemPopup->activeSelf()) {
        CloseInfo();
        return true;
    }
    return FramedPanel::OnBack();
}

void DecoCollectionPopup::CloseInfo() {
    if (engine::GameObject* box = infoItemPopup.Get()) box->SetActive(false);
}

std::string DecoCollectionPopup::DecoPicture(const std::string& itemName) const {
    for (const std::string& picture : decosImg) {
        // The whole last part of the path has to match, extension included: "decos/sofa" fits the
        // item "sofa", "decos/sofa.png" does not. The first match wins.
        if (std::filesystem::path(picture).filename() == itemName) return picture;
    }
    return "";
}

void DecoCollectionPopup::ShowInfoItem(const ItemData& data) {
    if (engine::GameObject* box = infoItemPopup.Get()) box->SetActive(true);
    if (engine::Text* label = itemNameTxt.Get()) label->text = data.displayname;
    if (engine::Text* label = unlockTxt.Get()) label->text = UnlockHint(data);
    if (engine::Image* picture = icon.Get()) {
        const std::string sprite = DecoPicture(data.name);
        // Without a large picture the image is hidden; otherwise the box would still show the
        // previous item's.
        picture->gameObject()->SetActive(!sprite.empty());
        if (!sprite.empty()) {
            picture->SetSprite(sprite);
            FitInParent(*picture);
        }
    }
    if (engine::Button* shop = buyFromShopBtn.Get()) {
        // An item has one unlocktype, so at most one of the two buttons shows; for other kinds
        // both are hidden and the hint stands alone.
        shop->gameObject()->SetActive(data.unlocktype == ItemUnlockType::Shop);
    }
    if (engine::Button* trophies = collectFromAchievementBtn.Get()) {
        trophies->gameObject()->SetActive(data.unlocktype == ItemUnlockType::Achiement);
    }
}

void DecoCollectionPopup::OnBtnCollectionFromAchievementClicked() {
    // The trophies are drawn below the catalogue: it steps aside, and the house is there
    // again when they close.
    Hide();
    if (AchievementPanel* trophies = UIController::Instance()->achievementPanel.Get()) trophies->Show();
}

void DecoCollectionPopup::OnBtnBuyFromShopClicked() {
    if (HomeTabGroup* tabs = UIController::Instance()->homeTabGroup.Get()) tabs->SelectTab(HomeTabType::Store);
}

}  // namespace game
