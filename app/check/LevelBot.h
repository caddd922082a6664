#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <utility>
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
    /// How late a bot that plays like a person acts: each press and release comes `reaction`
    /// seconds after the bot decides on it, and a draw of up to `jitter` seconds later still.
    struct Lateness {
        float reaction = 0;
        float jitter = 0;
        std::uint32_t seed = 1;
    };
    /// The time the street gave for one action: the taps of a jump that clear an obstacle, or
    /// the places to sit behind the cover that answers a scan, at the cat's pace.
    struct Window {
        float seconds = std::numeric_limits<float>::infinity();
        std::string kind;  ///< "jump", "cover", "switch" or "trap"; empty while none was met
    };

    explicit LevelBot(engine::Engine& engine, Aim aim = Aim::Win);
    LevelBot(engine::Engine& engine, Aim aim, Lateness lateness);

    /// Looks at the street and presses or releases the pointer for the coming frame.
    void Step();
    /// From now on plays to lose.
    void LetGo() { aim_ = Aim::Lose; }
    /// The narrowest window of the actions the bot has taken so far, and of each kind.
    const Window& Narrowest() const { return narrowest_; }
    const std::map<std::string, float>& NarrowestOfEachKind() const { return narrowestOfKind_; }

private:
    /// A stretch of the street in world x.
    struct Span {
        float left = 0, right = 0;
    };
    struct Hazard {
        Span span;
        float top = 0;
        float closingSpeed = 0;  ///< world units per second towards the cat
        const game::Object* object = nullptr;
    };
    /// What a seated cat must touch besides its cover: a switch's button.
    struct Shelter {
        const char* kind = "cover";
        const game::Object* object = nullptr;
        std::optional<Span> press;
    };
    struct Street {
        std::vector<Hazard> hazards;
        std::vector<Span> cover;         ///< cover in place, and switches that drop it
        std::vector<Shelter> shelters;   ///< one for each span of `cover`
        std::vector<Span> slippery;      ///< ground that moves a seated cat
    };
    struct PointerAction {
        double due = 0;  ///< on the bot's clock
        bool press = false;
        float worldX = 0;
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
    bool ShouldJump(const game::PlayerController& player, const Street& street, Span cat, float catBottom);

    /// The street of `objects` as it stands, for a cat at `cat` running at `pace` units a second.
    static Street Look(const std::vector<engine::Ref<game::Object>>& objects, Span cat, float pace);
    static void AddObject(const game::Object& object, float pace, Street& street);
    static bool Sheltered(const Street& street, Span cat, float lead);
    static float DistanceToShelter(const Street& street, Span cat);

    void Hold(float worldX);
    void Tap(float worldX);
    void Release();
    /// When a press or release decided now reaches the pointer, on the bot's clock.
    double Due();
    /// Hands the actions that are due to the pointer.
    void Flush();
    /// Notes the window of the jump over `hazard` (once an obstacle), as the cat stands now.
    void NoteJumpWindow(const game::PlayerController& player, const Hazard& hazard, Span cat, float ground);
    /// Notes the window of the cover the seated cat is behind (once a cover).
    void NoteHideWindow(const Street& street, Span cat);
    void NoteWindow(const game::Object* object, float seconds, const char* kind);
    /// A late hand aims at the middle of each window, as a person does, not at its last moment.
    bool Late() const { return lateness_.reaction > 0 || lateness_.jitter > 0; }
    /// For a late hand: whether the middle of the jump window over `hazard` (a tap from `first`
    /// to `last` seconds from now clears it) has come; the middle is fixed when first seen.
    bool AtJumpMiddle(const Hazard& hazard, Span cat, float first, float last);
    /// Where the cat's left edge may be when it sits behind cover `i` of `street` (from, to).
    static std::pair<float, float> SeatRange(const Street& street, std::size_t i, float catWidth);
    /// For a late hand: whether the cat has come to the middle of the places to sit.
    static bool AtSeatMiddle(const Street& street, Span cat);

    engine::Engine& engine_;
    Aim aim_;
    Watch watch_ = Watch::Idle;
    std::size_t nextScan_ = 0;
    bool holding_ = false;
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
    Lateness lateness_;
    std::mt19937 draw_;
    /// Real seconds since the bot began, and the pointer actions still on their way.
    double clock_ = 0;
    std::deque<PointerAction> pending_;
    Window narrowest_;
    std::map<std::string, float> narrowestOfKind_;
    /// The objects whose window is noted, each with its place on the street.
    std::set<std::pair<const game::Object*, float>> measured_;
    /// For a late hand: the gap to each obstacle at which it means to tap.
    std::map<std::pair<const game::Object*, float>, float> jumpAt_;
};

}  // namespace app
