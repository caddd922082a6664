#pragma once

#include <optional>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Draws nothing and remembers what it was asked to draw, for tests.
class NullRenderer final : public Renderer {
public:
    /// One DrawTriangles call.
    struct DrawCall {
        const Texture* texture = nullptr;
        int vertexCount = 0;
        int indexCount = 0;
        Color32 color;  ///< of the first vertex
        Rect bounds;    ///< around every vertex, screen pixels
        std::optional<RectInt> clip;
        std::vector<Vertex> vertices;
        std::vector<int> indices;

        /// Screen area the triangles cover, in square pixels.
        float Area() const;
    };

    explicit NullRenderer(SizeInt size = {540, 960}) : size_(size) {}

    void SetOutputSize(SizeInt size) { size_ = size; }

    SizeInt OutputSize() const override { return size_; }
    void BeginFrame(Color background) override;
    void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                       std::span<const int> indices) override;
    void SetClipRect(const RectInt* clip) override;
    void Present() override { ++presentCount; }
    /// Reads back the last background colour everywhere.
    bool ReadPixels(PixelBuffer& out) override;
    bool DrawsPixels() const override { return false; }
    /// Answers as a window does while nothing has spoiled what it shows, when set.
    bool StillShowsLastFrame() const override { return keepsLastFrame; }
    bool keepsLastFrame = false;

    /// The calls since the last BeginFrame.
    std::vector<DrawCall> calls;
    int frameCount = 0;
    int presentCount = 0;
    Color background;

private:
    SizeInt size_;
    std::optional<RectInt> clip_;
};

}  // namespace engine
