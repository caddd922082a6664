#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class Collider2D;
class Engine;
}  // namespace engine

namespace game {
class GameplayController;
class GameplayTravelController;
class Object;
class PlayerController;
}  // namespace game

namespace app {

/// Plays a normal run the way a careful player would, one frame at a time, through the
/// pointer only. It reads the street as it is on the screen (where obstacles, cover,
/// slippery ground and portals stand now, and how fast they come) and the level's scan
/// list (when the watcher will look), then:
/// - taps right of the cat so that it is in the air while an obstacle passes under it,
///   twice for anything taller than one jump; it runs into every entry portal, taps to
///   start the bonus street behind it, jumps what stands in its way there and runs on to
///   the exit, and back on the level skips the scans the watcher skips;
/// - once a scan has been triggered, holds left of the cat at the first place where the
///   seated cat is wholly behind cover (or on a switch, which drops cover on it), never
///   on slippery ground, and gets up when the scan is over (in an endless run, with the
///   scan list of each street as it comes);
/// - during the sweep, moves from cover to cover only while the watcher pauses, when the
///   next cover (or the finish) is near enough to be reached before it looks again.
///
/// A bot that plays to lose gets through the tutorial and the bonus streets as ever, and on
/// the street itself lets the cat run on untouched, into the first obstacle or cone.
class LevelBot {
public:
    enum class Aim { Win, Lose };

    explicit LevelBot(engine::Engine& engine, Aim aim = Aim::Win);

    /// Looks at the street and presses or releases the pointer for the coming frame.
    void Step();
    /// From now on plays to lose.
    void LetGo() { aim_ = Aim::Lose; }

private:
    /// A stretch of the street in world x.
    struct Span {
        float left = 0, right = 0;
    };
    struct Hazard {
        Span span;
        float top = 0;
        float closingSpeed = 0;  ///< world units per second towards the cat
    };
    struct Street {
        std::vector<Hazard> hazards;
        std::vector<Span> cover;     ///< cover in place, and switches that drop it
        std::vector<Span> slippery;  ///< ground that moves a seated cat
    };

    enum class Watch { Idle, Seeking, Scanning, Sweep };

    /// A frame of the bonus street.
    void StepBonus(game::GameplayTravelController& travel);
    /// Taps over what comes, for `cat` on a street holding `objects`.
    void Dodge(const game::PlayerController& cat, const std::vector<engine::Ref<game::Object>>& objects);
    void NoteJumps(const game::PlayerController& cat);
    /// Back from a bonus street, or taking over a run under way: the scans whose trigger lies
    /// behind the cat never come.
    void SkipScansBehind(game::GameplayController& run);
    /// The run's objects that are on the street now. The run's own list keeps every object it
    /// ever placed; the bot takes in the new ones each frame and lets go of those gone.
    const std::vector<engine::Ref<game::Object>>& ObjectsOnStreet(const game::GameplayController& run);
    void FollowScanList(game::GameplayController& run);
    bool WantsToSit(game::GameplayController& run, const Street& street, Span cat) const;
    bool SweepAllowsRunning(game::GameplayController& run, const Street& street, Span cat) const;
    bool ShouldJump(const game::PlayerController& player, const Street& street, Span cat, float catBottom) const;

    /// The street of `objects` as it stands, for a cat at `cat` running at `pace` units a second.
    static Street Look(const std::vector<engine::Ref<game::Object>>& objects, Span cat, float pace);
    static void AddObject(const game::Object& object, float pace, Street& street);
    static bool Sheltered(const Street& street, Span cat, float lead);
    static float DistanceToShelter(const Street& street, Span cat);

    void Hold(float worldX);
    void Tap(float worldX);
    void Release();

    engine::Engine& engine_;
    Aim aim_;
    Watch watch_ = Watch::Idle;
    std::size_t nextScan_ = 0;
    bool holding_ = false;
    bool tapReleasePending_ = false;
    bool onBonusStreet_ = false;
    /// Where the endless street the bot follows began.
    float streetStart_ = 0;
    float catSpeed_ = 0;
    /// Game seconds since the run began, and when the taps of the jump under way were made.
    float now_ = 0;
    std::vector<float> taps_;
    /// The run the bot has seen, and how many entries of its object list it has taken in.
    const game::GameplayController* run_ = nullptr;
    std::size_t objectsSeen_ = 0;
    std::vector<engine::Ref<game::Object>> onStreet_;
};

}  // namespace app
