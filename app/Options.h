#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

/// What the command line asked for. Every option is described in README.md.
struct Options {
    bool headless = false;
    std::optional<int64_t> frames;  ///< quit after this many frames
    std::optional<uint32_t> seed;
    std::optional<std::string> clock;  ///< start of the wall clock, local "YYYY-MM-DDTHH:MM:SS"
    std::optional<std::string> dataDir;
    std::optional<std::string> assetsDir;
    bool mute = false;
    int width = 540;   ///< window or offscreen size in pixels
    int height = 960;
    /// Pixels of the screen's top and bottom that the device keeps (a notch, a home bar).
    int safeTop = 0;
    int safeBottom = 0;
    std::optional<std::string> script;
    std::optional<std::string> screenshot;  ///< write the last frame here
    /// Write how long each frame took (its work, not the wait for the next) here at the end.
    std::optional<std::string> frameTimes;
    std::optional<std::string> demo;        ///< a demo scene to show instead of the game
    std::optional<std::string> checkLevels;  ///< the levels for the bot to play instead
    std::optional<int> jobs;  ///< processes playing levels at once (default: one per processor)
    /// How late the level bot presses and releases, milliseconds: always `reactionMs`, and a
    /// seeded draw of up to `jitterMs` more.
    int reactionMs = 0;
    int jitterMs = 0;
    std::optional<std::string> replay;       ///< a replay file to play instead
    std::vector<std::string> commandLine;    ///< the arguments as given, for the run's replay
    /// How test adverts end: "interactive", "complete", "skip" or "nofill"; unset, windowed
    /// runs are interactive and headless ones complete.
    std::optional<std::string> ads;
    float adSeconds = 5;   ///< how long a test advert runs
    float adLatency = 1;   ///< mean seconds an advert takes to load
    std::optional<std::string> remoteConfig;  ///< the file a remote-config fetch reads
    bool help = false;
};

/// The parsed options, or the one-line reason the command line was refused.
struct ParseResult {
    std::optional<Options> options;
    std::string error;
};

ParseResult ParseOptions(int argc, const char* const* argv);
/// The usage text printed by --help.
const char* Usage();

}  // namespace app
