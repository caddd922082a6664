/*
 * Walks the parsed events in file order with one cursor that only moves forward. Each BeforeFrame
 * call sends events to the engine's input and clock or to the script host until it meets a Frame
 * line, whose seconds it returns. It has to be called once ahead of each frame, since that return
 * is what separates one frame's events from the next.
 */
#include "app/replay/ReplayFeed.h"

#include <string>

#include "app/automation/ObjectPath.h"
#include "app/automation/ScriptHost.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"

namespace app {

using Kind = ReplayEvent::Kind;

ReplayFeed::ReplayFeed(const ReplayFile& file, engine::Engine& engine, ScriptHost& host)
    : file_(file), engine_(engine), host_(host), width_(file.header.width), height_(file.header.height) {}

std::optional<double> ReplayFeed::BeforeFrame(engine::SizeInt screen) {
    while (next_ < file_.events.size()) {
        // The cursor advances first, so a Frame line is already consumed when its length is
        // returned.
        const ReplayEvent& event = file_.events[next_++];
        if (event.kind == Kind::Frame) return event.seconds;
        Play(event, screen);
    }
    return std::nullopt;
}

void ReplayFeed::Play(const ReplayEvent& event, engine::SizeInt screen) {
    switch (event.kind) {
        case Kind::Input: {
            engine::InputEvent input = event.input;
            // Positions were taken on the recorded screen; this one may be another size.
            if (screen.width != width_ || screen.height != height_) {
                // A press at x 100 recorded on a screen 400 wide lands at 200 on one 800 wide.
                input.position.x *= static_cast<float>(screen.width) / static_cast<float>(width_);
                input.position.y *= static_cast<float>(screen.height) / static_cast<float>(height_);
            }
            engine_.input().Feed(input);
            return;
        }
        case Kind::Pause:
        case Kind::Resume:
            host_.SetPaused(event.kind == Kind::Pause);
            return;
        case Kind::Clock:
            engine_.clock().SetUnixSeconds(event.clock);
            return;
        case Kind::Click: {
            engine::GameObject* target = FindObjectByPath(event.path);
            std::string error = target ? host_.Click(*target) : "no object there";
            // A click that fails is logged and the replay goes on.
            if (!error.empty()) {
                engine::Log::Error("replay: frame " + std::to_string(event.frame) + ": click " + event.path + ": " +
                                   error);
            }
            return;
        }
        case Kind::Screen:
            // Changes only the size that later recorded positions are scaled from.
            width_ = event.width;
            height_ = event.height;
            return;
        case Kind::Frame:
            return;
    }
}

}  // namespace app
