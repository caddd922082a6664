#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/RenderTypes.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class DecodedPictures;
class Texture;

/// Copies of texture regions already stretched (linear filtering) and mirrored to the
/// whole-pixel size they are drawn at, for SDL's software renderer: it copies those 1:1
/// several times faster than it stretches and filters the region every frame.
/// A copy is made once a size has been drawn on two different frames, so a size that
/// changes every frame (a tween) keeps the plain path. Copies live within a byte budget
/// and are freed once unused for UNUSED_FRAMES frames or once their texture is gone.
/// Owned by the backend whose SDL renderer made the copies; cleared before it goes.
class ScaledCopyCache {
public:
    static constexpr size_t DEFAULT_BUDGET_BYTES = size_t{32} << 20;
    /// Frames (Present calls) a copy or a size seen once is kept without being drawn.
    static constexpr uint64_t UNUSED_FRAMES = 120;
    /// SDL_PIXELFORMAT_ARGB8888, the format of the offscreen surface.
    static constexpr uint32_t DEFAULT_TARGET_FORMAT = 0x16362004u;

    /// What is drawn: `region` of the texture (its pixels), at `size`, mirrored or not.
    struct Request {
        RectInt region;
        SizeInt size;
        bool flipX = false;
        bool flipY = false;

        bool operator==(const Request&) const = default;
    };

    /// A ready copy.
    struct Copy {
        SDL_Texture* texture = nullptr;
        /// Every pixel fully opaque, so an untinted copy needs no blending.
        bool opaque = false;
    };

    /// Copies are made from the pictures `decoded` keeps, when given (not owned), so making
    /// several decodes a picture once; without it each copy reads its picture anew.
    explicit ScaledCopyCache(SDL_Renderer* renderer, size_t budgetBytes = DEFAULT_BUDGET_BYTES,
                             DecodedPictures* decoded = nullptr);
    ScaledCopyCache(const ScaledCopyCache&) = delete;
    ScaledCopyCache& operator=(const ScaledCopyCache&) = delete;
    ~ScaledCopyCache();

    /// The copy for drawing `request` of `texture` this frame; nullptr until the request
    /// has been seen on an earlier frame, when it does not fit the budget, or when it
    /// cannot be made (it is then drawn the plain way). The copy stays valid until EndFrame.
    /// A copy much smaller than its region may be made from the texture halved `halvings`
    /// times (Texture::Halved), which never holds the whole picture in memory. An opaque
    /// copy is kept in `targetFormat`, the pixel format of what it is drawn into, so that
    /// drawing it is a plain copy of rows.
    const Copy* Find(const Texture& texture, const Request& request, int halvings = 0,
                     uint32_t targetFormat = DEFAULT_TARGET_FORMAT);
    /// Ends a frame: frees what went unused too long and the copies of textures now gone.
    void EndFrame();
    /// Frees every copy now.
    void Clear();

    size_t copyCount() const;
    /// Copies are made only while they fit in `bytes`; what is held already stays until unused.
    void SetBudget(size_t bytes) { budget_ = bytes; }
    /// Pixel memory the copies hold.
    size_t bytes() const { return bytes_; }

private:
    struct Key {
        uint64_t serial;
        Request request;

        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const;
    };
    struct Entry {
        std::weak_ptr<const Texture> source;
        Copy copy;
        size_t bytes = 0;
        uint64_t firstFrame = 0;
        uint64_t lastFrame = 0;
        bool failed = false;
    };

    /// Makes room for `bytes` more by freeing copies not drawn this frame or the last,
    /// least recently drawn first; false when even that is not enough.
    bool MakeRoom(size_t bytes);
    void Free(Entry& entry);

    SDL_Renderer* renderer_;
    DecodedPictures* decoded_;
    size_t budget_;
    size_t bytes_ = 0;
    uint64_t frame_ = 0;
    std::unordered_map<Key, Entry, KeyHash> entries_;
};

}  // namespace engine
