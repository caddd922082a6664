#pragma once

#include <map>

#include "game/data/ContentEnums.h"
#include "game/ui/TabGroup.h"

namespace game {

class StoreTabBtn;

/// The store's item-type tabs.
class StoreTabGroup : public TabGroup {
public:
    std::map<ItemType, StoreTabBtn*> tabs;

    /// Nothing for the selected tab; otherwise the tap sound, an interstitial request, the
    /// new selection, and every other tab reset.
    void OnTabSelected(TabBtn* btn) override;

protected:
    void Awake() override;
};

}  // namespace game
