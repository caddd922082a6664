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

    void BeginFrame(Color background) override;

    /// Writes what was drawn so far as a PNG. False after one error line on failure.
    bool SavePng(const std::filesystem::path& file) const;

protected:
    SDL_Surface* SoftwareTarget() const override { return surface_; }

private:
    SDL_Surface* surface_;
};

}  // namespace engine
