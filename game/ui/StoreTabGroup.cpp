/*
 * Gathers the store's tabs by item type and keeps one selected. A tap reaches OnTabSelected
 * through the tab's back reference, set in Awake.
 */
#include "game/ui/StoreTabGroup.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "game/ui/StoreTabBtn.h"

namespace game {

void StoreTabGroup::Awake() {
    std::vector<StoreTabBtn*> found;
    gameObject()->GetComponentsInChildren(found, true);
    for (StoreTabBtn* tab : found) {
        tabs.emplace(tab->tabType, tab);
        tab->tabGroup = this;
    }
}

void StoreTabGroup::OnTabSelected(TabBtn* btn) {
    // A repeated tap on the selected tab stops here, before the base call's sound and advert.
    if (btn == tabSelected.Get()) return;
    TabGroup::OnTabSelected(btn);
    for (const auto& [type, tab] : tabs) {
        if (tab == btn) {
            tabSelected = btn;
        } else {
            tab->ResetBtn();
        }
    }
}

}  // namespace game
