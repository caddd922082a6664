/*
 * Collects the tabs below it into a map keyed by type, hands the Gameplay, Map and Store tabs
 * their screens and opens on Gameplay. Awake has to run before Start, since both the filling and
 * the first click look their tab up in that map.
 */
#include "game/ui/HomeTabGroup.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "game/ui/HomeTabBtn.h"
#include "game/ui/UIController.h"
#include "game/ui/panels/HomeScreenPanel.h"
#include "game/ui/panels/MapPanel.h"
#include "game/ui/panels/StorePanel.h"
#include "game/ui/panels/TopbarPanel.h"

namespace game {

void HomeTabGroup::Awake() {
    std::vector<HomeTabBtn*> found;
    gameObject()->GetComponentsInChildren(found, true);
    for (HomeTabBtn* tab : found) {
        // The first tab of a type wins: emplace leaves the map unchanged for a second one, which
        // is logged and not given this group as its tabGroup.
        if (!tabs.emplace(tab->type, tab).second) {
            engine::Log::Error("homeTabGroup: two tabs of type " + std::to_string(static_cast<int>(tab->type)));
            continue;
        }
        tab->tabGroup = this;
    }
    skinBtn = GetTab(HomeTabType::Skin);
    shopBtn = GetTab(HomeTabType::Store);
}

void HomeTabGroup::Start() {
    // The screens must be in place before the click, because OnClick shows what tabsTarget holds
    // at that moment.
    InitTabGroup();
    if (HomeTabBtn* gameplay = GetTab(HomeTabType::Gameplay)) gameplay->OnClick();
}

void HomeTabGroup::InitTabGroup() {
    UIController* ui = UIController::Instance();
    auto fill = [this](HomeTabType type, std::vector<engine::Ref<BasePanel>> panels) {
        if (HomeTabBtn* tab = GetTab(type)) tab->tabsTarget = std::move(panels);
    };
    fill(HomeTabType::Gameplay, {ui->homeScreenPanel.Get(), ui->topbarPanel.Get()});
    fill(HomeTabType::Map, {ui->mapPanel.Get()});
    fill(HomeTabType::Store, {ui->storePanel.Get()});
}

HomeTabBtn* HomeTabGroup::GetTab(HomeTabType type) const {
    auto found = tabs.find(type);
    return found == tabs.end() ? nullptr : found->second;
}

void HomeTabGroup::OnTabSelected(TabBtn* btn) {
    if (btn == tabSelected) return;
    TabGroup::OnTabSelected(btn);
    for (const auto& [type, tab] : tabs) {
        if (tab == btn) tabSelected = btn;
    }
}

}  // namespace game
