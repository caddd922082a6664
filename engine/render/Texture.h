#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

struct SDL_Surface;

namespace engine {

/// An image, immutable once made. Backends upload their own copy on first draw and free it
/// once the Texture is gone, so a texture is always held by shared_ptr.
///
/// A texture opened on a PNG file of the content (Open) knows its size at once but decodes
/// its pixels only when they are first asked for (surface()), so what is never drawn into
/// pixels (anything in a headless run without a screenshot) is never decoded. A backend
/// that keeps its own copy may give the pixels back (ReleasePixels); they are read from the
/// file again if needed.
class Texture : public std::enable_shared_from_this<Texture> {
    struct Key {};

public:
    /// A PNG wider or taller than this is refused before it is decoded: the game's largest
    /// pictures are a few thousand pixels, and a file of kilobytes can declare gigabytes.
    static constexpr int MAX_IMAGE_SIDE = 8192;

    /// Reads an image file (PNG or any format SDL_image knows). nullptr, with one error
    /// line naming the file, when it cannot be read or is too large.
    static std::shared_ptr<Texture> Load(const std::filesystem::path& file);
    /// Like Load, but for a PNG reads only its size: the pixels are decoded from the file,
    /// which must stay where it is, when they are first asked for.
    static std::shared_ptr<Texture> Open(const std::filesystem::path& file);
    /// Copies `width` x `height` pixels, rows from the top, four bytes each (r, g, b, a).
    static std::shared_ptr<Texture> FromPixels(int width, int height, std::span<const uint8_t> rgba);
    /// Takes ownership of a surface made inside the engine (text rendering, loaders).
    static std::shared_ptr<Texture> Adopt(SDL_Surface* surface);

    Texture(Key, SDL_Surface* surface);
    Texture(Key, std::filesystem::path file, int width, int height);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    int width() const { return width_; }
    int height() const { return height_; }
    /// Unique for the life of the process; backends key their uploads by it.
    uint64_t serial() const { return serial_; }
    /// The pixels, in RGBA byte order, decoded now if they were not yet. A file that no
    /// longer decodes gives transparent pixels of the same size, after one error line.
    SDL_Surface* surface() const;
    /// A copy of the pixels halved `times` times (HalfSize), for the caller to free; made from
    /// the file when they are not in memory, without keeping them or a whole RGBA copy.
    /// nullptr when `times` is not positive or the pixels cannot be had.
    SDL_Surface* Halved(int times) const;
    /// The PNG the pixels are read from; empty for pixels made in memory.
    const std::filesystem::path& file() const { return file_; }
    /// The pixels are in memory now.
    bool decoded() const { return surface_ != nullptr; }
    /// Frees the pixels when they can be read from the file again; for a backend that has
    /// its own copy of them.
    void ReleasePixels() const;

private:
    mutable SDL_Surface* surface_;
    mutable std::filesystem::path file_;  ///< where the pixels come from; empty for pixels made in memory
    int width_;
    int height_;
    uint64_t serial_;
};

}  // namespace engine
