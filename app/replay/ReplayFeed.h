#pragma once

#include <cstddef>
#include <optional>

#include "app/replay/ReplayFile.h"
#include "engine/render/RenderTypes.h"

namespace engine {
class Engine;
}

namespace app {

class ScriptHost;

/// Plays a replay file into a running game, frame by frame: before each frame, what
/// happened before it in the recorded run (input, pauses, clock moves, clicks), and the
/// frame's recorded length for the run to take.
class ReplayFeed {
public:
    /// `file` must outlive the feed.
    ReplayFeed(const ReplayFile& file, engine::Engine& engine, ScriptHost& host);

    /// Plays the events before the next frame on a screen of `screen` pixels; the frame's
    /// length, or nullopt when the file holds no more frames (its last events played).
    std::optional<double> BeforeFrame(engine::SizeInt screen);
    /// True once every line of the file has been played.
    bool Finished() const { return next_ >= file_.events.size(); }
    const ReplayFile& file() const { return file_; }

private:
    void Play(const ReplayEvent& event, engine::SizeInt screen);

    const ReplayFile& file_;
    engine::Engine& engine_;
    ScriptHost& host_;
    size_t next_ = 0;
    /// The screen the recorded pointer positions are in.
    int width_, height_;
};

}  // namespace app
