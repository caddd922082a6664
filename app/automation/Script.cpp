/*
 * Turns the text of a script into a list of checked commands. ParseScript cuts each line down to
 * its command, splits it into words and hands both to a LineParser, which picks a branch by the
 * first word and fills one ScriptCommand. The words serve the arguments, while the raw line serves
 * texts that keep their inner spaces. Errors travel as strings, with "" for success, and the first
 * one discards all the commands parsed so far. The `if` and `end` lines are paired here by index,
 * so a runner can jump without searching.
 */
#include "app/automation/Script.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string_view>

#include "engine/platform/KeyBindings.h"
#include "engine/platform/Printable.h"
#include "engine/serial/CharConv.h"

namespace app {
namespace {

using Kind = ScriptCommand::Kind;

// A number a command can take: finite and within MAX_SCRIPT_NUMBER either way.
std::optional<double> Number(const std::string& word) {
    double value = 0;
    auto [end, ec] = engine::charconv::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be consumed, so "5s" is refused rather than read as 5.
    if (ec != std::errc{} || end != word.data() + word.size()) return std::nullopt;
    if (!std::isfinite(value) || std::fabs(value) > MAX_SCRIPT_NUMBER) return std::nullopt;
    return value;
}

std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> words;
    std::istringstream in{std::string(line)};
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

/// An expected text as written in a script: `\n` is a line break, `\\` a backslash.
std::string Unescape(std::string_view written) {
    std::string text;
    for (size_t i = 0; i < written.size(); ++i) {
        // A backslash before any other character, or at the very end, stays as written. The pair
        // is consumed together, so `\\n` gives a backslash and the letter n, not a line break.
        if (written[i] == '\\' && i + 1 < written.size() && (written[i + 1] == 'n' || written[i + 1] == '\\')) {
            text += written[++i] == 'n' ? '\n' : '\\';
        } else {
            text += written[i];
        }
    }
    return text;
}

/// Parses the words after the command name into `cmd`; returns what is wrong, or "".
class LineParser {
public:
    // Keeps references to both arguments, so they must outlive the parser. The words must not be
    // empty, since Parse reads words_[0] at once.
    LineParser(const std::vector<std::string>& words, ScriptCommand& cmd) : words_(words), cmd_(cmd) {}

    std::string Parse(std::string_view rawLine) {
        const std::string& name = words_[0];
        // Both checks run before First picks a message, so each must cope with missing words by
        // itself. The argument's own error wins over the count: "wait x y" reports bad seconds.
        if (name == "wait") return First(Seconds(1), Arity(2));
        if (name == "frames") return First(FrameCount(), Arity(2));
        if (name == "wait-until") return WaitUntil();
        if (name == "tap" || name == "press" || name == "move") {
            cmd_.kind = name == "tap" ? Kind::Tap : name == "press" ? Kind::Press : Kind::Move;
            return First(Point(1), Arity(3));
        }
        if (name == "release") return Plain(Kind::Release);
        if (name == "hold") {
            cmd_.kind = Kind::Hold;
            std::string e = First(Point(1), Arity(4));
            if (!e.empty()) return e;
            // Arity has already passed here, so there are exactly four words and index 3 exists.
            return SecondsAt(3);
        }
        if (name == "scroll") {
            cmd_.kind = Kind::Scroll;
            // The count is reported before the notches, so a missing third argument reads as a
            // wrong number of arguments.
            return First(Point(1), First(Arity(4), Notches(3)));
        }
        if (name == "key") return Key();
        if (name == "click") return First(PathCommand(Kind::Click), Arity(2));
        if (name == "expect") return Expect(rawLine);
        if (name == "screenshot") return First(PathCommand(Kind::Screenshot), Arity(2));
        if (name == "layout") return Layout(rawLine);
        if (name == "pause") return Plain(Kind::Pause);
        if (name == "resume") return Plain(Kind::Resume);
        if (name == "clock") return Clock();
        if (name == "record") return Plain(Kind::Record);
        if (name == "log") return Plain(Kind::Log);
        if (name == "echo") return Echo(rawLine);
        if (name == "quit") return Plain(Kind::Quit);
        if (name == "bot") return Bot();
        if (name == "if") return If();
        if (name == "end") return Plain(Kind::End);
        return "unknown command '" + engine::Printable(name) + "'";
    }

private:
    static std::string First(std::string a, std::string b) { return a.empty() ? b : a; }
    // `n` counts the command word too, while the message does not: Arity(3) asks for 2 arguments.
    std::string Arity(size_t n) const {
        return words_.size() == n ? "" : words_[0] + ": expected " + std::to_string(n - 1) + " argument(s)";
    }
    std::string Plain(Kind kind) {
        cmd_.kind = kind;
        return Arity(1);
    }
    std::string SecondsAt(size_t i) {
        // A missing word takes the same way out as a malformed one and is shown as '' in the
        // message.
        auto s = i < words_.size() ? Number(words_[i]) : std::nullopt;
        if (!s || *s < 0)
            return words_[0] + ": bad seconds '" + engine::Printable(i < words_.size() ? words_[i] : "") +
                   "'";
        cmd_.number = *s;
        return "";
    }
    std::string Seconds(size_t i) {
        cmd_.kind = Kind::Wait;
        return SecondsAt(i);
    }
    std::string FrameCount() {
        cmd_.kind = Kind::Frames;
        auto n = words_.size() > 1 ? Number(words_[1]) : std::nullopt;
        // Comparing with the truncated value refuses fractions: 2.5 differs from 2.
        if (!n || *n < 0 || *n != std::trunc(*n)) return "frames: bad count";
        cmd_.number = *n;
        return "";
    }
    std::string Point(size_t i) {
        auto x = i < words_.size() ? Number(words_[i]) : std::nullopt;
        auto y = i + 1 < words_.size() ? Number(words_[i + 1]) : std::nullopt;
        if (!x || !y || !(*x >= 0 && *x <= 1 && *y >= 0 && *y <= 1))
            return words_[0] + ": X and Y must be in 0..1";
        cmd_.x = static_cast<float>(*x);
        cmd_.y = static_cast<float>(*y);
        return "";
    }
    std::string Notches(size_t i) {
        auto n = i < words_.size() ? Number(words_[i]) : std::nullopt;
        // Either sign is a valid direction, but zero would scroll nothing and counts as a mistake.
        if (!n || *n == 0)
            return words_[0] + ": bad notches '" + engine::Printable(i < words_.size() ? words_[i] : "") +
                   "'";
        cmd_.number = *n;
        return "";
    }
    std::string PathCommand(Kind kind) {
        cmd_.kind = kind;
        if (words_.size() < 2) return words_[0] + ": missing path";
        // A path is a single word, so it cannot contain spaces; the caller's Arity check refuses
        // whatever follows it.
        cmd_.path = words_[1];
        return "";
    }
    std::string Key() {
        cmd_.kind = Kind::Key;
        if (words_.size() < 2 || words_.size() > 3) return "key: expected NAME [down|up]";
        // Looked up while parsing, so a misspelt key stops the script before any of it has run.
        if (!engine::FindKeyBinding(words_[1]))
            return "key: unknown key '" + engine::Printable(words_[1]) + "'";
        cmd_.text = words_[1];
        // Without a third word the state stays "", which stands for pressing and then releasing.
        if (words_.size() == 3) {
            cmd_.state = words_[2];
            if (cmd_.state != "down" && cmd_.state != "up")
                return "key: expected down or up, not '" + engine::Printable(cmd_.state) + "'";
        }
        return "";
    }
    std::string WaitUntil() {
        cmd_.kind = Kind::WaitUntil;
        if (words_.size() < 3 || words_.size() > 4) return "wait-until: expected PATH active|inactive [SECONDS]";
        cmd_.path = words_[1];
        cmd_.state = words_[2];
        if (cmd_.state != "active" && cmd_.state != "inactive") return "wait-until: state must be active or inactive";
        // The timeout in seconds when the script gives none; a fourth word overwrites it.
        cmd_.number = 60;
        return words_.size() == 4 ? SecondsAt(3) : "";
    }
    std::string Expect(std::string_view rawLine) {
        cmd_.kind = Kind::Expect;
        if (words_.size() < 3) return "expect: expected PATH active|inactive|interactable|playing|silent|text=TEXT";
        cmd_.path = words_[1];
        // The expected text runs to the end of the line, spaces included; `\n` stands for
        // a line break and `\\` for a backslash.
        size_t at = rawLine.find(" text=");
        // The word test shows that this is a text check, and the raw line then supplies the text,
        // as splitting would lose its spacing. In "expect hud text=Level 2" the words end in
        // "text=Level" and "2", but the text becomes "Level 2". No Arity check applies, because
        // the text may have any number of words.
        if (words_[2].rfind("text=", 0) == 0 && at != std::string_view::npos) {
            cmd_.state = "text";
            cmd_.text = Unescape(rawLine.substr(at + 6));
            return "";
        }
        cmd_.state = words_[2];
        constexpr std::string_view STATES[] = {"active", "inactive", "interactable", "playing", "silent"};
        // "text" is not in the list, so the word alone, without '=', is an unknown state.
        if (std::find(std::begin(STATES), std::end(STATES), cmd_.state) == std::end(STATES)) {
            return "expect: unknown state '" + engine::Printable(cmd_.state) + "'";
        }
        return Arity(3);
    }
    std::string Echo(std::string_view rawLine) {
        cmd_.kind = Kind::Echo;
        // The command is the first word, so the first "echo" found is the command itself, even if
        // the text repeats it. With nothing after it the text stays empty.
        const size_t start = rawLine.find_first_not_of(" \t", rawLine.find("echo") + 4);
        if (start != std::string_view::npos) cmd_.text = rawLine.substr(start);
        return "";
    }
    std::string Layout(std::string_view rawLine) {
        cmd_.kind = Kind::Layout;
        if (words_.size() < 2) return "layout: missing the screen's name";
        // The word count above guarantees something after the name; without it the search could
        // give npos, and substr would throw.
        cmd_.text = rawLine.substr(rawLine.find_first_not_of(" \t", rawLine.find("layout") + 6));
        return "";
    }
    std::string Bot() {
        cmd_.kind = Kind::Bot;
        if (words_.size() < 2 || words_.size() > 3) return "bot: expected win|lose [SECONDS]";
        cmd_.state = words_[1];
        if (cmd_.state != "win" && cmd_.state != "lose")
            return "bot: expected win or lose, not '" + engine::Printable(cmd_.state) + "'";
        // Set first, so that SecondsAt replaces it only when the script gives a time.
        cmd_.number = DEFAULT_BOT_SECONDS;
        return words_.size() == 3 ? SecondsAt(2) : "";
    }
    std::string If() {
        cmd_.kind = Kind::If;
        if (words_.size() != 3) return "if: expected PATH active|inactive|interactable";
        cmd_.path = words_[1];
        cmd_.state = words_[2];
        if (cmd_.state != "active" && cmd_.state != "inactive" && cmd_.state != "interactable") {
            return "if: unknown state '" + engine::Printable(cmd_.state) + "'";
        }
        return "";
    }
    std::string Clock() {
        if (words_.size() != 2) return "clock: expected +SECONDS or YYYY-MM-DDTHH:MM:SS";
        if (words_[1][0] == '+') {
            cmd_.kind = Kind::ClockShift;
            // The number starts after the '+', so a shift backwards is written with both signs:
            // "+-3600" goes back an hour.
            auto s = Number(words_[1].substr(1));
            if (!s) return "clock: bad seconds '" + engine::Printable(words_[1]) + "'";
            cmd_.number = *s;
            return "";
        }
        cmd_.kind = Kind::ClockSet;
        cmd_.text = words_[1];  // checked by the clock when it runs
        return "";
    }

    const std::vector<std::string>& words_;
    ScriptCommand& cmd_;
};

}  // namespace

ParsedScript ParseScript(const std::string& text) {
    ParsedScript script;
    std::istringstream in(text);
    std::string raw;
    std::vector<size_t> openIfs;  // the `if`s still waiting for their `end`
    // Empties the commands before returning, so a caller never gets half a script along with an
    // error.
    const auto fail = [&script](int line, const std::string& error) {
        script.commands.clear();
        script.error = "script:" + std::to_string(line) + ": " + error;
        return script;
    };
    int lineNumber = 1;
    for (; std::getline(in, raw); ++lineNumber) {
        std::string_view line = raw;
        // The cut comes before any parsing and knows no quoting or escape, so a '#' inside an
        // echoed or expected text ends that text as well.
        if (size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        // Dropping '\r' lets files with Windows line endings parse. It also means that an expected
        // text cannot end in a space or tab.
        while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r')) {
            line.remove_suffix(1);
        }
        std::vector<std::string> words = Words(line);
        if (words.empty()) continue;
        ScriptCommand cmd;
        cmd.line = lineNumber;
        std::string error = LineParser(words, cmd).Parse(line);
        if (!error.empty()) return fail(lineNumber, error);
        // The command is not stored yet, so size() is the index it is about to get. Indices stay
        // valid when the vector grows, where pointers would not.
        if (cmd.kind == Kind::If) openIfs.push_back(script.commands.size());
        if (cmd.kind == Kind::End) {
            if (openIfs.empty()) return fail(lineNumber, "end without an if");
            // Closes the innermost open `if`. For if, tap, end at indices 0, 1 and 2, command 0
            // gets end = 2.
            script.commands[openIfs.back()].end = script.commands.size();
            openIfs.pop_back();
        }
        script.commands.push_back(std::move(cmd));
    }
    // The innermost unclosed `if` is the one named. Its line is passed by value, so it is read
    // before `fail` clears the commands.
    if (!openIfs.empty()) return fail(script.commands[openIfs.back()].line, "if without an end");
    return script;
}

}  // namespace app
