#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/data/ContentEnums.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

/// One region's card on the map: its name, flag and preview, and how it opens. USA is
/// always open, France after DataModel::FRANCE_UNLOCK_LEVELS completed USA levels, Japan after
/// DataModel::JAPAN_UNLOCK_ADS rewarded adverts watched on its card. A tap on an open card opens
/// the region's level grid.
class MapUI : public engine::Behaviour {
public:
    engine::Ref<engine::Image> preview;
    engine::Ref<engine::Image> flag;
    /// Watch an advert toward opening the region.
    engine::Ref<engine::Button> adsBtn;
    /// Unlock progress, filled 0..1.
    engine::Ref<engine::Image> processBar;
    engine::Ref<engine::Text> regionName;
    engine::Ref<engine::Text> descriptionTxt;
    engine::Ref<engine::Text> processTxt;
    /// The padlock over a locked card's picture.
    engine::Ref<engine::GameObject> lockIcon;
    /// An open card's tag beside its picture: the level the player is on there.
    engine::Ref<engine::GameObject> playTag;
    engine::Ref<engine::Text> levelTxt;
    /// The card's own button.
    engine::Ref<engine::Button> btn;
    MapRegion region = MapRegion::USA;

    /// Dresses the card for `region` and wires its tap.
    void SetData(MapRegion region);
    /// Reads the region's unlock progress from the record.
    void UpdateData();
    /// A rewarded advert on the card was watched through: one more toward Japan.
    void OnAdvertWatched();

protected:
    void Awake() override;

private:
    /// Asks for a rewarded advert while Japan is still locked.
    void OnBtnAdsClicked();
};

}  // namespace game
