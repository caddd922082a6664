/*
 * Fills the room with cats for the unlocked skins and with the owned decorations, then pans and
 * scales it. Awake binds the parts and collects the walking areas; Show adds what was gained since
 * the last opening, as cats stay placed between openings. Zooming ends in ScaleRoom, which takes
 * its scale from ZoomScale and its focus from MiddleOfView or PlaceInRoom, both in unscaled room
 * units counted right and down from the top-left corner. The gold label follows changes only
 * between Show and Hide.
 */
#include "game/ui/panels/CatHousePanel.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/DataManager.h"
#include "game/ui/RowList.h"
#include "game/ui/UIController.h"
#include "game/ui/cathouse/CatNpcController.h"
#include "game/ui/cathouse/MovingSpaceController.h"
#include "game/ui/panels/DecoCollectionPopup.h"

namespace game {
namespace {

/// The cat the room opens on.
constexpr std::int32_t TARGET_CAT_ID = 101;

}  // namespace

void CatHousePanel::Awake() {
    BasePanel::Awake();
    BindButton("decoCollectionBtn", decoCollectionBtn, [] {
        if (DecoCollectionPopup* catalogue = UIController::Instance()->decoCollectionPopup.Get()) catalogue->Show();
    });
    BindButton("zoomBtn", zoomBtn, [this] { OnBtnZoomClicked(); });
    Bind("bgScrV", bgScrV);
    Bind("conten", conten);
    Bind("catPrefab", catPrefab);
    Bind("catTrf", catTrf);
    Bind("goldTxt", goldTxt);
    Bind("goldPos", goldPos);
    if (catTrf) {
        std::vector<MovingSpaceController*> found;
        catTrf->gameObject()->GetComponentsInChildren(found, true);
        for (MovingSpaceController* area : found) {
            allSpaces.emplace_back(area);
            // An area that is full from the start, such as one with a limit of 0, never enters the
            // random draw but stays in allSpaces for PickArea's fallback.
            if (!area->HasFullSLot()) movingSpaceList.emplace_back(area);
        }
    }
    engine::Ref<engine::GameObject> decoParent;
    Bind("decos", decoParent);
    for (size_t i = 0; decoParent && i < decoParent->childCount(); ++i) decos.emplace_back(decoParent->GetChild(i));
    ZoomBg(true);
}

void CatHousePanel::Show() {
    BasePanel::Show();
    OnGoldChange();
    // The handle doubles as the sign that a listener is registered, so a second Show without a
    // Hide between adds no other.
    if (!goldListener)
        goldListener = DataManager::Instance()->onGoldChange.AddListener(this, [this] { OnGoldChange(); });
    PlaceCats();
    ShowDecos();
    // The screen may have changed shape since the room was made.
    ZoomBg(true);
    // Has to follow ZoomBg: ScaleRoom kills the tweens ZoomBg has just started, so the room heads
    // for the cat and not for the old middle of the view.
    if (engine::GameObject* target = catTarget.Get()) ScaleRoom(ZoomScale(true), PlaceInRoom(*target));
}

void CatHousePanel::Hide() {
    BasePanel::Hide();
    StopListeningToGold();
    if (DecoCollectionPopup* catalogue = UIController::Instance()->decoCollectionPopup.Get()) catalogue->Hide();
}

void CatHousePanel::StopListeningToGold() {
    // A closed house does not follow the gold; a house gone with its scene is dropped by itself.
    if (DataManager* data = DataManager::Existing(); data && goldListener)
        data->onGoldChange.RemoveListener(goldListener);
    // Cleared even when there was nothing to remove, so that the next Show registers again.
    goldListener = 0;
}

void CatHousePanel::OnGoldChange() {
    if (engine::Text* label = goldTxt.Get()) label->text = std::to_string(DataManager::Instance()->Gold());
}

void CatHousePanel::PlaceCats() {
    for (const SaveDataItem& entry : DataManager::Instance()->Record().collections) {
        if (entry.type != ItemType::PlayerSkin || entry.status == ItemStatus::Locked) continue;
        // Runs at each opening, so skins already in curCatId are passed over; without this,
        // reopening the house would double its cats.
        if (std::find(curCatId.begin(), curCatId.end(), entry.id) != curCatId.end()) continue;
        PlaceCat(entry);
    }
}

void CatHousePanel::PlaceCat(const SaveDataItem& skin) {
    CatNpcController* prefab = catPrefab.Get();
    MovingSpaceController* area = PickArea();
    // The id is not recorded on this path, so the next opening tries the skin again.
    if (!prefab || !catTrf || !area) {
        engine::Log::Error(gameObject()->name + ": no walking area or cat template for " + skin.name);
        return;
    }
    CatNpcController* cat = &AddRow(*prefab, *catTrf, skin.name);
    cat->Init(*area, skin);
    area->Add(*cat);
    // Asked after Add, so that the new cat counts. An area it has just filled leaves the draw; one
    // chosen by the fallback is no longer in the list, and the erase finds nothing.
    if (area->HasFullSLot()) {
        std::erase_if(movingSpaceList, [area](const engine::Ref<MovingSpaceController>& a) { return a.Get() == area; });
    }
    curCatId.push_back(skin.id);
    if (skin.id == TARGET_CAT_ID && !catTarget) catTarget = cat->gameObject();
}

MovingSpaceController* CatHousePanel::PickArea() {
    engine::Random& random = engine::Engine::Get().random();
    if (!movingSpaceList.empty()) {
        return movingSpaceList[static_cast<size_t>(random.Range(0, static_cast<int>(movingSpaceList.size())))].Get();
    }
    // Every area is full: the cat still comes home, to the area with the most room per cat.
    auto roomPerCat = [](const MovingSpaceController& area) {
        // Width plus height stands in for size, and the extra 1 counts the newcomer and keeps the
        // divisor above zero. A 600 by 200 area with 3 cats gives 800 / 4 = 200 and loses to a 500
        // by 100 one with 1 cat, 600 / 2 = 300. On a tie the earlier area stays.
        return (area.space.x + area.space.y) / static_cast<float>(area.catsInSize.size() + 1);
    };
    MovingSpaceController* roomiest = nullptr;
    for (const engine::Ref<MovingSpaceController>& area : allSpaces) {
        if (area && (!roomiest || roomPerCat(*area) > roomPerCat(*roomiest))) roomiest = area.Get();
    }
    if (roomiest) {
        engine::Log::Info(gameObject()->name + ": every walking area is full, a cat joins " + roomiest->gameObject()->name);
    }
    return roomiest;
}

void CatHousePanel::ShowDecos() {
    DataManager* data = DataManager::Instance();
    // PlaceDeco stands before the || below so that it runs for each match, even once seen is true.
    // The badge is then refreshed once, and only if one of those calls returned true.
    bool seen = false;
    for (const SaveDataItem& entry : data->Record().collections) {
        if (entry.type != ItemType::Deco || entry.status == ItemStatus::Locked) continue;
        for (engine::Ref<engine::GameObject>& deco : decos) {
            if (!deco || deco->name != entry.name) continue;
            deco->SetActive(true);
            // Standing in the room is how a decoration is looked at: it is new no more.
            seen = data->PlaceDeco(entry.id) || seen;
        }
    }
    if (seen) UIController::Instance()->SetNotifiCollectionBtn();
}

void CatHousePanel::OnBtnZoomClicked() {
    closeUp = !closeUp;
    ZoomBg(true);
}

void CatHousePanel::OnScroll(const engine::PointerEventData& event) {
    const DecoCollectionPopup* catalogue = UIController::Instance()->decoCollectionPopup.Get();
    // A notch that asks for the view already on stops here and does not restart the tween: with
    // closeUp off, a delta of 1 goes on and -1 returns. An open catalogue blocks the wheel, as the
    // room must stay small above it.
    if ((catalogue && catalogue->IsShowing()) || closeUp == (event.scrollDelta > 0)) return;
    closeUp = event.scrollDelta > 0;
    ZoomBg(true);
}

float CatHousePanel::FitScale(float heightTaken) const {
    const float height = bgScrV ? bgScrV->size().y : ROOM_HEIGHT;
    // In a view 2400 high the whole height gives 2400 / 1920 = 1.25, and the part above the
    // catalogue (2400 - 1000) / 1920, about 0.73. A view lower than the catalogue gives 0, not a
    // negative scale that would flip the room.
    return std::max(height - heightTaken, 0.0f) / ROOM_HEIGHT;
}

float CatHousePanel::ZoomScale(bool zoomIn) const {
    // closeUp counts only for the full view; it is kept while the catalogue is open and applies
    // again after.
    return zoomIn ? FitScale(0) * (closeUp ? CLOSE_UP : 1) : FitScale(CATALOGUE_HEIGHT);
}

void CatHousePanel::ZoomBg(bool zoomIn) {
    // Above the open catalogue the room keeps its size.
    if (engine::Button* zoom = zoomBtn.Get()) zoom->gameObject()->SetActive(zoomIn);
    ScaleRoom(ZoomScale(zoomIn), MiddleOfView());
}

engine::Vec2 CatHousePanel::MiddleOfView() const {
    const float scale = conten ? conten->localScale().x : 0;
    if (!bgScrV || scale <= 0) return {};
    const engine::Vec2 middle = bgScrV->size() / 2;
    // Undoes the offset of ScaleRoom. In a 1080 by 1920 view at scale 1 with the room at (-500,
    // 0), the middle is (540 + 500, 0 + 960) = (1040, 960). The scale check above guards this
    // division.
    return {(middle.x - conten->anchoredPosition.x) / scale, (conten->anchoredPosition.y + middle.y) / scale};
}

engine::Vec2 CatHousePanel::PlaceInRoom(const engine::GameObject& cat) const {
    // The cats stand about the middle of catTrf, which covers the room.
    const engine::Vec2 at = cat.rectTransform()->anchoredPosition;
    // Turns an offset from the room's centre, y up, into one from its corner, y down: in a 3000 by
    // 1920 room a cat at (200, -300) is at (1700, 1260).
    return conten ? engine::Vec2{conten->size().x / 2 + at.x, conten->size().y / 2 - at.y} : engine::Vec2{};
}

void CatHousePanel::ScaleRoom(float scale, engine::Vec2 focus) {
    if (!conten || !bgScrV) return;
    // The room hangs from its top-left corner; the scroll view keeps it within its edges.
    const engine::Vec2 middle = bgScrV->size() / 2;
    // The y offset never drops below 0, which keeps the room's top at the view's top. With a 1920
    // view and the catalogue open, the scale is 920 / 1920, so a focus at y 960 gives 460 - 960 =
    // -500, held at 0.
    const engine::Vec2 offset{middle.x - focus.x * scale, std::max(0.0f, focus.y * scale - middle.y)};
    engine::Tweens::Kill(conten);
    engine::Tweens::AnchorPos(conten, offset, ZOOM_TIME);
    engine::Tweens::Scale(conten, engine::Vec3{scale, scale, 1}, ZOOM_TIME);
}

}  // namespace game
