#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/data/Level.h"
#include "game/foundation/Singleton.h"
#include "game/play/RunState.h"
#include "game/play/RunStreet.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace game {

class Object;

/// Runs the bonus street behind an entry portal, with its own cat, pet, shadow, object layer
/// and road tiles (its scene template). It stays switched off until the level run hands over
/// in the dark of a portal entry; the cat comes out of the portal, a tap starts the street,
/// and the exit portal at the street's end hands the cat back to the level run.
///
/// `DistanceTraveled()` is how far the object layer has moved left of where it stood when
/// the bonus run began: an object placed at distance d passes the cat when it is d.
class GameplayTravelController : public Singleton<GameplayTravelController> {
public:
    /// Where the entry portal the cat comes out of stands, world units behind the cat.
    static constexpr float ENTRY_PORTAL_AT = -4.0f;
    /// Where the cat starts its run-in from, and how long it takes, seconds.
    static constexpr float RUN_IN_FROM = -3.0f;
    static constexpr float RUN_IN_TIME = 1.0f;
    /// How far ahead of the cat an object is spawned, world units.
    static constexpr float SPAWN_LEAD = 7.0f;
    /// Real seconds between the start tap and the start, so the tap is not also a jump.
    static constexpr float START_DELAY = 0.02f;

    /// The bonus street's own cat, pet and shadow, object layer, road tiles and placed objects.
    RunStreet street;
    /// The bonus street being played.
    Level curLevelData;
    /// The bonus level number the next run plays; 0 draws one at random.
    std::int32_t nextBonusLevel = 0;

    BonusRunState State() const { return state; }
    /// The bonus run is running.
    bool isPlaying() const { return state == BonusRunState::Playing; }
    /// The bonus run has reached its end.
    bool hasFinish() const { return state == BonusRunState::Finished; }
    /// The cat is still coming out of the portal.
    bool isInPortal() const { return state == BonusRunState::ComingOut; }

    /// |world x of the object layer|: how far the cat has run on the bonus street.
    float DistanceTraveled() const;

    /// Takes over from the level run (with the screen dark): switches the controller on and
    /// the cat comes out of the entry portal it took.
    void OnInit();
    /// Starts the bonus run on a street drawn from the bonus levels.
    void OnStartGame();
    /// Scrolls the street by `speed` (units per second) for one physics step.
    void MoveRelativeToThePlayer(float speed);
    /// The cat reached the exit portal: it vanishes and the level run takes it back.
    void OnPlayerFinish();
    /// Places the bonus street's objects just before the cat reaches them, then its exit.
    engine::Routine GenerateObstacle(Level level);

protected:
    void Awake() override;
    void Update() override;

private:
    /// Clears what an earlier bonus run left on the street and shows the cat again.
    void ClearStreet();
    /// Gives the road tiles the street art of a region other than the level's.
    void DressStreet();
    void LayRoads();
    /// The cat, its pet and the shadow come out of the portal together.
    void RunIn();
    /// A copy (not from the pool) of portal `id` on the object layer at `at`, only a sight.
    engine::GameObject* PlacePortal(std::int32_t id, float at);
    const Level* DrawLevel() const;

    engine::Ref<engine::GameObject> entryPortal;
    engine::Ref<engine::GameObject> exitPortal;
    BonusRunState state = BonusRunState::Waiting;
};

}  // namespace game
