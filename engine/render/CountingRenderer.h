/*
 * Forwards each call to the wrapped renderer unchanged, adding one to a counter for each
 * DrawTriangles.
 */
#pragma once

#include "engine/render/Renderer.h"

namespace engine {

/// Passes everything on to another renderer and counts the draw calls on the way.
class CountingRenderer final : public Renderer {
public:
    explicit CountingRenderer(Renderer& target) : target_(target) {}

    /// DrawTriangles calls since this was made.
    int drawCalls() const { return drawCalls_; }

    SizeInt OutputSize() const override { return target_.OutputSize(); }
    void BeginFrame(Color background) override { target_.BeginFrame(background); }
    void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                       std::span<const int> indices) override {
        // Counted before forwarding, whatever the target makes of the call, so empty lists count
        // too.
        ++drawCalls_;
        target_.DrawTriangles(texture, vertices, indices);
    }
    void SetClipRect(const RectInt* clip) override { target_.SetClipRect(clip); }
    void Present() override { target_.Present(); }
    bool ReadPixels(PixelBuffer& out) override { return target_.ReadPixels(out); }
    void Prepare(const Texture& texture) override { target_.Prepare(texture); }
    bool DrawsPixels() const override { return target_.DrawsPixels(); }
    // Forwarded like the rest, so callers get the target's answer and not one about this wrapper.
    bool Seen() const override { return target_.Seen(); }

private:
    // Held by reference and not owned: the target must outlive this object.
    Renderer& target_;
    // BeginFrame does not reset it, so the total runs across frames.
    int drawCalls_ = 0;
};

}  // namespace engine
