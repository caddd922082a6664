#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/routine/Routine.h"
#include "game/data/ItemData.h"
#include "game/data/Level.h"
#include "game/foundation/Singleton.h"
#include "game/play/RunActors.h"
#include "game/play/RunState.h"
#include "game/play/RunStreet.h"
#include "game/play/StreetLayer.h"
#include "game/ui/TutType.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace game {

class Enermy;
class Object;
class PortalObject;

/// Runs one level of the normal mode: dresses the street, places the level's objects just
/// before the cat reaches them, scrolls the street in three layers towards the cat (which
/// stays at world x 0), and drives the finish, loss and continue.
///
/// Distances are world units along the street; `DistanceTraveled()` is how far the object
/// layer has scrolled left, so an object placed at distance d passes the cat when it is d.
///
/// One routine family a file: the scene binding and the street's dressing
/// (GameplayController.cpp), scrolling (GameplayScrolling.cpp, on `StreetLayer`), placement
/// (GameplayPlacement.cpp, on `MilestonePlacer`), the run's lifecycle (GameplayLifecycle.cpp),
/// the camera and the tutorial (GameplayCameraAndTutorial.cpp), the way into and back out of
/// a bonus street (GameplayPortal.cpp).
class GameplayController : public Singleton<GameplayController> {
public:
    /// How far ahead of the cat an object is spawned, in world units: off-screen right.
    static constexpr float SPAWN_LEAD = 7.0f;
    /// Milestone ids with their own handling.
    static constexpr std::int32_t GIFT_BOX_ID = 1;
    static constexpr std::int32_t ENTRY_PORTAL_ID = 3;
    static constexpr std::int32_t HINT_NEAR_ID = 404;
    static constexpr std::int32_t HINT_TO_END_ID = 405;
    static constexpr std::int32_t FINISH_ID = 0;
    /// A special item is placed when a draw from 0 to SPECIAL_DRAW_OUT_OF - 1 is below
    /// SPECIAL_DRAW_BELOW, no nearer than SPECIAL_FROM units from the start.
    static constexpr int SPECIAL_DRAW_OUT_OF = 99;
    static constexpr int SPECIAL_DRAW_BELOW = 34;
    static constexpr float SPECIAL_FROM = 7.0f;
    /// How far the cat runs under the overlay of marker 404, world units.
    static constexpr float HIDDEN_SHOW_DISTANCE = 20.0f;
    /// Seconds the screen takes to go dark after a portal entry.
    static constexpr float PORTAL_FADE = 1.0f;

    // --- run state, read by the cat, the objects, the watcher and the screens ---
    /// The cat, its pet and shadow, the object layer with its road, and the objects placed on it.
    RunStreet street;
    engine::Ref<Enermy> enermy;
    Level curLevelData;
    ItemData haveGiftItem;

    // --- the street (bound by child name in Awake) ---
    engine::Ref<engine::SpriteRenderer> bg;
    std::vector<engine::Ref<engine::GameObject>> usaRoadObj, japanRoadObj, franceRoadObj;
    engine::Ref<engine::GameObject> startItem;
    engine::Ref<Object> startItemObj;
    std::vector<engine::Ref<engine::SpriteRenderer>> movingBgs;
    std::int32_t curBgIndex = 0;
    engine::Vec3 movingBgPos;
    engine::Transform* movingBgTrf = nullptr;
    std::vector<engine::Ref<engine::SpriteRenderer>> decos;
    std::int32_t curDecoIndex = 0;
    engine::Transform* decoTrf = nullptr;
    engine::Vec3 decoPos;
    engine::Transform* moonTrf = nullptr;
    engine::Vec3 moonPos;
    engine::Ref<engine::GameObject> starBlinkVfx;
    /// How far the moon moves left per physics step, world units (template).
    float speedMoveSun = 0.002f;
    engine::Ref<engine::GameObject> nationalWonders;
    engine::Ref<engine::GameObject> vfx;
    float exitPointPortal = 0.0f;
    /// How far the world moves back on a continue after an obstacle hit (template).
    engine::Vec3 backPosContinue{6, 0, 0};
    std::int32_t portalInId = 0;

    // --- endless mode ---
    std::int32_t endlessScore = 0;
    /// Raised after every change of `endlessScore`.
    engine::Signal<> OnScoreChange;
    Level curEndlessLv;
    /// The distance at which `curEndlessLv` began: its milestones and scans lie that much further on.
    float endlessLvStart = 0;

    // --- the run's state, one value; the views keep the names the rest of the game reads ---
    RunState State() const { return state; }
    /// The cat runs (also while the tap that resumed a continue is being taken).
    bool isPlaying() const { return state == RunState::Playing || state == RunState::Resuming; }
    /// The cat was caught or hit and the run stands, with or without a continue granted.
    bool hasLose() const { return state == RunState::Lost || state == RunState::ContinueGranted; }
    /// A continue was granted and the tap that takes it is awaited or being taken.
    bool isContinue() const { return state == RunState::ContinueGranted || state == RunState::Resuming; }
    bool hasFinish() const { return state == RunState::Finished; }
    /// The last loss was a sighting by the watcher (not an obstacle).
    bool loseByEnemy() const { return lostToWatcher; }

    /// |local x of the object layer|: how far the cat has run, world units.
    float DistanceTraveled() const;
    /// Puts the run at `v` (the way back from a portal): the object layer and the road.
    void SetDistanceTraveled(float v);
    const Level& CurLevelData() const { return curLevelData; }
    const ItemData& HaveGiftItem() const { return haveGiftItem; }
    void SetHaveGiftItem(const ItemData& item) { haveGiftItem = item; }
    std::int32_t EndlessScore() const { return endlessScore; }
    void SetEndlessScore(std::int32_t value);

    /// Dresses the street for `level` and makes it the current level.
    void GenerateMap(const Level& level);
    /// The one way into a run: starts a run of `mode` on a street that has had none yet
    /// (otherwise false, and nothing happens).
    bool StartRun(GameplayMode mode = GameplayMode::Normal);
    /// The run stands still while a gift is shown (the gift freezes the actors and the clock).
    void HoldRun();
    /// The gift has been shown: a held run goes on.
    void ResumeHeldRun();
    /// Holds the run still under an overlay: `held` stop in their poses and the cat's sound
    /// pauses (with `Silence::All` the watcher's sound and the music too). The world's clock
    /// and the run's state are the caller's.
    void FreezeRun(RunActors held, Silence silence);
    /// Lets `held` move again; with `Silence::All` the watcher's sound resumes. The music is
    /// left to what comes next.
    void UnfreezeRun(RunActors held, Silence silence);
    /// The placement routine of a normal run.
    engine::Routine GenerateObstacle(Level level);
    /// Scrolls the world by `speed` (units per second) for one physics step. Safe to call
    /// from FixedUpdate and contact callbacks; allocates nothing.
    void MoveRelativeToThePlayer(float speed);
    /// The cat is caught (`byEnemy`) or hit an obstacle; only the first call of a loss acts,
    /// and a finished run is not lost.
    void OnPlayerLose(bool byEnemy);
    /// A continue was granted: a lost run resumes at the player's next tap.
    void OnContinue();
    /// The cat reached `totalDistance`.
    void OnPlayerFinish();
    /// The cat entered a portal: it vanishes, the screen goes dark for `PORTAL_FADE` seconds
    /// and the travel run takes over while this controller is switched off.
    void OnEnterPortal();
    /// The bonus run reached its exit: the screen goes dark, the cat is back on this street
    /// at `exitPointPortal` and the run goes on with what lies from there.
    void OnExitPortal();
    /// The level on the street is the player's next level to complete.
    bool IsCompleteNewLevel() const;
    /// One point in endless mode; nothing in a normal run.
    void SetPlayerScore();
    engine::Routine CameraFocusPlayer();
    /// Shows the tutorial hint of `type` when the cat nears the level's first object; the
    /// hide hint comes back while the watcher's first scan lasts and the cat runs on.
    engine::Routine StartTut(TutType type);

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    /// Every change of the run's state goes through here.
    void SetState(RunState next);
    /// Starts a normal run.
    void OnStartGame();
    /// Starts an endless run.
    void OnStartEndlessMode();
    void BindScene();
    /// The cat, the pet and the watcher of the scene, where not found yet.
    void BindActors();
    /// The endless run's placement: one drawn level after another. With `goOnWithStreet` it
    /// first lays out the rest of `curEndlessLv` from where the cat is (back from a portal).
    engine::Routine GenerateObjectEndlessMode(bool goOnWithStreet = false);
    /// Draws the next endless street into `curEndlessLv`: a region of `regions`, then one of
    /// its levels the player has reached. False when the region has none.
    bool DrawEndlessLevel(const std::vector<MapRegion>& regions);
    void MoveMoon();
    /// The street's scrolling layers, front to back: objects and road, houses, tall buildings.
    std::array<StreetLayer, 3> StreetLayers();
    void ShowRegionObjects(MapRegion region);
    void DressRegion(MapRegion region);
    /// The region's ambient effect and one of its landmarks, from the pool.
    void PlaceAmbience(MapRegion region);
    void PlaceStartMarker(MapRegion region);
    /// In about a third of the runs, one special item of the level's region somewhere from
    /// `SPECIAL_FROM` to the finish.
    void PlaceSpecialItem(const Level& level);
    /// Fills in the interface's overlay for the marker `markerId` at `at` and starts it.
    void ShowHiddenObject(std::int32_t markerId, float at, float show);
    void HideHiddenObject();
    /// Remembers the entry portal just placed (the first of `fromEntry`) and where its exit
    /// milestone, further on in `fromEntry`, brings the cat back (its distance plus `offset`,
    /// where the street began). An entry with no exit after
    /// it would have no way back: it stays a sight the cat passes.
    void NotePortal(std::span<const Milestone> fromEntry, PortalObject& portal, float offset);
    void ResumeOnTap();
    /// The animation time scale of `actors`: 0 holds them still, 1 lets them move.
    void SetActorsTimeScale(RunActors actors, float timeScale);

    engine::RoutineHandle placement;
    RunState state = RunState::Ready;
    bool lostToWatcher = false;
};

}  // namespace game
