#pragma once

#include <span>

#include "engine/render/RenderTypes.h"

namespace engine {

class Texture;

/// Where a frame is drawn: a window, an offscreen surface, or a recorder for tests.
/// Positions are screen pixels of the drawing area, origin at the top-left, y down.
/// Textures are uploaded by each backend on first use and released once the Texture
/// is gone; callers only keep their Textures alive while they draw them.
class Renderer {
public:
    virtual ~Renderer() = default;

    /// Size of the drawing area in pixels (on a window, the letterboxed view).
    virtual SizeInt OutputSize() const = 0;
    /// Starts a frame: clears the drawing area to `background` and drops any clip.
    virtual void BeginFrame(Color background) = 0;
    /// Draws indexed triangles, textured when `texture` is given, blended by alpha.
    virtual void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                               std::span<const int> indices) = 0;
    /// Limits drawing to `clip` (screen pixels); nullptr draws everywhere again.
    virtual void SetClipRect(const RectInt* clip) = 0;
    /// Shows the frame.
    virtual void Present() = 0;
    /// Reads the drawing area back; false (with one error line) when the backend cannot.
    virtual bool ReadPixels(PixelBuffer& out) = 0;
    /// Gets `texture` ready to be drawn, so the first frame that draws it does not stop to
    /// read it: by default its pixels are decoded; a backend that keeps its own copy may
    /// upload it.
    virtual void Prepare(const Texture& texture);
    /// Its frames are pixels, so the textures it is given must have theirs (a recorder's are not).
    virtual bool DrawsPixels() const { return true; }
    /// Someone looks at its frames or reads what it records of them; false for a headless
    /// run's display, so drawables may skip work that only shows.
    virtual bool Seen() const { return true; }
    /// What it showed last is still shown as it was (a window that was neither uncovered nor
    /// resized since), so a frame drawn exactly alike need not be drawn and shown again.
    /// False by default: the frame is drawn every time.
    virtual bool StillShowsLastFrame() const { return false; }
};

}  // namespace engine
