#pragma once

#include <deque>
#include <string>

#include "engine/render/TextCache.h"

namespace engine {

class FontLibrary;
class Renderer;

/// How the frames go, in a corner of the window: frames per second and the longest frame
/// over the last second, and the draw calls of the last frame. Drawn over the frame on
/// the window only, never into screenshots.
class FrameOverlay {
public:
    /// Seconds of frames the figures cover.
    static constexpr double WINDOW = 1.0;

    /// A frame that took `seconds` and made `drawCalls` draw calls.
    void AddFrame(double seconds, int drawCalls);
    /// "60 fps  longest 17.1 ms  212 draws".
    std::string Text() const;
    /// Draws the figures in the top-left corner; they change a few times a second, so they can be read.
    void Draw(Renderer& renderer, FontLibrary& fonts);

private:
    std::deque<double> frames_;  ///< newest last, together at most WINDOW seconds
    double total_ = 0;
    int drawCalls_ = 0;
    double sinceShown_ = 0;
    std::string shown_;
    TextCache text_;
};

}  // namespace engine
