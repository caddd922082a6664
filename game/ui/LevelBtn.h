#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/data/ContentEnums.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

/// One level of the level grid: its place in the region's list, a portal and a gift mark,
/// and a badge for a played, the highest open, or a locked level. A tap on an open level
/// puts it on the street for the next run and goes back to the home view.
class LevelBtn : public engine::Behaviour {
public:
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::Text> levelTxt;
    engine::Ref<engine::GameObject> portalIcon;
    engine::Ref<engine::GameObject> giftIcon;
    std::string doneImg = "UI/Level/level_done";
    std::string currentImg = "UI/Level/level_current";
    std::string lockedImg = "UI/Level/level_locked";

    /// Level `level` of `map`, shown as `index` (from 1).
    void SetData(std::int32_t level, MapRegion map, std::int32_t index, bool havePortal, bool haveGift);

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void Awake() override;

private:
    void OnBtnLevelClicked();

    std::int32_t level = 0;
    MapRegion map = MapRegion::USA;
};

}  // namespace game
