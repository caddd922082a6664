#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Input.h"

namespace app {

/// What a run started from: enough to start the same run again.
struct ReplayHeader {
    std::string version;      ///< the build's version
    std::string content;      ///< hash of the content folder (ContentHash)
    std::uint32_t seed = 0;   ///< of the one random source
    std::int64_t clock = 0;   ///< the wall clock's start, Unix seconds
    std::int64_t utcOffset = 0;  ///< seconds the local time was ahead of UTC then
    std::vector<std::string> args;  ///< the command line, without the program
    int width = 0, height = 0;      ///< the screen at the start, in pixels (the pointer's positions are in it)
    std::map<std::string, std::string> record;  ///< the preference store as the run found it
};

/// One line after the header, in the order things happened. Everything but a Frame line
/// happened before the frame of its number ran; a Frame line says that frame ran.
struct ReplayEvent {
    enum class Kind { Input, Pause, Resume, Clock, Click, Screen, Frame };
    Kind kind = Kind::Frame;
    std::int64_t frame = 0;
    engine::InputEvent input;  ///< Input
    double seconds = 0;        ///< Frame: how long it took
    std::int64_t clock = 0;    ///< Clock: where a script or the player set the wall clock
    std::string path;          ///< Click: the button's object path from its scene root
    int width = 0, height = 0; ///< Screen: the screen's new size
};

/// How the run ended, with the hashes a replay must match.
struct ReplayEnd {
    std::int64_t frames = 0;
    std::string record;     ///< hash of the player record
    std::string lastFrame;  ///< hash of the last frame's pixels
};

/// A replay file read whole. A file cut short (a run that crashed) has no end; a torn
/// last line is dropped as if it had not been written.
struct ReplayFile {
    ReplayHeader header;
    std::vector<ReplayEvent> events;
    std::optional<ReplayEnd> end;
    /// Frames the file holds (its Frame lines).
    std::int64_t frames = 0;
};

struct ParsedReplay {
    std::optional<ReplayFile> replay;
    std::string error;  ///< "replay:LINE: what is wrong" when the file could not be read
};

ParsedReplay ParseReplay(const std::string& text);

/// The lines as the recorder writes them, each with its newline.
std::string FormatHeader(const ReplayHeader& header);
std::string FormatEvent(const ReplayEvent& event);
std::string FormatEnd(const ReplayEnd& end);

}  // namespace app
