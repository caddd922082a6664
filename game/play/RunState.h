#pragma once

#include <cstdint>

namespace game {

/// Where a level run stands. Only `GameplayController` moves it from one state to the next;
/// everyone else reads it through the controller's views (`isPlaying()`, `hasLose()`, ...).
enum class RunState : std::uint8_t {
    /// The street is dressed; the start button has not been pressed.
    Ready,
    /// The cat runs.
    Playing,
    /// The run stands still while a gift is shown on its wearer.
    Held,
    /// The cat was caught or ran into an obstacle; the fail popup decides what comes next.
    Lost,
    /// A continue was granted: the run resumes at the player's next tap.
    ContinueGranted,
    /// The tap that resumed the run is still being taken: the cat ignores presses.
    Resuming,
    /// The cat reached the finish.
    Finished,
};

/// Where a bonus run stands; only `GameplayTravelController` moves it.
enum class BonusRunState : std::uint8_t {
    /// Not begun, or the cat is out of the portal and the street waits for the start tap.
    Waiting,
    /// The cat is still coming out of the entry portal: taps start nothing.
    ComingOut,
    /// The start tap was taken; the street starts a moment later.
    Starting,
    /// The cat runs the bonus street.
    Playing,
    /// The cat reached the exit portal.
    Finished,
};

}  // namespace game
