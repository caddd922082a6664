#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/automation/BotRun.h"
#include "app/automation/Script.h"

namespace engine {
class Engine;
}

namespace app {

class ScriptHost;

/// Plays a parsed script against a running engine, one step before each frame: commands
/// that take no time run at once, commands that wait hold the script for their frames.
class ScriptRunner {
public:
    enum class State { Running, Finished, Failed };

    ScriptRunner(engine::Engine& engine, ScriptHost& host, std::vector<ScriptCommand> commands,
                 std::ostream& out, double frameSeconds);

    /// Runs what is due before the next frame; Running means "run a frame, then call again".
    State BeforeFrame();
    /// "script:LINE: what failed" once Failed.
    const std::string& failure() const { return failure_; }

private:
    /// Runs the current command; true when it is done and the next may start.
    bool Step(const ScriptCommand& cmd);
    bool Fail(const ScriptCommand& cmd, const std::string& what);
    bool WaitFrames(double frames);
    bool Expect(const ScriptCommand& cmd);
    bool WaitUntil(const ScriptCommand& cmd);
    bool Bot(const ScriptCommand& cmd);
    /// Whether the object at `path` is in `state` now; a missing object is only inactive.
    bool Holds(const std::string& path, const std::string& state);
    void PrintLog();

    engine::Engine& engine_;
    ScriptHost& host_;
    std::vector<ScriptCommand> commands_;
    std::ostream& out_;
    double frameSeconds_;
    size_t next_ = 0;
    State state_ = State::Running;
    std::string failure_;
    int64_t framesLeft_ = -1;  ///< frames the current command still waits; -1 before it starts
    bool holdReleased_ = false;
    std::optional<BotRun> bot_;  ///< the run the current `bot` command plays
    uint64_t logSeen_ = 0;
};

}  // namespace app
