#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

struct SDL_Surface;

namespace engine {

/// An image in memory, immutable once made. Backends upload their own copy on first
/// draw and free it once the Texture is gone, so a texture is always held by shared_ptr.
class Texture : public std::enable_shared_from_this<Texture> {
    struct Key {};

public:
    /// Reads an image file (PNG or any format SDL_image knows). nullptr, with one error
    /// line naming the file, when it cannot be read.
    static std::shared_ptr<Texture> Load(const std::filesystem::path& file);
    /// Copies `width` x `height` pixels, rows from the top, four bytes each (r, g, b, a).
    static std::shared_ptr<Texture> FromPixels(int width, int height, std::span<const uint8_t> rgba);
    /// Takes ownership of a surface made inside the engine (text rendering, loaders).
    static std::shared_ptr<Texture> Adopt(SDL_Surface* surface);

    Texture(Key, SDL_Surface* surface);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    int width() const { return width_; }
    int height() const { return height_; }
    /// Unique for the life of the process; backends key their uploads by it.
    uint64_t serial() const { return serial_; }
    /// The pixels, in RGBA byte order. For the engine's backends.
    SDL_Surface* surface() const { return surface_; }

private:
    SDL_Surface* surface_;
    int width_;
    int height_;
    uint64_t serial_;
};

}  // namespace engine
