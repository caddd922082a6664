/*
 * Turns the command line into Options, or into a message saying which argument was wrong.
 * ParseOptions walks the arguments and looks each one up in the table from Specs, which says
 * whether a value follows and holds the setter that checks and stores it. A setter that refuses a
 * value ends the parsing at once, and limits that involve two options are checked after the last
 * argument. Code that uses the options relies on these checks, so loosening one here can break it
 * there.
 */
#include "app/Options.h"

#include "app/check/LevelSelection.h"
#include "app/demo/Demos.h"
#include "engine/platform/Clock.h"
#include "engine/serial/CharConv.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string_view>

namespace app {
namespace {

/// Seconds: a plain decimal number from 0 to a day.
std::optional<float> ParseSeconds(std::string_view text) {
    float value = 0;
    auto [end, ec] = engine::charconv::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "5s" is refused. The range is written as a negated
    // "inside" test because comparisons with NaN are false, which makes a NaN fail it too.
    if (ec != std::errc{} || end != text.data() + text.size() || !(value >= 0 && value <= 86400)) return std::nullopt;
    return value;
}

// Takes the whole text or nothing: "12px" fails on what is left over, and a number outside the
// range of Int fails on the error code. Callers add their own limits.
template <class Int>
std::optional<Int> ParseInt(std::string_view text) {
    Int value{};
    auto [end, ec] = engine::charconv::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// More processes than this would only crowd any machine the checker runs on.
constexpr int MAX_JOBS = 1024;
/// The longest delay the level bot's presses may be given, milliseconds.
constexpr int MAX_BOT_DELAY_MS = 2000;

using Setter = std::function<bool(Options&, std::string_view)>;

// One row of the option table. A flag's setter is called with an empty value, which it ignores.
struct OptionSpec {
    bool takesValue;
    Setter apply;  ///< false when the value is malformed
};

// The table is built on the first call and kept for the rest of the process. Its keys are views of
// string literals, so they stay valid; a key made from a temporary string would not.
const std::map<std::string_view, OptionSpec>& Specs() {
    // The flag setters return the value of their own assignment, which is true, and so report
    // success.
    static const std::map<std::string_view, OptionSpec> specs = {
        {"--headless", {false, [](Options& o, std::string_view) { return o.headless = true; }}},
        {"--help", {false, [](Options& o, std::string_view) { return o.help = true; }}},
        {"--mute", {false, [](Options& o, std::string_view) { return o.mute = true; }}},
        {"--clock", {true,
                     [](Options& o, std::string_view v) {
                         // Parsed only to test it. The text is what is kept, and
                         // Application::SetUpClock parses it again and uses the result without a
                         // check.
                         if (!engine::Clock::Parse(v)) return false;
                         o.clock = std::string(v);
                         return true;
                     }}},
        {"--data-dir", {true,
                        [](Options& o, std::string_view v) {
                            // Only an empty name is refused at this point.
                            // Application::OpenDataFolder makes the folder and reports one that
                            // cannot be used.
                            if (v.empty()) return false;
                            o.dataDir = std::string(v);
                            return true;
                        }}},
        {"--size", {true,
                    [](Options& o, std::string_view v) {
                        // Splits at the first x, so "540x960" gives 540 and 960. In "540x960x2"
                        // the second part is "960x2", which ParseInt refuses.
                        size_t x = v.find('x');
                        if (x == std::string_view::npos) return false;
                        auto w = ParseInt<int>(v.substr(0, x));
                        auto h = ParseInt<int>(v.substr(x + 1));
                        // Each side must be from 16 to 8192. Both are checked before either is
                        // stored, so a refused size leaves no half-changed pair.
                        if (!w || !h || *w < 16 || *h < 16 || *w > 8192 || *h > 8192) return false;
                        o.width = *w;
                        o.height = *h;
                        return true;
                    }}},
        {"--script", {true,
                      [](Options& o, std::string_view v) {
                          if (v.empty()) return false;
                          o.script = std::string(v);
                          return true;
                      }}},
        {"--screenshot", {true,
                          [](Options& o, std::string_view v) {
                              if (v.empty()) return false;
                              o.screenshot = std::string(v);
                              return true;
                          }}},
        {"--frame-times", {true,
                           [](Options& o, std::string_view v) {
                               if (v.empty()) return false;
                               o.frameTimes = std::string(v);
                               return true;
                           }}},
        {"--assets", {true,
                      [](Options& o, std::string_view v) {
                          if (v.empty()) return false;
                          o.assetsDir = std::string(v);
                          return true;
                      }}},
        {"--demo", {true,
                    [](Options& o, std::string_view v) {
                        // Checked here because Application loads the scene by this name without
                        // testing it again.
                        if (!IsDemo(v)) return false;
                        o.demo = std::string(v);
                        return true;
                    }}},
        {"--check-levels", {true,
                            [](Options& o, std::string_view v) {
                                // The parser's own message is dropped, since ParseOptions reports
                                // the bad value in the same form as for the other options.
                                std::string ignored;
                                if (!ParseLevelSelection(v, ignored)) return false;
                                // app::Run looks at this field before the replay, so when both
                                // options are given the levels are checked and the replay is not
                                // played.
                                o.checkLevels = std::string(v);
                                return true;
                            }}},
        {"--jobs", {true,
                    [](Options& o, std::string_view v) {
                        auto n = ParseInt<int>(v);
                        // From 1 to MAX_JOBS; 0 is refused, because no process would then play
                        // anything.
                        if (!n || *n < 1 || *n > MAX_JOBS) return false;
                        o.jobs = *n;
                        return true;
                    }}},
        {"--reaction", {true,
                        [](Options& o, std::string_view v) {
                            auto n = ParseInt<int>(v);
                            // 0 is allowed and adds no delay; the limit is the same for --jitter.
                            if (!n || *n < 0 || *n > MAX_BOT_DELAY_MS) return false;
                            o.reactionMs = *n;
                            return true;
                        }}},
        {"--jitter", {true,
                      [](Options& o, std::string_view v) {
                          auto n = ParseInt<int>(v);
                          if (!n || *n < 0 || *n > MAX_BOT_DELAY_MS) return false;
                          o.jitterMs = *n;
                          return true;
                      }}},
        {"--replay", {true,
                      [](Options& o, std::string_view v) {
                          if (v.empty()) return false;
                          o.replay = std::string(v);
                          return true;
                      }}},
        {"--safe-area", {true,
                         [](Options& o, std::string_view v) {
                             // Top comes first: "40,20" keeps 40 pixels at the top and 20 at the
                             // bottom. Both numbers must be given, even when one is 0.
                             size_t comma = v.find(',');
                             if (comma == std::string_view::npos) return false;
                             auto top = ParseInt<int>(v.substr(0, comma));
                             auto bottom = ParseInt<int>(v.substr(comma + 1));
                             // The upper limit also keeps the sum of the two at 16384 or less, so
                             // the addition in ParseOptions cannot overflow. Whether they fit the
                             // screen is left until then, as --size may still follow.
                             if (!top || !bottom || *top < 0 || *bottom < 0 || *top > 8192 || *bottom > 8192) return false;
                             o.safeTop = *top;
                             o.safeBottom = *bottom;
                             return true;
                         }}},
        {"--ads", {true,
                   [](Options& o, std::string_view v) {
                       // AdMode in Application.cpp maps these same words and treats one it does
                       // not name as "complete", so a new word has to be added in both places.
                       if (v != "interactive" && v != "complete" && v != "skip" && v != "nofill") return false;
                       o.ads = std::string(v);
                       return true;
                   }}},
        {"--ad-seconds", {true,
                          [](Options& o, std::string_view v) {
                              // Fractions are accepted, so 0.5 is half a second, and 0 is allowed.
                              auto s = ParseSeconds(v);
                              if (!s) return false;
                              o.adSeconds = *s;
                              return true;
                          }}},
        {"--ad-latency", {true,
                          [](Options& o, std::string_view v) {
                              auto s = ParseSeconds(v);
                              if (!s) return false;
                              o.adLatency = *s;
                              return true;
                          }}},
        {"--remote-config", {true,
                             [](Options& o, std::string_view v) {
                                 if (v.empty()) return false;
                                 o.remoteConfig = std::string(v);
                                 return true;
                             }}},
        {"--frames", {true,
                      [](Options& o, std::string_view v) {
                          auto n = ParseInt<int64_t>(v);
                          // 0 passes and means a run that stops before its first frame. That
                          // differs from leaving the option out, which sets no limit.
                          if (!n || *n < 0) return false;
                          o.frames = *n;
                          return true;
                      }}},
        {"--seed", {true,
                    [](Options& o, std::string_view v) {
                        // Any 32-bit unsigned value will do, 0 included. 4294967295 is the
                        // largest, and one more is refused rather than wrapped round.
                        auto n = ParseInt<uint32_t>(v);
                        if (!n) return false;
                        o.seed = *n;
                        return true;
                    }}},
    };
    return specs;
}

}  // namespace

// The result holds either the options and an empty message, or no options and the reason. An
// option given twice keeps its last value, as each setter overwrites the field.
ParseResult ParseOptions(int argc, const char* const* argv) {
    Options options;
    // Keeps the arguments without the program's name, for the header of the replay. The min covers
    // an argc of 0, where argv + 1 would lie beyond argv + argc.
    options.commandLine.assign(argv + std::min(argc, 1), argv + argc);
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // The whole argument is looked up, so a value has to be an argument of its own: "--seed 5"
        // works, while "--seed=5" is an unknown option.
        auto it = Specs().find(arg);
        if (it == Specs().end()) return {std::nullopt, "unknown option: " + std::string(arg)};
        std::string_view value;
        if (it->second.takesValue) {
            if (i + 1 >= argc) return {std::nullopt, "missing value for " + std::string(arg)};
            // The next argument is taken as the value whatever it looks like, so "--script --mute"
            // names a script called "--mute". The step of i keeps the loop from reading it again
            // as an option.
            value = argv[++i];
        }
        if (!it->second.apply(options, value)) {
            return {std::nullopt, "bad value for " + std::string(arg) + ": " + std::string(value)};
        }
    }
    // Done after the loop because --size and --safe-area may come in either order. With a height
    // of 960, insets of 500 and 460 are refused, while 500 and 459 leave one row of pixels.
    if (options.safeTop + options.safeBottom >= options.height) {
        return {std::nullopt, "--safe-area leaves no screen of height " + std::to_string(options.height)};
    }
    return {options, ""};
}

// The adjacent literals join into one string that lives as long as the program, so the caller
// frees nothing. The text is written by hand: a change to the table, a limit or a default has to
// be made here as well.
const char* Usage() {
    return "usage: tiptoe [options]\n"
           "  --headless   no window, no sound device; fixed 1/60 s frames as fast as the machine goes\n"
           "  --frames N   quit (as the app quits) after N frames\n"
           "  --seed N     seed of every random draw\n"
           "  --clock YYYY-MM-DDTHH:MM:SS   start the wall clock there (local time); it then advances\n"
           "               with the frames when headless and with real time otherwise\n"
           "  --data-dir DIR   the preference store and the service logs\n"
           "  --assets DIR     the content folder\n"
           "  --mute       no sound device\n"
           "  --size WxH   window or offscreen size (default 540x960)\n"
           "  --safe-area TOP,BOTTOM   pixels of the screen's top and bottom that the device keeps,\n"
           "               as a phone's notch and home bar do (default 0,0)\n"
           "  --script FILE     run the commands of FILE, then quit as the app quits\n"
           "  --screenshot FILE write the last frame as PNG (works headless)\n"
           "  --frame-times FILE   at the end, write how long each frame's work took, in\n"
           "               milliseconds, one frame a line\n"
           "  --demo NAME  show a demo scene instead of the game: engine (every engine piece drawing)\n"
           "  --check-levels all|USA|France|Japan|bonus[:N|:FIRST-LAST]|endless[:STREETS][,...]\n"
           "               play those levels headless with a bot, a line each, and a last line\n"
           "               \"N passed, M failed\"; exits 0 only when every one was won\n"
           "  --jobs N     levels --check-levels plays at once (default: one per processor)\n"
           "  --reaction MS   the bot of --check-levels presses and releases MS milliseconds late\n"
           "  --jitter MS  and up to MS milliseconds later still, drawn from --seed\n"
           "  --replay FILE   play a run's replay file (from replays/ in the data folder) frame for\n"
           "               frame, headless or in a window, and compare how it ends with the run\n"
           "  --ads interactive|complete|skip|nofill   how test adverts end: closed by the player,\n"
           "               run to their end, closed at once, or never loaded (default: interactive\n"
           "               in a window, complete when headless)\n"
           "  --ad-seconds S   how long a test advert runs; a rewarded one pays after it (default 5)\n"
           "  --ad-latency S   mean seconds an advert takes to load (default 1)\n"
           "  --remote-config FILE   what a remote-config fetch gets: a JSON object of key to\n"
           "               string value; without it the fetch fails and the in-app defaults hold\n"
           "  --help       this text\n";
}

}  // namespace app
