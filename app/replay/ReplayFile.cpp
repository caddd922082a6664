/*
 * Converts between a recorded run's text and its structs: one line of JSON for the header, then a
 * line of space-separated words per event, then an optional end line. ParseReplay walks the lines
 * once, sends each to ParseHeader, ParseEvent or ParseEnd, and stops at the first one that is
 * wrong. The Format functions write one line each and keep no state, so the caller must write the
 * header first, the events in frame order and the end last. A change to a line's words has to be
 * made on both sides, or written files no longer read back.
 */
#include "app/replay/ReplayFile.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string_view>
#include <utility>

#include "engine/platform/KeyBindings.h"
#include "engine/platform/Printable.h"
#include "engine/serial/CharConv.h"
#include "engine/serial/JsonTreeParser.h"

namespace app {
namespace {

/// The file's first key, and the format's number under it.
constexpr const char* MAGIC = "tiptoeReplay";
// A file is accepted only when its number equals this one exactly, so raising it makes files
// written before unreadable.
constexpr int FORMAT = 1;

/// The clock a run may start at: from 1970 to the end of 9999, as --clock reads it.
constexpr std::int64_t LAST_CLOCK = 253402300799;
/// No zone is a day or more away from UTC.
constexpr std::int64_t MAX_UTC_OFFSET = 24 * 3600 - 1;

using Kind = ReplayEvent::Kind;
using InputKind = engine::InputEvent::Kind;

/// The shortest text that reads back as the same number, whatever the locale.
template <class T>
std::string Number(T value) {
    // The shortest form of a double takes at most 24 characters, so 40 leaves room to spare.
    char buffer[40];
    auto [end, ec] = engine::charconv::to_chars(buffer, buffer + sizeof buffer, value);
    // When the conversion fails, the result is an empty string rather than whatever the buffer
    // holds.
    return std::string(buffer, ec == std::errc{} ? end : buffer);
}

// True only when the whole word was used up: "12x" stops at the x and is refused, though 12 was
// read.
template <class T>
bool Parse(std::string_view word, T& out) {
    auto [end, ec] = engine::charconv::from_chars(word.data(), word.data() + word.size(), out);
    return ec == std::errc{} && end == word.data() + word.size();
}

// Splits at spaces, with runs of them giving no empty words: "3  press 10 20" yields four. The
// views point into the line's text, which must outlive them.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    size_t at = 0;
    while (at < line.size()) {
        size_t end = line.find(' ', at);
        if (end == std::string_view::npos) end = line.size();
        if (end > at) words.push_back(line.substr(at, end - at));
        at = end + 1;
    }
    return words;
}

/// The header's whole number at `value`, or nullopt for one with a fraction, one past what T holds, or
/// no number at all: the library would convert such a value with undefined behaviour.
template <class T>
std::optional<T> WholeNumber(const nlohmann::json& value) {
    // This test has to come first: the library's is_number_integer is also true for unsigned
    // values, and reading one above the signed 64-bit maximum as signed would change it.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
            return static_cast<T>(number);
    } else if (value.is_number_integer()) {
        // Negative numbers arrive here. A seed of -1 is refused because it does not fit an
        // unsigned type, while a utcOffset of -3600 passes.
        const auto number = value.get<std::int64_t>();
        if (std::in_range<T>(number)) return static_cast<T>(number);
    }
    return std::nullopt;
}

// Keys are looked up by name, so their order does not matter and unknown ones are ignored. On
// nullopt, `error` says why.
std::optional<ReplayHeader> ParseHeader(std::string_view line, std::string& error) {
    nlohmann::json json;
    if (!engine::ParseJsonTree(line, json) || !json.is_object() || !json.contains(MAGIC)) {
        error = "not a replay file";
        return std::nullopt;
    }
    // A missing key, a value of the wrong type or a size with fewer than two elements makes the
    // library throw; the handler below turns each into a "bad header" message.
    try {
        // An empty optional also compares unequal to FORMAT, so 1.5 or "1" is refused here like
        // any other format.
        if (WholeNumber<int>(json.at(MAGIC)) != FORMAT) {
            error =
                "a replay format this build does not read (" + engine::Printable(json.at(MAGIC).dump()) + ")";
            return std::nullopt;
        }
        // The numbers are read into optionals first, so one test covers them all before the header
        // is filled in.
        const auto seed = WholeNumber<std::uint32_t>(json.at("seed"));
        const auto clock = WholeNumber<std::int64_t>(json.at("clock"));
        const auto utcOffset = WholeNumber<std::int64_t>(json.at("utcOffset"));
        const auto width = WholeNumber<int>(json.at("size").at(0));
        const auto height = WholeNumber<int>(json.at("size").at(1));
        if (!seed || !clock || !utcOffset || !width || !height) {
            error = "bad header: a number that is not a whole number in range";
            return std::nullopt;
        }
        ReplayHeader header;
        header.version = json.at("version").get<std::string>();
        header.content = json.at("content").get<std::string>();
        header.seed = *seed;
        header.clock = *clock;
        header.utcOffset = *utcOffset;
        header.args = json.at("args").get<std::vector<std::string>>();
        header.width = *width;
        header.height = *height;
        header.record = json.at("record").get<std::map<std::string, std::string>>();
        if (header.width <= 0 || header.height <= 0) {
            error = "bad header: the screen has no size";
            return std::nullopt;
        }
        if (header.clock < 0 || header.clock > LAST_CLOCK) {
            error = "bad header: the clock is out of range";
            return std::nullopt;
        }
        if (header.utcOffset < -MAX_UTC_OFFSET || header.utcOffset > MAX_UTC_OFFSET) {
            error = "bad header: the UTC offset is out of range";
            return std::nullopt;
        }
        return header;
    } catch (const nlohmann::json::exception& e) {
        error = std::string("bad header: ") + e.what();
        return std::nullopt;
    }
}

/// Reads the words after the frame number into `event`; what is wrong, or "".
std::string ParseEvent(const std::vector<std::string_view>& words, std::string_view line, ReplayEvent& event) {
    // The caller has made sure that there are at least two words.
    std::string_view what = words[1];
    // Counts all words, the frame number and the event's name included, so an event without values
    // has an arity of 2.
    auto arity = [&](size_t n) { return words.size() == n ? "" : std::string(what) + ": wrong number of values"; };
    auto point = [&](InputKind kind) -> std::string {
        event.kind = Kind::Input;
        event.input.kind = kind;
        float x = 0, y = 0;
        // Infinity and NaN can be spelled as numbers, so a successful Parse alone does not make a
        // usable coordinate.
        if (words.size() != 4 || !Parse(words[2], x) || !Parse(words[3], y) || !std::isfinite(x) || !std::isfinite(y))
            return std::string(what) + ": expected X Y";
        event.input.position = {x, y};
        return "";
    };
    if (what == "press") return point(InputKind::Press);
    if (what == "move") return point(InputKind::Move);
    if (what == "release") {
        event.kind = Kind::Input;
        event.input.kind = InputKind::Release;
        return arity(2);
    }
    if (what == "key") {
        event.kind = Kind::Input;
        if (words.size() != 4 || (words[3] != "down" && words[3] != "up")) return "key: expected NAME down|up";
        event.input.key = engine::FindKeyBinding(words[2]);
        // Every key event that leaves here has a binding, which FormatEvent relies on when it
        // dereferences the pointer for the name.
        if (!event.input.key) return "key: unknown key '" + engine::Printable(words[2]) + "'";
        event.input.kind = words[3] == "down" ? InputKind::KeyDown : InputKind::KeyUp;
        return "";
    }
    if (what == "scroll") {
        event.kind = Kind::Input;
        event.input.kind = InputKind::Scroll;
        if (words.size() != 3 || !Parse(words[2], event.input.scroll) || !std::isfinite(event.input.scroll))
            return "scroll: expected NOTCHES";
        return "";
    }
    if (what == "pause" || what == "resume") {
        event.kind = what == "pause" ? Kind::Pause : Kind::Resume;
        return arity(2);
    }
    if (what == "clock") {
        event.kind = Kind::Clock;
        return words.size() == 3 && Parse(words[2], event.clock) ? "" : "clock: expected Unix seconds";
    }
    if (what == "click") {
        event.kind = Kind::Click;
        // An object path may contain spaces, so it is cut from the line itself and not taken from
        // the words. In "12 click Menu/Play Button" the match is at 2 and is 7 characters long, so
        // the path starts at 9 and keeps its space.
        size_t at = line.find(" click ");
        if (words.size() < 3 || at == std::string_view::npos) return "click: expected a path";
        event.path = std::string(line.substr(at + 7));
        return "";
    }
    if (what == "screen") {
        event.kind = Kind::Screen;
        if (words.size() != 4 || !Parse(words[2], event.width) || !Parse(words[3], event.height) ||
            event.width <= 0 || event.height <= 0)
            return "screen: expected WIDTH HEIGHT";
        return "";
    }
    if (what == "frame") {
        event.kind = Kind::Frame;
        // A frame of zero seconds is allowed, a negative one is not.
        if (words.size() != 3 || !Parse(words[2], event.seconds) || !std::isfinite(event.seconds) ||
            event.seconds < 0)
            return "frame: expected its seconds";
        return "";
    }
    return "unknown line '" + engine::Printable(what) + "'";
}

// The two hashes are kept as plain text and not checked here. Each must be one non-empty word for
// the count of four to hold.
std::string ParseEnd(const std::vector<std::string_view>& words, ReplayEnd& end) {
    if (words.size() != 4 || !Parse(words[1], end.frames)) return "end: expected FRAMES RECORD LASTFRAME";
    end.record = words[2];
    end.lastFrame = words[3];
    return "";
}

}  // namespace

ParsedReplay ParseReplay(const std::string& text) {
    ParsedReplay parsed;
    // Returns a copy of `parsed` with only the error set, since the replay is stored in it only
    // after the last line has passed.
    auto fail = [&](int line, const std::string& what) {
        parsed.error = "replay:" + std::to_string(line) + ": " + what;
        return parsed;
    };
    std::string_view rest = text;
    // A crash may leave half a line behind the last whole one.
    if (size_t last = rest.rfind('\n'); last != std::string_view::npos) {
        // Keeps the text up to and including its last newline, so each search for a line end in
        // the loop below finds one and `end + 1` stays in range.
        rest = rest.substr(0, last + 1);
    } else {
        // Without a newline there is no whole line, not even a header, and the file is reported as
        // empty.
        rest = {};
    }
    ReplayFile file;
    int lineNumber = 0;
    while (!rest.empty()) {
        size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end + 1);
        ++lineNumber;
        // Lets a file with Windows line ends read the same; otherwise the last word of each line
        // would carry the carriage return.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (lineNumber == 1) {
            std::string error;
            std::optional<ReplayHeader> header = ParseHeader(line, error);
            if (!header) return fail(1, error);
            file.header = std::move(*header);
            continue;
        }
        // Stands before the test for blank lines, so even a blank line after the end is an error.
        if (file.end) return fail(lineNumber, "lines after the end");
        std::vector<std::string_view> words = Words(line);
        // Blank lines are skipped but still counted, so the line numbers in errors match the file.
        if (words.empty()) continue;
        // The end line has no frame number in front, so it must be recognised before the first
        // word is parsed as one.
        if (words[0] == "end") {
            ReplayEnd runEnd;
            std::string error = ParseEnd(words, runEnd);
            if (!error.empty()) return fail(lineNumber, error);
            // The count in the file must agree with the Frame lines read, which catches lines lost
            // from the middle.
            if (runEnd.frames != file.frames) {
                return fail(lineNumber, "the end counts " + std::to_string(runEnd.frames) + " frames, the file holds " +
                                            std::to_string(file.frames));
            }
            file.end = runEnd;
            continue;
        }
        ReplayEvent event;
        if (words.size() < 2 || !Parse(words[0], event.frame)) return fail(lineNumber, "expected FRAME WHAT ...");
        // An event carries the number of frames finished before it, and a Frame line carries its
        // own number, counted from 0. So "0 press 10 20", "0 frame 0.016", "1 release" is in
        // order, while a second "0 frame 0.016" in place of the release is refused.
        if (event.frame != file.frames) {
            return fail(lineNumber, "frame " + engine::Printable(words[0]) + " out of order (expected " +
                                        std::to_string(file.frames) + ")");
        }
        std::string error = ParseEvent(words, line, event);
        if (!error.empty()) return fail(lineNumber, error);
        // Counted only after the line has been checked and parsed, so the Frame line itself still
        // bears the old number.
        if (event.kind == Kind::Frame) ++file.frames;
        file.events.push_back(std::move(event));
    }
    if (lineNumber == 0) return fail(1, "empty file");
    parsed.replay = std::move(file);
    return parsed;
}

// dump() without an indent writes everything on one line and escapes newlines inside strings, so
// the header stays the single line that ParseReplay expects.
std::string FormatHeader(const ReplayHeader& header) {
    nlohmann::json json = {
        {MAGIC, FORMAT},
        {"version", header.version},
        {"content", header.content},
        {"seed", header.seed},
        {"clock", header.clock},
        {"utcOffset", header.utcOffset},
        {"args", header.args},
        {"size", {header.width, header.height}},
        {"record", header.record},
    };
    return json.dump() + '\n';
}

// The inverse of ParseEvent, with the frame number that ParseReplay checks in front. Only the
// fields that belong to the event's kind are read.
std::string FormatEvent(const ReplayEvent& event) {
    std::string line = std::to_string(event.frame) + ' ';
    switch (event.kind) {
        case Kind::Input: {
            const engine::InputEvent& input = event.input;
            auto point = [&](const char* what) {
                // The parentheses matter: they build a std::string first. Without them, adding a
                // character to `what` would move the pointer instead of joining text.
                return what + (' ' + Number(input.position.x)) + ' ' + Number(input.position.y);
            };
            switch (input.kind) {
                case InputKind::Press: line += point("press"); break;
                case InputKind::Move: line += point("move"); break;
                case InputKind::Release: line += "release"; break;
                case InputKind::KeyDown:
                case InputKind::KeyUp:
                    // The key must be set for both key kinds; it is written by name, which is how
                    // ParseEvent looks it up again.
                    line += "key " + std::string(input.key->name) + (input.kind == InputKind::KeyDown ? " down" : " up");
                    break;
                case InputKind::Scroll: line += "scroll " + Number(input.scroll); break;
            }
            break;
        }
        case Kind::Pause: line += "pause"; break;
        case Kind::Resume: line += "resume"; break;
        case Kind::Clock: line += "clock " + std::to_string(event.clock); break;
        // The path goes out as it is, spaces included, and must hold no line break to read back as
        // one event.
        case Kind::Click: line += "click " + event.path; break;
        case Kind::Screen: line += "screen " + std::to_string(event.width) + ' ' + std::to_string(event.height); break;
        case Kind::Frame: line += "frame " + Number(event.seconds); break;
    }
    return line + '\n';
}

// Both hashes must be non-empty and free of spaces for ParseEnd to find its four words.
std::string FormatEnd(const ReplayEnd& end) {
    return "end " + std::to_string(end.frames) + ' ' + end.record + ' ' + end.lastFrame + '\n';
}

}  // namespace app
