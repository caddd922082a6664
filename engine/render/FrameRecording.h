#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

/// Keeps a frame's drawing to be played into another renderer afterwards, and a signature of
/// it: two frames with the same signature draw alike (the same calls, clips, colours, texture
/// coordinates and textures, each corner within the same whole pixel), so a display that
/// still shows the first need not draw the second. Its size and its answers about pixels are
/// its target's; textures are held until the next frame is recorded.
class FrameRecording final : public Renderer {
public:
    /// Forgets the last frame and records the next one for `target`.
    void Start(Renderer& target);
    /// What the frame drew: equal for frames drawn alike (a texture's pixels never change).
    uint64_t signature() const { return hash_; }
    int drawCalls() const { return drawCalls_; }
    /// Draws the recorded frame into the target, without presenting.
    void Replay() const;

    SizeInt OutputSize() const override { return target_->OutputSize(); }
    void BeginFrame(Color background) override;
    void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                       std::span<const int> indices) override;
    void SetClipRect(const RectInt* clip) override;
    void Present() override {}
    bool ReadPixels(PixelBuffer& out) override { return target_->ReadPixels(out); }
    void Prepare(const Texture& texture) override { target_->Prepare(texture); }
    bool DrawsPixels() const override { return target_->DrawsPixels(); }
    bool Seen() const override { return target_->Seen(); }

private:
    enum class Kind : uint8_t { Begin, Triangles, Clip, NoClip };
    struct Step {
        Kind kind;
        Color background;
        RectInt clip;
        std::shared_ptr<const Texture> texture;
        size_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
    };

    void Mix(const void* bytes, size_t size);

    Renderer* target_ = nullptr;
    std::vector<Step> steps_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    uint64_t hash_ = 0;
    int drawCalls_ = 0;
};

}  // namespace engine
