/*
 * Keeps a sliding window of frame times and shows its figures as one line of text on a dark box.
 * AddFrame feeds the window; Draw asks Text for a new line once REFRESH seconds of frames have
 * been added since the last, and otherwise draws the same string again.
 */
#include "engine/render/FrameOverlay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/render/Geometry.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

/// Seconds between changes of the figures shown.
constexpr double REFRESH = 0.25;
constexpr int FONT_PIXELS = 16;
constexpr float MARGIN = 6;
constexpr Color32 BACKING{0, 0, 0, 170};
constexpr Color32 INK{255, 255, 120, 255};

// The corners start at the bottom-left, as QUAD_INDICES expects; y grows downwards, so the bottom
// is y + h.
void Quad(Renderer& renderer, const Texture* texture, float x, float y, float w, float h, Color32 color) {
    const Vertex quad[4] = {
        {{x, y + h}, color, {0, 1}},
        {{x, y}, color, {0, 0}},
        {{x + w, y}, color, {1, 0}},
        {{x + w, y + h}, color, {1, 1}},
    };
    renderer.DrawTriangles(texture, quad, QUAD_INDICES);
}

}  // namespace

void FrameOverlay::AddFrame(double seconds, int drawCalls) {
    frames_.push_back(seconds);
    total_ += seconds;
    // The oldest frame goes only while the others still add up to WINDOW. One frame is kept
    // however long it took, so a 3 s stall still shows.
    while (frames_.size() > 1 && total_ - frames_.front() >= WINDOW) {
        total_ -= frames_.front();
        frames_.pop_front();
    }
    drawCalls_ = drawCalls;
    sinceShown_ += seconds;
}

std::string FrameOverlay::Text() const {
    const double longest = frames_.empty() ? 0 : *std::max_element(frames_.begin(), frames_.end());
    // Divided by the time really covered, so 30 frames in the first 0.5 s already read as 60.
    const double fps = total_ > 0 ? static_cast<double>(frames_.size()) / total_ : 0;
    char text[96];
    std::snprintf(text, sizeof text, "%d fps  longest %.1f ms  %d draws", static_cast<int>(std::lround(fps)),
                  longest * 1000, drawCalls_);
    return text;
}

void FrameOverlay::Draw(Renderer& renderer, FontLibrary& fonts) {
    if (shown_.empty() || sinceShown_ >= REFRESH) {
        shown_ = Text();
        sinceShown_ = 0;
    }
    const Texture* texture = text_.Get(fonts, FontLibrary::DEFAULT_FONT, FONT_PIXELS, shown_, 0, TextLineAlignment::Left);
    if (!texture) return;
    const auto w = static_cast<float>(texture->width());
    const auto h = static_cast<float>(texture->height());
    renderer.SetClipRect(nullptr);
    // The backing goes first, under the text: a 200 by 20 texture gets a box of 212 by 32.
    Quad(renderer, nullptr, 0, 0, w + 2 * MARGIN, h + 2 * MARGIN, BACKING);
    Quad(renderer, texture, MARGIN, MARGIN, w, h, INK);
}

}  // namespace engine
