#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/render/Renderer.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class DecodedPictures;
class ScaledCopyCache;

/// The part of every SDL backend that does the drawing: uploads of textures, triangles
/// through SDL_RenderGeometry, clipping and read-back. The owner makes the SDL renderer
/// and hands it over; it is destroyed with this object. On SDL's software renderer,
/// sprites drawn stretched or mirrored are drawn from copies made once (ScaledCopyCache).
///
/// What the driver holds is kept to what is seen: triangles wholly off the output are not
/// sent, so their textures are not uploaded; past a budget, uploads not drawn in the last
/// frame go, least recently drawn first, and come back from their Texture when drawn
/// again; and a backend may upload pictures read from files at half size, or a quarter,
/// when they are drawn that small (SetMostHalvings).
class SdlRenderer : public Renderer {
public:
    explicit SdlRenderer(SDL_Renderer* renderer);
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;
    ~SdlRenderer() override;

    SizeInt OutputSize() const override;
    void BeginFrame(Color background) override;
    void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                       std::span<const int> indices) override;
    void SetClipRect(const RectInt* clip) override;
    void Present() override;
    bool ReadPixels(PixelBuffer& out) override;
    /// Uploads the texture now, at the size the output's scale suggests, and gives its
    /// pixels back when its file holds them.
    void Prepare(const Texture& texture) override;

    /// Number of textures uploaded and still held.
    size_t uploadedTextureCount() const { return uploads_.size(); }
    /// The bytes of pixels those uploads hold.
    size_t uploadedBytes() const { return uploadedBytes_; }
    /// Uploads not drawn in the frame just shown are let go while the uploads come to more
    /// than this; unlimited by default.
    void SetUploadBudget(size_t bytes) { uploadBudget_ = bytes; }
    /// Stretched copies are made while they come to no more than this (on a software renderer).
    void SetScaledCopyBudget(size_t bytes);
    /// Pictures read from files may be uploaded halved up to this many times, each time
    /// only while a draw shows them at no more than about one screen pixel per texel;
    /// 0 (the default) uploads every picture whole, as read-back and screenshots need.
    void SetMostHalvings(int halvings) { mostHalvings_ = halvings; }
    /// Stretched copies held; always 0 on a hardware renderer.
    size_t scaledCopyCount() const;
    /// Decoded pictures kept for the next upload or copy.
    const DecodedPictures& decodedPictures() const { return *decoded_; }

protected:
    SDL_Renderer* sdl() const { return renderer_; }
    /// The pixels SDL's software renderer draws into (0xAARRGGBB or 0xXXRRGGBB words), where
    /// untextured triangles are filled by the engine's own rasteriser (TriangleFill.h): SDL's
    /// own fill goes through a scratch surface per triangle, slow for the thin ones of a
    /// vision cone. nullptr (the default, and on a GPU): SDL fills them.
    virtual SDL_Surface* SoftwareTarget() const { return nullptr; }
    /// Destroys the uploads and the SDL renderer now, for owners that must free what the
    /// renderer draws into after it.
    void DestroyRenderer();

private:
    struct Upload {
        std::weak_ptr<const Texture> source;
        SDL_Texture* texture = nullptr;  ///< nullptr: the upload failed, and is not tried again
        size_t bytes = 0;
        int halvings = 0;        ///< the picture was halved this many times for the upload
        uint64_t lastFrame = 0;  ///< the frame it was last drawn or prepared in
    };

    /// The upload of `texture` halved at most `halvings` times, made now if there is none
    /// or the one held is coarser.
    SDL_Texture* Uploaded(const Texture& texture, int halvings);
    /// How many halvings of `texture` the triangles, `drawnSize` across on the screen, can
    /// take without showing.
    int HalvingsFor(const Texture& texture, std::span<const Vertex> vertices, Vec2 drawnSize) const;
    /// The same, for a texture drawn at `pixelsPerTexel` screen pixels per texel.
    int HalvingsAt(const Texture& texture, float pixelsPerTexel) const;
    void Drop(std::unordered_map<uint64_t, Upload>::iterator upload);
    /// Draws an upright quad that shows `texture` stretched or mirrored from its stretched
    /// copy; false when the geometry is something else or there is no copy yet.
    bool DrawScaledCopy(const Texture& texture, std::span<const Vertex> vertices,
                        std::span<const int> indices);
    /// Fills untextured triangles straight into `target`, inside the viewport and the clip.
    void FillInto(SDL_Surface* target, std::span<const Vertex> vertices, std::span<const int> indices);
    /// Frees the uploads of textures that no longer exist.
    void ReleaseStaleUploads();
    /// Lets uploads not drawn this frame go, oldest first, until the budget holds.
    void KeepWithinBudget();

    SDL_Renderer* renderer_;
    /// Declared before the copies, which are made from it.
    std::unique_ptr<DecodedPictures> decoded_;
    std::unordered_map<uint64_t, Upload> uploads_;
    std::unique_ptr<ScaledCopyCache> scaledCopies_;
    size_t uploadedBytes_ = 0;
    size_t uploadBudget_ = std::numeric_limits<size_t>::max();
    int mostHalvings_ = 0;
    uint64_t frame_ = 1;
    std::optional<SizeInt> frameOutput_;  ///< the output's size, read at the frame's first draw
};

}  // namespace engine
