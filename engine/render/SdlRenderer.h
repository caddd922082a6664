#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/Renderer.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class ScaledCopyCache;

/// The part of every SDL backend that does the drawing: uploads of textures, triangles
/// through SDL_RenderGeometry, clipping and read-back. The owner makes the SDL renderer
/// and hands it over; it is destroyed with this object. On SDL's software renderer,
/// sprites drawn stretched or mirrored are drawn from copies made once (ScaledCopyCache).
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

    /// Number of textures uploaded and still held.
    size_t uploadedTextureCount() const { return uploads_.size(); }
    /// Stretched copies held; always 0 on a hardware renderer.
    size_t scaledCopyCount() const;

protected:
    SDL_Renderer* sdl() const { return renderer_; }
    /// Destroys the uploads and the SDL renderer now, for owners that must free what the
    /// renderer draws into after it.
    void DestroyRenderer();

private:
    struct Upload {
        std::weak_ptr<const Texture> source;
        SDL_Texture* texture = nullptr;
    };

    SDL_Texture* Uploaded(const Texture& texture);
    /// Draws an upright quad that shows `texture` stretched or mirrored from its stretched
    /// copy; false when the geometry is something else or there is no copy yet.
    bool DrawScaledCopy(const Texture& texture, std::span<const Vertex> vertices,
                        std::span<const int> indices);
    /// Frees the uploads of textures that no longer exist.
    void ReleaseStaleUploads();

    SDL_Renderer* renderer_;
    std::unordered_map<uint64_t, Upload> uploads_;
    std::unique_ptr<ScaledCopyCache> scaledCopies_;
};

}  // namespace engine
