/*
 * Plays the commands in order between the frames of a running engine. BeforeFrame calls Step again
 * and again until a command has to wait, the script ends or something fails; a waiting command is
 * entered again, from its top, before the next frame. What it must remember between those calls
 * lives in framesLeft_ or bot_, so both have to be back in their unset state before the next
 * command starts. Failures go through Fail, which records the message and changes the state that
 * the loop watches.
 */
#include "app/automation/ScriptRunner.h"

#include <algorithm>
#include <cmath>

#include "app/automation/ObjectPath.h"
#include "app/automation/ScriptHost.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Input.h"
#include "engine/platform/Log.h"
#include "engine/platform/Printable.h"

namespace app {

using Kind = ScriptCommand::Kind;

namespace {

// Frames to wait as a whole count. The parser bounds every number; commands made in code are held
// to the same bounds, so that no count overflows.
int64_t WholeFrames(double frames) {
    // The cap of 1e12 fits easily in int64_t. At 60 frames a second the longest wait is 6e10
    // frames, so the cap only matters for frames shorter than a millisecond.
    constexpr double MOST = MAX_SCRIPT_NUMBER * 1000;
    return std::isfinite(frames) ? static_cast<int64_t>(std::llround(std::clamp(frames, 0.0, MOST))) : 0;
}

}  // namespace

// Keeps references to the engine, the host and the stream, so they must outlive the runner.
// Starting at the latest log sequence makes the first `log` command skip lines written before the
// runner existed.
ScriptRunner::ScriptRunner(engine::Engine& engine, ScriptHost& host, std::vector<ScriptCommand> commands,
                           std::ostream& out, double frameSeconds)
    : engine_(engine),
      host_(host),
      commands_(std::move(commands)),
      out_(out),
      frameSeconds_(frameSeconds),
      logSeen_(engine::Log::History().LastSequence()) {}

ScriptRunner::State ScriptRunner::BeforeFrame() {
    // Once finished or failed, further calls do nothing and return the same state.
    while (state_ == State::Running) {
        if (next_ >= commands_.size()) {
            state_ = State::Finished;
            break;
        }
        const ScriptCommand& cmd = commands_[next_];
        if (!Step(cmd)) break;  // it waits: let a frame run
        // Fail and `quit` also return true from Step, so the state has to be checked before moving
        // on.
        if (state_ != State::Running) break;
        // An `if` whose condition does not hold goes on after its `end`.
        if (cmd.kind == Kind::If && !Holds(cmd.path, cmd.state)) next_ = cmd.end;
        ++next_;
        // Marks the next command as not yet started; a leftover 0 would make its wait end at once.
        framesLeft_ = -1;
        holdReleased_ = false;
    }
    return state_;
}

// Returns true because the command is over; the caller's loop stops on the state, not on this
// value.
bool ScriptRunner::Fail(const ScriptCommand& cmd, const std::string& what) {
    failure_ = "script:" + std::to_string(cmd.line) + ": " + what;
    state_ = State::Failed;
    return true;
}

bool ScriptRunner::WaitFrames(double frames) {
    // The count is taken only on the first call. For 2 frames the calls leave 1, then 0, both
    // returning false, and the third returns true, so exactly two frames run in between.
    if (framesLeft_ < 0) framesLeft_ = WholeFrames(frames);
    if (framesLeft_ == 0) return true;
    --framesLeft_;
    return false;
}

bool ScriptRunner::Step(const ScriptCommand& cmd) {
    engine::Input& input = engine_.input();
    auto px = [&] { return cmd.x * host_.screenWidth(); };
    auto py = [&] { return cmd.y * host_.screenHeight(); };
    switch (cmd.kind) {
        case Kind::Wait:
            // Seconds become frames by the fixed frame length, so 0.5 s at 1/60 s a frame waits 30
            // frames, however long they really take.
            return WaitFrames(cmd.number / frameSeconds_);
        case Kind::Frames:
            return WaitFrames(cmd.number);
        case Kind::WaitUntil:
            return WaitUntil(cmd);
        case Kind::Tap:
            // Press and release happen in one step, with no frame between them.
            input.Press(px(), py());
            input.Release();
            return true;
        case Kind::Press:
            input.Press(px(), py());
            return true;
        case Kind::Move:
            input.Move(px(), py());
            return true;
        case Kind::Release:
            input.Release();
            return true;
        case Kind::Hold:
            // A negative count means the first entry, so the press is sent once. It must come
            // before WaitFrames, which sets the count.
            if (framesLeft_ < 0) input.Press(px(), py());
            if (!WaitFrames(cmd.number / frameSeconds_)) return false;
            input.Release();
            return true;
        case Kind::Scroll:
            input.Move(px(), py());
            input.Scroll(static_cast<float>(cmd.number));
            return true;
        case Kind::Key:
            // An empty state passes both tests and so sends down, then up, in the same step.
            if (cmd.state != "up") input.Key(cmd.text, true);
            if (cmd.state != "down") input.Key(cmd.text, false);
            return true;
        case Kind::Click: {
            engine::GameObject* target = FindObjectByPath(cmd.path);
            if (!target) return Fail(cmd, "no object at " + cmd.path);
            // The path search finds inactive objects too, so this has to be checked separately.
            if (!target->activeInHierarchy()) return Fail(cmd, cmd.path + " is inactive");
            std::string error = host_.Click(*target);
            return error.empty() ? true : Fail(cmd, cmd.path + ": " + error);
        }
        case Kind::Expect:
            return Expect(cmd);
        case Kind::Screenshot: {
            std::string error = host_.Screenshot(cmd.path);
            return error.empty() ? true : Fail(cmd, "screenshot: " + error);
        }
        case Kind::Layout: {
            const std::string where = cmd.text + " at " + host_.ScreenShape();
            // Faults are only printed; they do not fail the script.
            for (const std::string& fault : host_.LayoutFaults()) out_ << "layout: " << where << ": " << fault << '\n';
            out_.flush();
            return true;
        }
        case Kind::Pause:
        case Kind::Resume:
            host_.SetPaused(cmd.kind == Kind::Pause);
            return true;
        case Kind::ClockShift:
            // The shift is rounded to whole seconds, and the clamp keeps commands made in code
            // within what llround can return.
            engine_.clock().Advance(
                static_cast<int64_t>(std::llround(std::clamp(cmd.number, -MAX_SCRIPT_NUMBER, MAX_SCRIPT_NUMBER))));
            return true;
        case Kind::ClockSet: {
            auto time = engine::Clock::Parse(cmd.text);
            if (!time) return Fail(cmd, "clock: bad time '" + engine::Printable(cmd.text) + "'");
            engine_.clock().Set(*time);
            return true;
        }
        case Kind::Record: {
            std::string json = host_.RecordJson();
            if (json.empty()) return Fail(cmd, "record: the game has no player record");
            out_ << json << std::endl;  // whole, before any log line on the other stream
            return true;
        }
        case Kind::Log:
            PrintLog();
            return true;
        case Kind::Echo:
            out_ << cmd.text << std::endl;  // at once: whoever reads the output sees when the script got here
            return true;
        case Kind::Quit:
            state_ = State::Finished;
            return true;
        case Kind::Bot:
            return Bot(cmd);
        case Kind::If:
        // Nothing to do here: BeforeFrame tests the condition of an `if`, and an End is only a
        // place to jump to.
        case Kind::End:
            return true;
    }
    return true;
}

bool ScriptRunner::Expect(const ScriptCommand& cmd) {
    engine::GameObject* target = FindObjectByPath(cmd.path);
    // A missing object fails every expectation, even "inactive", unlike in Holds.
    if (!target) return Fail(cmd, "no object at " + cmd.path);
    if (cmd.state == "active" && !target->activeInHierarchy()) return Fail(cmd, cmd.path + " is inactive");
    if (cmd.state == "inactive" && target->activeInHierarchy()) return Fail(cmd, cmd.path + " is active");
    if (cmd.state == "interactable" && !host_.IsInteractable(*target)) {
        return Fail(cmd, cmd.path + " is not interactable");
    }
    if (cmd.state == "playing" || cmd.state == "silent") {
        const engine::AudioSource* source = target->GetComponent<engine::AudioSource>();
        if (!source) return Fail(cmd, cmd.path + " has no audio source");
        // One comparison serves both states: it fails when the source's playing state is the
        // opposite of the one asked for.
        if (source->isPlaying() != (cmd.state == "playing")) {
            return Fail(cmd, cmd.path + (source->isPlaying() ? " is playing" : " is silent"));
        }
    }
    if (cmd.state == "text") {
        std::string shown;
        if (!host_.TextOf(*target, shown)) return Fail(cmd, cmd.path + " shows no text");
        // The match is exact, including case, spaces and line breaks.
        if (shown != cmd.text) return Fail(cmd, cmd.path + " shows \"" + shown + "\", not \"" + cmd.text + "\"");
    }
    return true;
}

bool ScriptRunner::WaitUntil(const ScriptCommand& cmd) {
    if (framesLeft_ < 0) framesLeft_ = WholeFrames(cmd.number / frameSeconds_);
    const bool wanted = cmd.state == "active";
    bool anyFound = false;
    // Any one of the alternatives will do: a script waits for whichever screen comes.
    for (std::string_view rest = cmd.path; !rest.empty();) {
        const size_t bar = rest.find('|');
        engine::GameObject* target = FindObjectByPath(rest.substr(0, bar));
        rest = bar == std::string_view::npos ? std::string_view{} : rest.substr(bar + 1);
        // The object has to exist: waiting for "inactive" is not met by a path that finds nothing.
        if (target && target->activeInHierarchy() == wanted) return true;
        anyFound = anyFound || target;
    }
    // Tested after the search, so a change made by the last frame still counts, and a timeout of 0
    // looks exactly once.
    if (framesLeft_ == 0) {
        return Fail(cmd, "timed out waiting for " + cmd.path + " to be " + cmd.state +
                             (anyFound ? "" : " (no object at that path)"));
    }
    --framesLeft_;
    return false;
}

bool ScriptRunner::Bot(const ScriptCommand& cmd) {
    // The run is created on the command's first step and kept across frames until it ends.
    if (!bot_) {
        const auto aim = cmd.state == "lose" ? LevelBot::Aim::Lose : LevelBot::Aim::Win;
        bot_.emplace(engine_, aim, cmd.number, frameSeconds_);
    }
    const BotRun::State state = bot_->BeforeFrame();
    if (state == BotRun::State::Playing) return false;
    // Copied before the reset, which destroys the run. The reset lets a later `bot` command start
    // a new one.
    const std::string failure = bot_->failure();
    bot_.reset();
    return state == BotRun::State::Over ? true : Fail(cmd, "bot: " + failure);
}

bool ScriptRunner::Holds(const std::string& path, const std::string& state) {
    engine::GameObject* target = FindObjectByPath(path);
    // A missing object gives false here, which makes "inactive" hold and "interactable" fail
    // without asking the host.
    const bool active = target && target->activeInHierarchy();
    if (state == "inactive") return !active;
    if (state == "interactable") return active && host_.IsInteractable(*target);
    return active;
}

void ScriptRunner::PrintLog() {
    std::vector<engine::LogLine> lines;
    // Moves the mark forward, so each `log` prints only what was added since the previous one.
    logSeen_ = engine::Log::History().Since(logSeen_, lines);
    for (const engine::LogLine& line : lines) {
        out_ << (line.level == engine::LogLevel::Error ? "[error] " : "[info] ") << line.text << '\n';
    }
}

}  // namespace app
