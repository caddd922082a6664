#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

/// The largest number a command takes: seconds to wait or hold, a frame count, a clock shift
/// either way (about 31 years). Numbers must also be finite.
inline constexpr double MAX_SCRIPT_NUMBER = 1e9;
/// Game seconds `bot` gives a run unless the script says otherwise: more than the longest level
/// takes with its bonus streets.
inline constexpr double DEFAULT_BOT_SECONDS = 300;

/// One line of an automation script, parsed and checked before anything runs.
struct ScriptCommand {
    enum class Kind {
        Wait,       ///< seconds
        Frames,     ///< count
        WaitUntil,  ///< path (alternatives split by '|'), state, seconds (timeout)
        Tap,        ///< x, y
        Press,      ///< x, y
        Move,       ///< x, y
        Release,
        Hold,       ///< x, y, seconds
        Scroll,     ///< x, y, number (wheel notches)
        Key,        ///< text (a key's name), state ("down", "up", or "" for both)
        Click,      ///< path
        Expect,     ///< path, state (active, inactive, interactable, playing, silent, or text=...)
        Screenshot, ///< path (a file)
        Layout,     ///< text (what the screen is called in the faults printed)
        Pause,
        Resume,
        ClockShift, ///< seconds
        ClockSet,   ///< text (YYYY-MM-DDTHH:MM:SS)
        Record,
        Log,
        Echo,       ///< text (the rest of the line)
        Quit,
        Bot,  ///< state ("win" or "lose"), seconds
        If,   ///< path, state (active, inactive or interactable); `end` is the index of its End
        End,
    };

    Kind kind = Kind::Quit;
    int line = 0;
    double number = 0;  ///< seconds or frames
    float x = 0, y = 0; ///< 0..1 of the screen, from the top left
    std::string path;   ///< object path, or a file for screenshots
    std::string state;  ///< for Expect and WaitUntil
    std::string text;   ///< for ClockSet and Echo, and the key's name
    size_t end = 0;     ///< for If: the index of the End that closes it
};

struct ParsedScript {
    std::vector<ScriptCommand> commands;
    /// "script:LINE: what is wrong", empty when the whole script parsed.
    std::string error;
};

/// Parses a script: one command a line, '#' starts a comment, blank lines are skipped.
ParsedScript ParseScript(const std::string& text);

}  // namespace app
