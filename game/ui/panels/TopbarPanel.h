#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "game/data/ContentEnums.h"
#include "game/ui/BasePanel.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace game {

/// The top bar: the gold counter, the level number with the distance bar of a normal run,
/// and the score of an endless run.
class TopbarPanel : public BasePanel {
public:
    /// The button around the gold counter: it only taps.
    engine::Ref<engine::Button> goldBtn;
    engine::Ref<engine::Text> goldTxt;
    engine::Ref<engine::Text> curLevelTxt;
    engine::Ref<engine::Text> nextLevelTxt;
    /// The endless run's score, "x {0}".
    engine::Ref<engine::Text> playerScoreTxt;
    /// Filled 0..1 with the distance run.
    engine::Ref<engine::Image> progessbarDistance;
    /// The cat icon riding the bar.
    engine::RectTransform* iconProgessTrf = nullptr;
    engine::Ref<engine::GameObject> distanceOb;
    /// Where flying coins land.
    engine::Transform* goldPos = nullptr;
    /// Total distance of the current level, world units.
    float curLevelDistance = 0;

    /// Writes the player's gold into the counter.
    void OnGoldChange();
    /// Writes the endless score.
    void OnScoreChange();
    /// Reads the level on the street into the labels and the bar's length.
    void OnLevelChange();
    /// Shows the score in endless mode and the distance bar in normal mode.
    void ActiveUIMode(GameplayMode mode);
    engine::Text* GetGoldTxt() const;
    /// Where flying coins land.
    engine::Transform* GetGoldSpawmPos() const { return goldPos; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};

}  // namespace game
