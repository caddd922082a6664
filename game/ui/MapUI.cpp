/*
 * Dresses a region's card and keeps its locked or open look in step with the player's record.
 * Awake binds the parts and wires the advert button once; SetData then sets what depends on the
 * region alone and ends in UpdateData, which works out the unlock state and can be called again by
 * itself. A watched advert comes back through OnAdvertWatched, which raises the count and
 * refreshes the card by that same path.
 */
#include "game/ui/MapUI.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/DataManager.h"
#include "game/foundation/RequiredChild.h"
#include "game/services/AdsController.h"
#include "game/ui/ButtonTap.h"
#include "game/ui/UIController.h"
#include "game/ui/panels/SelectLevelPanel.h"

namespace game {
namespace {

const engine::Color OPEN_TINT{1, 1, 1, 1};
const engine::Color LOCKED_TINT{0.6f, 0.6f, 0.6f, 0.5f};

// A name without an entry gives null, and SetData then leaves the image's present sprite alone.
std::shared_ptr<const engine::Sprite> Lookup(const ArtTables::SpriteTable& table, std::string_view name) {
    auto found = table.find(name);
    return found == table.end() ? nullptr : found->second;
}

}  // namespace

void MapUI::Awake() {
    const engine::GameObject& card = *gameObject();
    BindRequired(card, "preview", preview);
    BindRequired(card, "flag", flag);
    BindRequired(card, "adsBtn", adsBtn);
    BindRequired(card, "processBar", processBar);
    BindRequired(card, "regionName", regionName);
    BindRequired(card, "descriptionTxt", descriptionTxt);
    BindRequired(card, "processTxt", processTxt);
    BindRequired(card, "lockIcon", lockIcon);
    BindRequired(card, "playTag", playTag);
    BindRequired(card, "levelTxt", levelTxt);
    btn = card.GetComponent<engine::Button>();
    if (engine::Button* ads = adsBtn.Get()) ListenTap(*ads, [this] { OnBtnAdsClicked(); });
}

void MapUI::SetData(MapRegion newRegion) {
    region = newRegion;
    DataManager* data = DataManager::Instance();
    const std::string_view name = MapRegionName(region);
    // The postcard of the region frames the card.
    if (engine::Image* card = gameObject()->GetComponent<engine::Image>())
        card->SetSprite("MapCards/" + std::string(name));
    if (auto sprite = Lookup(data->flags, name); sprite && flag) flag->SetSprite(sprite);
    if (auto sprite = Lookup(data->mapPreviews, name); sprite && preview) preview->SetSprite(sprite);
    if (engine::Text* label = regionName.Get()) label->text = std::string(name);
    if (engine::Button* button = btn.Get()) {
        // SetData may run more than once on a card, so the old tap handler is cleared before a new
        // one is added.
        button->onClick.RemoveAllListeners();
        ListenTap(*button, [this] {
            // The levels are looked up at the tap, not when the card is dressed. A region with no
            // levels opens nothing.
            LevelTable* levels = DataManager::Instance()->RegionLevels(region);
            SelectLevelPanel* grid = UIController::Instance()->selectLevelPanel.Get();
            if (levels && levels->Count() > 0 && grid) grid->Show(*levels);
        });
    }
    // Only Japan opens by adverts.
    if (engine::Button* ads = adsBtn.Get()) ads->gameObject()->SetActive(region == MapRegion::JAPAN);
    // The counts in these texts are typed out, so a change to the DataModel limits has to be
    // repeated here. Other regions keep the text the label already has.
    if (engine::Text* label = descriptionTxt.Get()) {
        if (region == MapRegion::JAPAN) label->text = "Watch 10 ads to open";
        if (region == MapRegion::FRANCE) label->text = "Complete 100 New York level\nto unlock";
    }
    // Runs last because it refines the advert button set above, hiding it again once enough
    // adverts are counted.
    UpdateData();
}

void MapUI::UpdateData() {
    DataManager* data = DataManager::Instance();
    engine::Button* button = btn.Get();
    if (!button) return;
    // The cast keeps the division from dropping its fraction, and `needed` must not be zero. Only
    // the bar is capped: 12 of 10 fills it to 1 while the label reads "12/10".
    auto progress = [this](std::int32_t done, std::int32_t needed) {
        if (engine::Image* bar = processBar.Get())
            bar->fillAmount = std::min(1.0f, static_cast<float>(done) / needed);
        if (engine::Text* label = processTxt.Get())
            label->text = std::to_string(done) + "/" + std::to_string(needed);
    };
    if (region == MapRegion::JAPAN) {
        const std::int32_t watched = data->Record().watchAddsUnlockMapCount;
        button->SetInteractable(watched >= DataModel::JAPAN_UNLOCK_ADS);
        if (engine::Button* ads = adsBtn.Get())
            ads->gameObject()->SetActive(watched < DataModel::JAPAN_UNLOCK_ADS);
        progress(watched, DataModel::JAPAN_UNLOCK_ADS);
    } else if (region == MapRegion::FRANCE) {
        // The current level is not finished yet, so one is taken off: a player on level 41 has
        // completed 40.
        const std::int32_t completed = data->GetCurLevel(MapRegion::USA) - 1;
        button->SetInteractable(completed >= DataModel::FRANCE_UNLOCK_LEVELS);
        progress(completed, DataModel::FRANCE_UNLOCK_LEVELS);
    }
    // The button's own state decides everything below. USA has no branch above, so its button
    // keeps the state it already had.
    const bool open = button->interactable();
    // A locked card tells how far it is from opening; an open one, where the player is.
    if (engine::Text* label = descriptionTxt.Get()) label->gameObject()->SetActive(!open);
    if (engine::Image* bar = processBar.Get(); bar && bar->gameObject()->parent()) {
        // The bar's parent is switched rather than the bar, so whatever surrounds the bar
        // disappears with it.
        bar->gameObject()->parent()->SetActive(!open);
    }
    if (engine::Text* label = processTxt.Get()) label->gameObject()->SetActive(!open);
    if (engine::GameObject* tag = playTag.Get()) tag->SetActive(open);
    if (engine::Text* label = levelTxt.Get(); label && open) {
        // The current level can lie past the end of the list, so it is capped: 31 in a region of
        // 30 shows "Level 30". An empty or absent list applies no cap.
        std::int32_t level = data->GetCurLevel(region);
        if (const LevelTable* levels = data->RegionLevels(region); levels && levels->Count() > 0)
            level = std::min(level, static_cast<std::int32_t>(levels->Count()));
        label->text = "Level " + std::to_string(level);
    }
    if (engine::GameObject* lock = lockIcon.Get()) lock->SetActive(!open);
    if (engine::Image* picture = preview.Get()) picture->color = open ? OPEN_TINT : LOCKED_TINT;
}

void MapUI::OnBtnAdsClicked() {
    if (DataManager::Instance()->Record().watchAddsUnlockMapCount >= DataModel::JAPAN_UNLOCK_ADS) return;
    // The advert ends some time after this method returns, so the callback holds a Ref and checks
    // it instead of relying on `this`.
    engine::Ref<MapUI> self = this;
    AdsController::Instance()->ShowRewarded(
        [self] {
            if (MapUI* card = self.Get()) card->OnAdvertWatched();
        },
        {});
}

void MapUI::OnAdvertWatched() {
    // The count goes up first, because UpdateData reads it back from the record.
    DataManager::Instance()->CountMapUnlockAdvert();
    UpdateData();
}

}  // namespace game
