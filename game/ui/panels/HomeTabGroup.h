#pragma once

#include <map>

#include "engine/core/Ref.h"
#include "game/ui/TabGroup.h"
#include "game/ui/panels/HomeTabType.h"

namespace game {

class HomeTabBtn;

/// The home screen's bottom bar with its five tabs. The play tab selects itself when the
/// scene starts, so the home screen and the top bar open selected. The store tab's badge
/// comes on when the store's advert reward is ready again.
class HomeTabGroup : public TabGroup {
public:
    /// Seconds after the last watched store advert that its reward is ready again.
    static constexpr std::int64_t STORE_ADS_COOLDOWN = 300;

    /// Every tab among the bar's descendants, by type.
    std::map<HomeTabType, engine::Ref<HomeTabBtn>> tabs;
    /// The skin and store tabs, "skinBtn" and "shopBtn"; other screens set their badges.
    engine::Ref<HomeTabBtn> skinBtn;
    engine::Ref<HomeTabBtn> shopBtn;

    /// Gives each tab the screens it shows.
    void InitTabGroup();
    /// Does nothing for the selected tab; otherwise the tap sound and the advert chance,
    /// and `btn` becomes the selected tab.
    void OnTabSelected(TabBtn* btn) override;
    /// The tab of `type`; nullptr when the bar has none.
    HomeTabBtn* GetTab(HomeTabType type) const;
    /// Selects the tab of `type` as a tap on it would; nothing when the bar has none.
    void SelectTab(HomeTabType type) const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    /// True while the bar selects its home tab when the scene starts.
    bool selectingAtStart = false;
};

}  // namespace game
