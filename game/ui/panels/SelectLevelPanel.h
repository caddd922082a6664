#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/ui/BasePanel.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class LevelBtn;
class LevelTable;

/// The level grid of one region, four levels a row, scrolled to the row of the highest
/// open level. Buttons are made when a region needs more than exist, and kept.
class SelectLevelPanel : public BasePanel {
public:
    /// Real seconds after opening before the grid scrolls (its layout has settled by then).
    static constexpr float SCROLL_DELAY = 0.1f;
    static constexpr int LEVELS_PER_ROW = 4;

    /// The scrolling grid's content.
    engine::RectTransform* levelBtnParent = nullptr;
    /// The button template, kept inactive.
    engine::Ref<engine::GameObject> levelBtnPrefab;
    engine::Ref<engine::Image> flag;
    engine::Ref<engine::Text> regionName;
    engine::Ref<engine::Button> backBtn;
    std::vector<engine::Ref<LevelBtn>> levelBtnList;

    /// Opens the grid on `levels` (one region's, in catalogue order).
    void Show(LevelTable& levels);
    using BasePanel::Show;
    engine::Button* BackButton() const override { return backBtn.Get(); }

    /// The row of the highest open level, moved to the second row from the top; never above
    /// the first row.
    static int ScrollRow(std::int32_t highestUnlocked);

protected:
    void Awake() override;

private:
    engine::Routine ScrollToRow(int curRow, int totalRow);
};

}  // namespace game
