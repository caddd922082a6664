#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "game/ui/BasePanel.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace game {

class CatNpcController;
class MovingSpaceController;
struct SaveDataItem;

/// The cat house: a wide room the player scrolls, where a cat of every owned skin walks
/// about in the walking areas and every owned decoration stands in its place. The room
/// fits the screen's height, or a closer view with the zoom button or the wheel, and
/// shrinks above the decoration catalogue while that is open.
class CatHousePanel : public BasePanel, public engine::IScrollHandler {
public:
    /// The room's height in canvas units at scale 1.
    static constexpr float ROOM_HEIGHT = 1920;
    /// Canvas units at the bottom of the screen the open catalogue takes.
    static constexpr float CATALOGUE_HEIGHT = 1000;
    /// The zoom button's closer view, times the scale that fits the height.
    static constexpr float CLOSE_UP = 1.6f;
    /// Seconds a zoom takes.
    static constexpr float ZOOM_TIME = 0.5f;

    engine::Ref<engine::Button> decoCollectionBtn;
    engine::Ref<engine::Button> zoomBtn;
    /// The scroll view of the room; its height sets the zoom.
    engine::RectTransform* bgScrV = nullptr;
    /// The room, scrolled and scaled about its top-left corner.
    engine::RectTransform* conten = nullptr;
    engine::Ref<CatNpcController> catPrefab;
    /// Parent of the cats and the walking areas; it covers the whole room.
    engine::RectTransform* catTrf = nullptr;
    /// The walking areas that still take cats.
    std::vector<engine::Ref<MovingSpaceController>> movingSpaceList;
    /// Every walking area, full or not.
    std::vector<engine::Ref<MovingSpaceController>> allSpaces;
    /// One object per decoration, named like its item; shown once owned.
    std::vector<engine::Ref<engine::GameObject>> decos;
    engine::Ref<engine::Text> goldTxt;
    /// Where dropped coins fly to.
    engine::Transform* goldPos = nullptr;
    /// Item ids of the cats placed in this scene.
    std::vector<std::int32_t> curCatId;
    /// The cat the room opens on: the one of item 101.
    engine::Ref<engine::GameObject> catTarget;
    /// The zoom button's closer view is on.
    bool closeUp = false;

    void Show() override;
    void Hide() override;
    /// The room fits the screen's height (`zoomIn`) or the part above the open catalogue.
    void ZoomBg(bool zoomIn);
    void OnGoldChange();
    /// The wheel over the room: away from the player for the closer view, back to fit it.
    void OnScroll(const engine::PointerEventData& event) override;
    /// Toggles the closer view.
    void OnBtnZoomClicked();

protected:
    void Awake() override;

private:
    void PlaceCats();
    void PlaceCat(const SaveDataItem& skin);
    /// An area that takes one more cat, drawn at random; once all are full, the one with the
    /// most room per cat (nullptr without any).
    MovingSpaceController* PickArea();
    void ShowDecos();
    /// Scales the room to `scale` over ZOOM_TIME, bringing `focus` (room units from its
    /// top-left corner) to the middle of the view.
    void ScaleRoom(float scale, engine::Vec2 focus);
    /// The room's point mid-view now, in room units from its top-left corner.
    engine::Vec2 MiddleOfView() const;
    /// Where `cat` stands, in the same units.
    engine::Vec2 PlaceInRoom(const engine::GameObject& cat) const;
    /// The room's scale fitting the view (times CLOSE_UP for the closer view) or the part
    /// above the open catalogue.
    float ZoomScale(bool zoomIn) const;
    float FitScale(float heightTaken) const;
    void StopListeningToGold();

    std::uint64_t goldListener = 0;
};

}  // namespace game
