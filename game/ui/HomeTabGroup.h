#pragma once

#include <map>

#include "game/ui/HomeTabType.h"
#include "game/ui/TabGroup.h"

namespace game {

class HomeTabBtn;

/// The home screen's bottom bar. Other screens switch it by fetching a tab with GetTab and
/// performing that tab's click.
class HomeTabGroup : public TabGroup {
public:
    std::map<HomeTabType, HomeTabBtn*> tabs;
    HomeTabBtn* skinBtn = nullptr;
    HomeTabBtn* shopBtn = nullptr;

    /// Gives each tab its screens from UIController's fields.
    void InitTabGroup();
    /// The tab of `type`, or nullptr.
    HomeTabBtn* GetTab(HomeTabType type) const;
    /// Nothing for the selected tab; otherwise the tap sound, an interstitial request and
    /// the new selection.
    void OnTabSelected(TabBtn* btn) override;

protected:
    void Awake() override;
    /// Fills the tabs' screens and selects the Gameplay tab.
    void Start() override;
};

}  // namespace game
