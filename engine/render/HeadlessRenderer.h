#pragma once

#include "engine/render/Renderer.h"

namespace engine {

/// The display of a headless run: a screen size and nothing behind it. What it is given is
/// dropped, so drawables skip what only shows (text drawn into textures); a screenshot or a
/// frame's hash draws the frame again into a renderer of its own.
class HeadlessRenderer final : public Renderer {
public:
    explicit HeadlessRenderer(SizeInt size) : size_(size) {}

    SizeInt OutputSize() const override { return size_; }
    void BeginFrame(Color) override {}
    void DrawTriangles(const Texture*, std::span<const Vertex>, std::span<const int>) override {}
    void SetClipRect(const RectInt*) override {}
    void Present() override {}
    /// False, after one error line: there is nothing to read back.
    bool ReadPixels(PixelBuffer& out) override;
    bool DrawsPixels() const override { return false; }
    bool Seen() const override { return false; }

private:
    SizeInt size_;
};

}  // namespace engine
