/*
 * Builds and refreshes the grid of the skin collection and handles the buttons that put on a
 * random item or take one off. Show leads to Init, which makes pages and cells on the first
 * opening and feeds the cells fresh data afterwards, then updates the badges and selects the first
 * tab. BuildPages fills itemsUI, the map from item id to cell that the refresh, the random pick
 * and the worn marks all go through. The two buttons act on curTabBtnClicked and do nothing while
 * it is empty.
 */
#include "game/ui/panels/SkinPanel.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/fx/UIParticleSystem.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/DataManager.h"
#include "game/play/Enermy.h"
#include "game/play/GameplayController.h"
#include "game/play/PetController.h"
#include "game/play/StreetLayout.h"
#include "game/ui/ItemUI.h"
#include "game/ui/PageSwiper.h"
#include "game/ui/RowList.h"
#include "game/ui/SkinTabBtn.h"
#include "game/ui/SkinTabGroup.h"
#include "game/ui/StreetCamera.h"
#include "game/ui/UIController.h"
#include "game/ui/panels/HomeTabBtn.h"
#include "game/ui/panels/HomeTabGroup.h"

namespace game {
namespace {

/// The types shown, tab by tab; decorations belong to the cat house.
constexpr ItemType SHOWN_TYPES[] = {ItemType::PlayerSkin, ItemType::EnermyAcc, ItemType::EnermySkin,
                                    ItemType::Pet};
/// Seconds the camera takes back to the street's height when the collection closes.
constexpr float CAMERA_BACK_TIME = 1;

void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void SkinPanel::VisitFields(engine::FieldVisitor& v) {
    BasePanel::VisitFields(v);
    v.Field("limitItemPerTab", limitItemPerTab);
}

void SkinPanel::Awake() {
    BasePanel::Awake();
    Bind("scroll", pageItem);
    Bind("tabGroup", tabGroup);
    BindButton("rdBtn", rdBtn, [this] { OnBtnRdClicked(); });
    BindButton("noneBtn", noneBtn, [this] { OnBtnNoneClicked(); });
    Bind("itemPrefab", itemPrefab);
    Bind("tabPrefab", tabPrefab);
    Bind("tabTrf", tabTrf);
    Bind("tabSelectedPoint", tabSelectedPoint);
    Bind("tabPointsTrf", tabPointsTrf);
    Bind("mainPanel", mainPanel);
    Bind("infoItemPopup", infoItemPopup);
    // The info view's parts are bound inside it: the cells have an "icon" of their own.
    engine::GameObject* info = infoItemPopup.Get();
    // Without the info view nothing below is bound, and neither its buttons nor the cat's events
    // get a listener.
    if (!info) return;
    auto bindInfo = [info](std::string_view name, auto& field) { BindRequired(*info, name, field); };
    bindInfo("itemNameTxt", itemNameTxt);
    bindInfo("icon", icon);
    bindInfo("catSke", catSke);
    bindInfo("petSke", petSke);
    bindInfo("processImg", processImg);
    bindInfo("processTxt", processTxt);
    bindInfo("actionTxt", actionTxt);
    bindInfo("closeBtn", closeBtn);
    bindInfo("actionBtn", actionBtn);
    if (engine::Button* close = closeBtn.Get())
        ListenClick(
            *close, [this] { OnBtnCloseClicked(); }, ButtonSound::Tap);
    if (engine::Button* action = actionBtn.Get())
        ListenClick(
            *action, [this] { OnBtnActionClicked(); }, ButtonSound::Tap);
    // The animation state is used only after Initialize succeeds. A cat that fails it gets no
    // listener, so its events never reach AnimationState_Event.
    if (engine::SkeletonGraphic* cat = catSke.Get(); cat && cat->Initialize()) {
        cat->state().onEvent.AddListener([this](engine::TrackEntry&, const engine::AnimationEvent& event) {
            AnimationState_Event(event);
        });
    }
}

void SkinPanel::Show() {
    BasePanel::Show();
    HomeTabGroup* home = UIController::Instance()->homeTabGroup.Get();
    if (HomeTabBtn* skinTab = home ? home->skinBtn.Get() : nullptr) skinTab->SetNotifi(false);
    // ShowInfoItem turns the grid off and Hide turns off only the info view, so a panel closed
    // from the info view would open empty without this.
    SetShown(mainPanel.Get(), true);
    Init();
}

void SkinPanel::Hide() {
    // Read before the base class hides the panel. Hiding a panel that was not showing then stops
    // below, without moving the camera or touching the badge.
    const bool wasShowing = IsShowing();
    BasePanel::Hide();
    if (!wasShowing) return;
    MoveCameraTo(StreetLayout::CAMERA_Y, CAMERA_BACK_TIME, true);
    UIController::Instance()->SetNotifiCollectionBtn();
    SetShown(infoItemPopup.Get(), false);
}

void SkinPanel::Init() {
    if (isFirstTimeInit) {
        BuildGrid();
    } else {
        for (const ItemData& item : DataManager::Instance()->itemDatas) {
            // Items of types outside SHOWN_TYPES have no cell and are passed over, as is a cell
            // that no longer exists.
            auto cell = itemsUI.find(item.id);
            if (cell != itemsUI.end() && cell->second) cell->second->SetData(item);
        }
    }
    SetNotifiTabBtn();
    // Every opening starts on the cat skins.
    if (SkinTabGroup* tabs = tabGroup.Get()) tabs->SelectTab(ItemType::PlayerSkin);
}

void SkinPanel::BuildGrid() {
    SkinTabGroup* tabs = tabGroup.Get();
    // Every part is checked before the first page is made, because BuildPages dereferences the
    // templates and parents without testing them.
    if (!itemPrefab || !tabPrefab || !tabSelectedPoint || !tabTrf || !tabPointsTrf || !tabs) return;
    for (ItemType type : SHOWN_TYPES) {
        auto tab = tabs->tabs.find(type);
        if (tab == tabs->tabs.end()) {
            engine::Log::Error("skinPanel: no tab for item type " + std::to_string(static_cast<int>(type)));
            // A type without a tab is logged and left out, and the other types are still built.
            continue;
        }
        BuildPages(type, *tab->second);
    }
    // Cleared only after the build, so an opening that found a part missing tries again on the
    // next one. A type skipped for want of a tab does not count as missing and is not retried.
    isFirstTimeInit = false;
}

// Collects the items of one type and spreads them over as many pages as they need, with one dot
// per page. The page and its dot are appended to the tab's two lists in the same pass, so the
// lists grow in step.
void SkinPanel::BuildPages(ItemType type, SkinTabBtn& tab) {
    std::vector<const ItemData*> items;
    for (const ItemData& item : DataManager::Instance()->itemDatas) {
        if (item.type == type) items.push_back(&item);
    }
    // The limit can be set through VisitFields, so it is raised to at least 1 to keep the division
    // below from dividing by zero.
    const size_t perPage = static_cast<size_t>(std::max(limitItemPerTab, 1));
    // Rounds up: 13 items at 6 a page give (13 + 5) / 6 = 3 pages. No items give 5 / 6 = 0, so the
    // tab gets neither a page nor a dot.
    const size_t pages = (items.size() + perPage - 1) / perPage;
    const std::string& tabName = tab.gameObject()->name;
    for (size_t p = 0; p < pages; ++p) {
        const std::string number = std::to_string(p + 1);
        engine::GameObject* page = &AddRow(*tabPrefab.Get(), *tabTrf, tabName + "Page" + number);
        tab.tabTarget.emplace_back(page);
        // The last page stops at the end of the list: with 13 items at 6 a page, the third page
        // runs from 12 to min(18, 13) and holds one cell.
        for (size_t i = p * perPage; i < std::min((p + 1) * perPage, items.size()); ++i) {
            engine::GameObject* cell = &AddRow(*itemPrefab.Get(), *page->transform(), items[i]->name);
            if (ItemUI* item = cell->GetComponent<ItemUI>()) {
                item->SetData(*items[i]);
                // If two items shared an id, the later cell would replace the earlier one here,
                // and refreshes would reach only that one.
                itemsUI[items[i]->id] = item;
            }
        }
        tab.tabPointTarget.emplace_back(
            &AddRow(*tabSelectedPoint.Get(), *tabPointsTrf, tabName + "Dot" + number));
    }
}

void SkinPanel::SetNotifiTabBtn() {
    SkinTabGroup* tabs = tabGroup.Get();
    if (!tabs) return;
    const DataManager* data = DataManager::Instance();
    for (const auto& [type, tab] : tabs->tabs)
        tab->SetNotifi(data->IsItemWaiting(type));
}

void SkinPanel::SetActiveNoneBtn(bool isActive) {
    if (engine::Button* none = noneBtn.Get()) none->gameObject()->SetActive(isActive);
}

void SkinPanel::OnBtnRdClicked() {
    const SkinTabBtn* tab = curTabBtnClicked.Get();
    if (!tab) return;
    std::vector<const SaveDataItem*> owned = DataManager::Instance()->WearableItems(tab->tabType);
    if (owned.empty()) return;
    // The pick is used as an index into `owned`, so Range must leave out its upper bound: with 3
    // items the valid picks are 0 to 2. The empty list has already returned above.
    const int pick = engine::Engine::Get().random().Range(0, static_cast<int>(owned.size()));
    // Put on through the item's own cell; the statuses stay as they are.
    auto cell = itemsUI.find(owned[static_cast<size_t>(pick)]->id);
    if (cell != itemsUI.end() && cell->second) cell->second->SetSkin();
    ShowWornTiles();
}

// Acts on the accessory and pet tabs only; on the others it just redraws the worn marks.
void SkinPanel::OnBtnNoneClicked() {
    const SkinTabBtn* tab = curTabBtnClicked.Get();
    if (!tab) return;
    GameplayController* run = GameplayController::Instance();
    DataManager* data = DataManager::Instance();
    if (tab->tabType == ItemType::EnermyAcc) {
        // The record is changed whether or not a watcher is in the scene; the scene's watcher is
        // redressed only if there is one.
        data->EquipSkin(ItemType::EnermyAcc, DataModel::NO_ENERMY_ACC);
        if (Enermy* watcher = run->enermy.Get())
            watcher->CreateEnermySkin(DataModel::NO_ENERMY_ACC, ItemType::EnermyAcc, true);
    } else if (tab->tabType == ItemType::Pet) {
        // With a pet in the street the removal goes through its controller; the record is changed
        // directly only when there is none.
        if (PetController* pet = run->street.petController.Get())
            pet->HidePet();
        else
            data->RemovePet();
        curItemClicked.Reset();
    }
    ShowWornTiles();
}

// Goes over the cells of every tab, because the cell whose item came off needs redrawing as much
// as the one whose item went on. Locked cells are left untouched.
void SkinPanel::ShowWornTiles() {
    for (const auto& [id, cell] : itemsUI) {
        if (cell && cell->saveData.status != ItemStatus::Locked) cell->ShowWorn();
    }
}

// Returns null while the grid is showing, so the close button is offered only when there is an
// info view to close.
engine::Button* SkinPanel::BackButton() const {
    const engine::GameObject* info = infoItemPopup.Get();
    return info && info->activeSelf() ? closeBtn.Get() : nullptr;
}

}  // namespace game
