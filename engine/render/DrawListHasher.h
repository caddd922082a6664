#pragma once

#include <filesystem>
#include <string>

#include "engine/platform/Fnv1a.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Draws nothing and hashes what it is asked to draw: the background, the clips, every
/// triangle's corners (position, colour, texture coordinate) and the image it is drawn from,
/// named by its file under the content folder, or by its pixels when it was made in memory.
/// A frame hashed this way needs no decoded images and is the same on every display.
class DrawListHasher final : public Renderer {
public:
    DrawListHasher(SizeInt size, std::filesystem::path contentFolder);

    /// Sixteen hex digits for everything drawn so far.
    std::string Hex() const { return hash_.Hex(); }

    SizeInt OutputSize() const override { return size_; }
    void BeginFrame(Color background) override;
    void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                       std::span<const int> indices) override;
    void SetClipRect(const RectInt* clip) override;
    void Present() override {}
    /// It has no pixels: false, after one error line.
    bool ReadPixels(PixelBuffer& out) override;
    bool DrawsPixels() const override { return false; }

private:
    void AddNumber(long long value);
    void AddTexture(const Texture& texture);

    SizeInt size_;
    std::filesystem::path contentFolder_;
    Fnv1a hash_;
};

}  // namespace engine
