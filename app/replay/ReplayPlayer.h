#pragma once

#include "app/Options.h"

namespace app {

/// Exit status of a replay that ended unlike its run.
inline constexpr int REPLAY_DIFFERS = 1;
/// Exit status of a replay file that cannot be played here (unreadable, another version or content).
inline constexpr int REPLAY_REFUSED = 2;

/// Plays the replay file `options.replay`: the recorded run's options, seed, clock and
/// player record (in a scratch data folder), its input frame for frame, then compares
/// how it ends. Only --headless, --mute, --assets and --screenshot come from `options`.
/// Prints one line saying how it went; the exit status.
int PlayReplay(const Options& options);

}  // namespace app
