#pragma once

#include <filesystem>
#include <memory>

#include "engine/render/SdlRenderer.h"

struct SDL_Surface;

namespace engine {

/// Draws into a surface in memory with SDL's software renderer. Needs no display and no
/// video subsystem, so it serves headless runs and screenshots.
class OffscreenRenderer final : public SdlRenderer {
    struct Key {};

public:
    /// nullptr, after one error line, when the surface or renderer cannot be made.
    static std::unique_ptr<OffscreenRenderer> Create(SizeInt size);

    OffscreenRenderer(Key, SDL_Surface* surface, SDL_Renderer* renderer);
    ~OffscreenRenderer() override;

    /// Untextured triangles are filled by the engine's own rasteriser, straight into the
    /// surface; the rest goes to SDL.
    void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                       std::span<const int> indices) override;
    void SetClipRect(const RectInt* clip) override;
    void BeginFrame(Color background) override;

    /// Writes what was drawn so far as a PNG. False after one error line on failure.
    bool SavePng(const std::filesystem::path& file) const;

private:
    SDL_Surface* surface_;
    RectInt clip_;
};

}  // namespace engine
