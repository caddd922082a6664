/*
 * Stores a frame's draw calls instead of drawing them, hashing them as they arrive, and plays them
 * back later on another renderer. Start empties the recording and sets that renderer, so it comes
 * before the rest. Triangle steps hold offsets into shared vertex and index arrays, which Replay
 * slices back into the original calls.
 */
#include "engine/render/FrameRecording.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/Texture.h"

namespace engine {

void FrameRecording::Start(Renderer& target) {
    // Kept by address, so the target must still exist when Replay runs.
    target_ = &target;
    steps_.clear();
    vertices_.clear();
    indices_.clear();
    hash_ = 0x9e3779b97f4a7c15ull;
    drawCalls_ = 0;
}

void FrameRecording::Mix(const void* bytes, size_t size) {
    // Eight bytes at a time: frames hash tens of kilobytes of vertices.
    const auto* p = static_cast<const unsigned char*>(bytes);
    uint64_t h = hash_;
    for (; size >= 8; p += 8, size -= 8) {
        uint64_t word;
        std::memcpy(&word, p, 8);
        h = (h ^ word) * 0x100000001b3ull;
        // Multiplying carries a change only towards the high bits; this shift brings it back down
        // to the low ones.
        h ^= h >> 29;
    }
    for (; size > 0; ++p, --size)
        h = (h ^ *p) * 0x100000001b3ull;
    hash_ = h;
}

void FrameRecording::BeginFrame(Color background) {
    steps_.push_back({Kind::Begin, background, {}, nullptr});
    const Kind kind = Kind::Begin;
    Mix(&kind, sizeof kind);
    Mix(&background, sizeof background);
}

void FrameRecording::DrawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                                   std::span<const int> indices) {
    ++drawCalls_;
    // The shared pointer keeps the texture alive for Replay, even if its other owners let go of it
    // first.
    Step step{Kind::Triangles, {}, {}, texture ? texture->shared_from_this() : nullptr};
    step.firstVertex = vertices_.size();
    step.vertexCount = vertices.size();
    step.firstIndex = indices_.size();
    step.indexCount = indices.size();
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    indices_.insert(indices_.end(), indices.begin(), indices.end());
    steps_.push_back(std::move(step));
    const uint64_t serial = texture ? texture->serial() : 0;
    Mix(&serial, sizeof serial);
    // Only the hash rounds; the stored vertices keep their exact positions. An x of 10.2 or 10.4
    // hashes as 10, and 10.6 as 11. The clamp keeps the rounded value within an int32_t.
    for (const Vertex& v : vertices) {
        // Where a corner lands to the nearest pixel: what moves less than that since the
        // frame shown (a slow drift) waits for the frame where it has moved a pixel.
        const int32_t corner[2] = {static_cast<int32_t>(std::lround(std::clamp(v.position.x, -1e9f, 1e9f))),
                                   static_cast<int32_t>(std::lround(std::clamp(v.position.y, -1e9f, 1e9f)))};
        Mix(corner, sizeof corner);
        Mix(&v.color, sizeof v.color);
        Mix(&v.uv, sizeof v.uv);
    }
    Mix(indices.data(), indices.size_bytes());
}

void FrameRecording::SetClipRect(const RectInt* clip) {
    // The rectangle is copied, since the caller's need not outlive this call.
    steps_.push_back({clip ? Kind::Clip : Kind::NoClip, {}, clip ? *clip : RectInt{}, nullptr});
    const Kind kind = steps_.back().kind;
    Mix(&kind, sizeof kind);
    if (clip) Mix(clip, sizeof *clip);
}

void FrameRecording::Replay() const {
    for (const Step& step : steps_) {
        switch (step.kind) {
            case Kind::Begin:
                target_->BeginFrame(step.background);
                break;
            case Kind::Triangles:
                // Indices stay relative to their own call: with firstVertex 4, index 0 means
                // vertices_[4], which the slice gives without rebasing.
                target_->DrawTriangles(
                    step.texture.get(),
                    std::span<const Vertex>(vertices_).subspan(step.firstVertex, step.vertexCount),
                    std::span<const int>(indices_).subspan(step.firstIndex, step.indexCount));
                break;
            case Kind::Clip:
                target_->SetClipRect(&step.clip);
                break;
            case Kind::NoClip:
                target_->SetClipRect(nullptr);
                break;
        }
    }
}

}  // namespace engine
