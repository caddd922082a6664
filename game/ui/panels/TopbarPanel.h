#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "game/data/ContentEnums.h"
#include "game/ui/BasePanel.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace game {

/// The top bar: the gold counter, and the level number with the distance bar of a run.
class TopbarPanel : public BasePanel {
public:
    engine::Ref<engine::Text> goldTxt;
    engine::Ref<engine::Text> curLevelTxt;
    engine::Ref<engine::Text> nextLevelTxt;
    /// Filled 0..1 with the distance run.
    engine::Ref<engine::Image> progessbarDistance;
    /// The cat icon riding the bar.
    engine::RectTransform* iconProgessTrf = nullptr;
    engine::Ref<engine::GameObject> distanceOb;
    /// The endless run's score ("x 3"), in place of the distance bar in endless mode.
    engine::Ref<engine::Text> playerScoreTxt;
    /// Where flying coins land.
    engine::Transform* goldPos = nullptr;
    /// Total distance of the current level, world units.
    float curLevelDistance = 0;

    /// Writes the player's gold into the counter.
    void OnGoldChange();
    /// Reads the current level into the labels and the bar's length.
    void OnLevelChange();
    /// Shows the distance bar (Normal) or the endless score (Endless).
    void ActiveUIMode(GameplayMode mode);
    /// Writes the endless run's score into its label.
    void OnScoreChange();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    /// The listener on DataManager's gold notification; 0 when not listening.
    std::uint64_t goldListener = 0;
    /// The listener on the run's score notification; 0 when not listening.
    std::uint64_t scoreListener = 0;
};

}  // namespace game
