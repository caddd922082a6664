/*
 * Wires the bottom bar in three stages: Awake collects the tabs by type, Start gives them their
 * panels and selects the Gameplay tab, and Update watches for the store badge. The `tabs` map is
 * the shared state, so it must be filled before anything looks a tab up through GetTab. Selection
 * from code goes through the tab's own click handler, the same path a tap takes.
 */
#include "game/ui/panels/HomeTabGroup.h"

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "game/data/DataManager.h"
#include "game/ui/UIController.h"
#include "game/ui/panels/HomeScreenPanel.h"
#include "game/ui/panels/HomeTabBtn.h"
#include "game/ui/panels/CatHousePanel.h"
#include "game/ui/panels/MapPanel.h"
#include "game/ui/panels/SkinPanel.h"
#include "game/ui/panels/StorePanel.h"
#include "game/ui/panels/TopbarPanel.h"

namespace game {

void HomeTabGroup::Awake() {
    std::vector<HomeTabBtn*> found;
    gameObject()->GetComponentsInChildren(found, true);
    for (HomeTabBtn* tab : found) {
        // `emplace` keeps the first tab of a type. A second one is logged and can't be reached
        // through GetTab, yet it still gets its `tabGroup` below.
        if (!tabs.emplace(tab->type, tab).second) {
            engine::Log::Error(gameObject()->name + ": two tabs of type " +
                               std::to_string(static_cast<int>(tab->type)));
        }
        tab->tabGroup = this;
    }
    skinBtn = GetTab(HomeTabType::Skin);
    shopBtn = GetTab(HomeTabType::Store);
}

void HomeTabGroup::Start() {
    InitTabGroup();
    // The bar selects its home tab itself: no tap sound and no advert, which would
    // otherwise greet the player on every return home after a run.
    selectingAtStart = true;
    SelectTab(HomeTabType::Gameplay);
    selectingAtStart = false;
}

void HomeTabGroup::InitTabGroup() {
    UIController* ui = UIController::Instance();
    // Built from the panels the UIController holds at this moment. A null panel is skipped below,
    // and the order within a list is the order in `tabsTarget`.
    const std::map<HomeTabType, std::vector<BasePanel*>> targets = {
        {HomeTabType::Gameplay, {ui->homeScreenPanel.Get(), ui->topbarPanel.Get()}},
        {HomeTabType::Map, {ui->mapPanel.Get()}},
        {HomeTabType::CatHouse, {ui->catHousePanel.Get()}},
        {HomeTabType::Skin, {ui->skinPanel.Get()}},
        {HomeTabType::Store, {ui->storePanel.Get()}},
    };
    for (const auto& [type, panels] : targets) {
        HomeTabBtn* tab = GetTab(type);
        if (!tab) continue;
        // Emptied first, so a repeated call replaces the targets instead of doubling them.
        tab->tabsTarget.clear();
        for (BasePanel* panel : panels) {
            if (panel) tab->tabsTarget.emplace_back(panel);
        }
    }
}

void HomeTabGroup::OnTabSelected(TabBtn* btn) {
    if (btn == tabSelected.Get()) return;
    if (!selectingAtStart) TabGroup::OnTabSelected(btn);
    // Only a button found in the map is stored here, so a duplicate rejected in Awake doesn't
    // match.
    for (const auto& [type, tab] : tabs) {
        if (tab.Get() == btn) tabSelected = btn;
    }
}

HomeTabBtn* HomeTabGroup::GetTab(HomeTabType type) const {
    auto found = tabs.find(type);
    return found == tabs.end() ? nullptr : found->second.Get();
}

void HomeTabGroup::SelectTab(HomeTabType type) const {
    if (HomeTabBtn* tab = GetTab(type)) tab->OnPointerClick({});
}

void HomeTabGroup::Update() {
    HomeTabBtn* shop = shopBtn.Get();
    // With the badge already on there is nothing to do, which spares the clock and record lookups
    // on those frames. This method only turns the badge on, never off.
    if (!shop || shop->IsOnNotifiIcon()) return;
    const StorePanel* store = UIController::Instance()->storePanel.Get();
    // While the store is open the badge isn't lit; the check resumes once the panel no longer
    // shows.
    if (store && store->IsShowing()) return;
    const std::int64_t now = engine::Engine::Get().clock().UnixSeconds();
    if (DataManager::Instance()->StoreAdvertWait(now, STORE_ADS_COOLDOWN) == 0) shop->SetNotifi(true);
}

}  // namespace game
