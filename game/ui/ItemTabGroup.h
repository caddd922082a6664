#pragma once

#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/data/ContentEnums.h"
#include "game/ui/TabGroup.h"

namespace game {

/// A tab bar with a tab of kind `Tab` per item type: the store's and the collection's.
/// Every such tab among its descendants joins it when it is created.
template <class Tab>
class ItemTabGroup : public TabGroup {
public:
    std::map<ItemType, Tab*> tabs;

    /// Nothing for the selected tab; otherwise the tap sound, an interstitial request, the
    /// new selection, and every other tab reset.
    void OnTabSelected(TabBtn* btn) override {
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
    /// Selects the tab of `type` as a tap on it does; nothing when the bar has none.
    void SelectTab(ItemType type) const {
        if (auto found = tabs.find(type); found != tabs.end()) found->second->OnPointerClick({});
    }

protected:
    void Awake() override {
        std::vector<Tab*> found;
        gameObject()->GetComponentsInChildren(found, true);
        for (Tab* tab : found) {
            tabs.emplace(tab->tabType, tab);
            tab->tabGroup = this;
        }
    }
};

}  // namespace game
