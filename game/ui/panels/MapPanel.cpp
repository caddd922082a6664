/*
 * Builds the region cards lazily on the first opening and refreshes the same cards afterwards.
 * `mapList` decides which path Show takes.
 */
#include "game/ui/panels/MapPanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/data/ContentEnums.h"
#include "game/ui/MapUI.h"
#include "game/ui/RowList.h"
#include "game/ui/UIController.h"
#include "game/ui/panels/RateUsPopup.h"
#include "game/ui/panels/SelectLevelPanel.h"

namespace game {

void MapPanel::Awake() {
    BasePanel::Awake();
    Bind("mapParent", mapParent);
    Bind("mapPrefab", mapPrefab);
    BindButton("ComingSoonBtn", ComingSoonBtn, [] {
        if (RateUsPopup* rate = UIController::Instance()->rateUsPopup.Get()) rate->Show();
    });
}

void MapPanel::Show() {
    BasePanel::Show();
    // A filled list means the cards exist, so they only reread their data; building again would
    // add a second set.
    if (!mapList.empty()) {
        for (engine::Ref<MapUI>& card : mapList) {
            if (MapUI* ui = card.Get()) ui->UpdateData();
        }
        return;
    }
    engine::GameObject* prefab = mapPrefab.Get();
    // Returning here leaves `mapList` empty, so the next opening tries to build again.
    if (!prefab || !mapParent) return;
    for (MapRegion region : MAP_REGIONS) {
        MapUI* card = AddRow(*prefab, *mapParent, std::string(MapRegionName(region))).GetComponent<MapUI>();
        if (!card) continue;
        card->SetData(region);
        mapList.push_back(card);
    }
    // The rows were added after this button, so it is moved behind them to close the list.
    if (engine::Button* soon = ComingSoonBtn.Get()) soon->gameObject()->SetAsLastSibling();
}

void MapPanel::Hide() {
    BasePanel::Hide();
    if (SelectLevelPanel* grid = UIController::Instance()->selectLevelPanel.Get()) grid->Hide();
}

}  // namespace game
