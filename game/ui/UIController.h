#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "game/foundation/Singleton.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace game {

class BasePanel;
class EndlessModePanel;
class FailEndlessPopup;
class FailPopup;
class GameplayBtnPanel;
class HiddenObject;
class HomeScreenPanel;
class RewardPanel;
class QuitPopup;
class TopbarPanel;
class TutPanel;
class UnlockItemPopup;
class WinPanel;

/// The UI hub of the scene "Gameplay": holds every panel and popup and a few shared UI
/// objects, opens the home screen when the scene starts, and runs the two gold effects
/// of the reward screens. It owns none of them: each field is bound in Awake to the child
/// of the canvas with the field's name (a missing one is logged and reads empty).
/// Include a panel's header (game/ui/panels/...) to call into it.
class UIController : public Singleton<UIController> {
public:
    /// A rectangle covering the screen.
    engine::RectTransform* screenRect = nullptr;
    engine::Ref<TopbarPanel> topbarPanel;
    engine::Ref<HomeScreenPanel> homeScreenPanel;
    engine::Ref<RewardPanel> rewardPanel;
    engine::Ref<WinPanel> winPanel;
    engine::Ref<TutPanel> tutPanel;
    engine::Ref<GameplayBtnPanel> gameplayBtnPanel;
    engine::Ref<FailPopup> failPopup;
    engine::Ref<UnlockItemPopup> unlockItemPopup;
    /// Asks before the game closes.
    engine::Ref<QuitPopup> quitPopup;
    /// The endless mode's start card.
    engine::Ref<EndlessModePanel> endlessModePanel;
    /// The endless run's result popup.
    engine::Ref<FailEndlessPopup> failEndlessPopup;
    /// Template name (under the UI templates) of one flying coin, spawned through SmartPool.
    std::string goldPrefab = "UI/Gold";
    /// The overlay that hides part of the street for a stretch of the run.
    engine::Ref<HiddenObject> hiddenObject;
    /// Full-screen image the run fades to black and back between runs.
    engine::Ref<engine::Image> changeScenceVfx;
    /// The home screen's bottom tab bar; inactive during a run.
    engine::Ref<engine::GameObject> homeTabGroup;
    /// Icon popped in and out when a run starts.
    engine::Ref<engine::GameObject> startIcon;
    /// The continue hint that blinks while a run waits for the tap that resumes it.
    engine::Ref<engine::Text> continueTxtIcon;

    // --- the gold effects of the reward screens (GoldEffects.cpp) ---
    /// Counts `txtGold` from DataManager's GoldBefore to Gold in about half a second,
    /// then runs `callback`. The routine runs on the hub, so it outlives a hidden panel.
    void PlayChangeGoldEffect(engine::Text* txtGold, std::function<void()> callback = {});
    /// Flies `count` coins from `startPos` to `des` (read when each burst ends) over
    /// about `duration` seconds of game time; `callback` runs when the first one lands.
    void SpawnGold(engine::Transform* startPos, engine::Transform* des, float duration, std::int32_t count,
                   std::function<void()> callback = {});
    /// The gold reward of every screen: credits `amount` to the record at once, so that a
    /// pause (which saves) during the show keeps it, then flies 10 coins over 1 s from `from`
    /// to the top bar's counter, which holds the old amount until the first coin lands and
    /// then counts up; `then` runs when the count ends.
    void ClaimGold(std::int32_t amount, engine::Transform* from, std::function<void()> then = {});
    /// Ends what is left of a run and goes back to the home screen: the menu music, and
    /// a fresh "Gameplay" at the end of the frame.
    void ReturnHome();

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void Start() override;
    /// The back key goes to the top panel with a way out.
    void Update() override;
};

}  // namespace game
