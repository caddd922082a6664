#pragma once

#include <optional>
#include <string>

#include "app/check/LevelBot.h"

namespace engine {
class Engine;
}

namespace app {

/// The level bot at the pointer for one run of a script's `bot` command: it waits for the
/// run the script started, plays it (to win or to lose) until it is over, and gives up
/// when that takes too long. An endless run has no finish: after its seconds the bot plays
/// on to lose, and the cat runs on until it is caught.
class BotRun {
public:
    enum class State { Playing, Over, Failed };

    BotRun(engine::Engine& engine, LevelBot::Aim aim, double seconds, double frameSeconds);

    /// Steers for the coming frame; Playing means "run a frame, then call again".
    State BeforeFrame();
    /// What went wrong once Failed.
    const std::string& failure() const { return failure_; }

private:
    State Fail(const std::string& what);

    engine::Engine& engine_;
    LevelBot::Aim aim_;
    double seconds_;
    double frameSeconds_;
    double waited_ = 0;  ///< game seconds before the run began
    double played_ = 0;  ///< game seconds since
    std::optional<LevelBot> bot_;
    std::string failure_;
};

}  // namespace app
