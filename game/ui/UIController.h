#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/data/ContentEnums.h"
#include "game/foundation/Singleton.h"

namespace engine {
class Canvas;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace game {

class AchievementPanel;
class BasePanel;
class CatHousePanel;
class DailyRewardPopup;
class DecoCollectionPopup;
class EndlessModePanel;
class EventPanel;
class FailEndlessPopup;
class FailPopup;
class GameplayBtnPanel;
class HiddenObject;
class HomeScreenPanel;
class HomeTabGroup;
class MapPanel;
class RateUsPopup;
class RewardPanel;
class SelectLevelPanel;
class SettingPopup;
class SkinPanel;
class StartUnlockDailyPopup;
class StorePanel;
class QuitPopup;
class PausePopup;
class SelectLevelPanel;
class TopbarPanel;
class TutPanel;
class UnlockItemPopup;
class WinPanel;

/// The UI hub of the scene "Gameplay": holds every panel and popup and a few shared UI
/// objects, opens the home screen (and perhaps the rating prompt) when the scene starts,
/// keeps the skin tab's badge, and runs the two gold effects
/// of the reward screens. It owns none of them: each field is bound in Awake to the child
/// of the canvas with the field's name (a missing one is logged and reads empty).
/// Include a panel's header (game/ui/panels/...) to call into it.
class UIController : public Singleton<UIController> {
public:
    /// The canvas the hub lives in; its scaling is the canvas's own.
    engine::Ref<engine::Canvas> canvasScaler;
    /// A rectangle covering the screen.
    engine::RectTransform* screenRect = nullptr;
    engine::Ref<TopbarPanel> topbarPanel;
    engine::Ref<HomeScreenPanel> homeScreenPanel;
    engine::Ref<RewardPanel> rewardPanel;
    engine::Ref<StorePanel> storePanel;
    engine::Ref<WinPanel> winPanel;
    engine::Ref<SkinPanel> skinPanel;
    engine::Ref<TutPanel> tutPanel;
    engine::Ref<EventPanel> eventPanel;
    engine::Ref<EndlessModePanel> endlessModePanel;
    engine::Ref<MapPanel> mapPanel;
    engine::Ref<SelectLevelPanel> selectLevelPanel;
    engine::Ref<AchievementPanel> achievementPanel;
    engine::Ref<CatHousePanel> catHousePanel;
    engine::Ref<GameplayBtnPanel> gameplayBtnPanel;
    engine::Ref<FailPopup> failPopup;
    engine::Ref<DailyRewardPopup> dailyRewardPopup;
    engine::Ref<UnlockItemPopup> unlockItemPopup;
    engine::Ref<StartUnlockDailyPopup> startUnlockDailyPopup;
    engine::Ref<SettingPopup> settingPopup;
    engine::Ref<RateUsPopup> rateUsPopup;
    /// The endless run's result.
    engine::Ref<FailEndlessPopup> failEndlessPopup;
    engine::Ref<DecoCollectionPopup> decoCollectionPopup;
    /// Asks before the game closes.
    engine::Ref<QuitPopup> quitPopup;
    engine::Ref<PausePopup> pausePopup;
    /// Template name (under the UI templates) of one flying coin, spawned through SmartPool.
    std::string goldPrefab = "UI/Gold";
    /// The overlay that hides part of the street for a stretch of the run.
    engine::Ref<HiddenObject> hiddenObject;
    /// Full-screen image the run fades to black and back between runs.
    engine::Ref<engine::Image> changeScenceVfx;
    /// The home screen's bottom tab bar; inactive during a run.
    engine::Ref<HomeTabGroup> homeTabGroup;
    /// Icon popped in and out when a run starts.
    engine::Ref<engine::GameObject> startIcon;
    /// The continue hint that blinks while a run waits for the tap that resumes it.
    engine::Ref<engine::Text> continueTxtIcon;

    /// Offers the rating prompt at 2 and 5 completed levels, then at every tenth, while a
    /// level has just been finished and the player has not rated yet.
    void ShowRate();
    /// The skin tab's badge is on while the collection holds an item owned but not yet
    /// used, or one to claim.
    void SetNotifiCollectionBtn();

    // --- the gold effects of the reward screens (GoldEffects.cpp) ---
    /// Coins a gold claim flies, over CLAIM_FLIGHT_TIME seconds.
    static constexpr std::int32_t CLAIM_COINS = 10;
    static constexpr float CLAIM_FLIGHT_TIME = 1.0f;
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
    /// The same, for a screen with a gold counter of its own: the coins fly to `destination`
    /// and `counter` counts up. A small reward may fly fewer `coins`.
    void ClaimGold(std::int32_t amount, engine::Transform* from, engine::Text* counter,
                   engine::Transform* destination, std::function<void()> then = {},
                   std::int32_t coins = CLAIM_COINS);
    /// Ends what is left of a run and goes back to the home screen: the menu music, and
    /// a fresh "Gameplay" at the end of the frame.
    void ReturnHome();
    /// Ends the run under way and starts one of the same mode on a fresh street, through the
    /// start buttons as a player would press them once the home screen is back.
    void RestartRun();
    /// A menu screen starts a run of `mode`: the watcher takes `watcherPose`, the tab bar
    /// goes, the run's hints come and the camera settles at the street's run height; the
    /// screen then closes itself. False, changing nothing, when the run cannot start.
    bool StartRun(GameplayMode mode, std::string_view watcherPose);
    /// Opens the popup of a lost run in the current mode: the endless one or the level's.
    void ShowFailPopup();

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void Start() override;
    /// The back key goes to the top panel with a way out.
    void Update() override;

private:
    /// The mode a restart starts again once the fresh street is up; it outlives the old scene.
    static inline std::optional<GameplayMode> restartMode;
    /// Presses the start of `mode` once the home screen takes it.
    engine::Routine StartAgain(GameplayMode mode);
    /// Gives the back key to the top panel of `layer` that takes it; false when none does.
    bool OfferBack(engine::GameObject& layer);
};

}  // namespace game
