/*
 * Makes textures from surfaces, raw pixels or image files, and keeps their pixels as RGBA. Open
 * takes a PNG's size from its header and remembers the path; surface() decodes on first use and
 * keeps the result until ReleasePixels drops it, after which the next call decodes again. Halved
 * reads the file separately when no pixels are held, leaving that cache untouched. The const
 * methods change the cached surface and path without a lock, so calls on one texture must not
 * overlap.
 */
#include "engine/render/Texture.h"

#include <SDL.h>

#include <array>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>

#include "engine/platform/Log.h"
#include "engine/render/HalfSize.h"
#include "engine/render/ImageLibrary.h"

namespace engine {
namespace {

// Shared by both constructors and starting at 1, so no texture gets serial 0.
uint64_t nextSerial = 1;

struct ImageSize {
    int width, height;
};

/// The size a PNG file declares in its header, or nullopt when it is not a PNG.
std::optional<ImageSize> PngSize(const std::filesystem::path& file) {
    static constexpr std::array<unsigned char, 8> SIGNATURE = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // Signature, then the first chunk: length, "IHDR", width and height (big-endian).
    unsigned char header[24];
    std::ifstream in(file, std::ios::binary);
    // A file that is missing or shorter than 24 bytes ends here, treated like one that is not a
    // PNG.
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return std::nullopt;
    if (std::memcmp(header, SIGNATURE.data(), SIGNATURE.size()) != 0 || std::memcmp(header + 12, "IHDR", 4) != 0)
        return std::nullopt;
    // Each byte is widened before shifting, since a high byte moved up 24 bits would not fit an
    // int. Bytes 0, 0, 1, 0 give 256.
    auto word = [&](int at) {
        return static_cast<uint32_t>(header[at]) << 24 | static_cast<uint32_t>(header[at + 1]) << 16 |
               static_cast<uint32_t>(header[at + 2]) << 8 | header[at + 3];
    };
    // The width follows 8 signature bytes, 4 of length and 4 of chunk type, hence offset 16.
    const uint32_t width = word(16), height = word(20);
    // Past an int, a size is damage; the caller refuses what is past MAX_IMAGE_SIDE.
    constexpr uint32_t LARGEST = 1u << 30;
    if (width == 0 || height == 0 || width > LARGEST || height > LARGEST) return std::nullopt;
    return ImageSize{static_cast<int>(width), static_cast<int>(height)};
}

/// True, after one error line, for a picture too large to decode: a small file can declare
/// gigabytes of pixels.
bool TooLarge(const std::filesystem::path& file, const std::optional<ImageSize>& size) {
    // An unknown size passes, and so does the limit itself: a side of 8192 is accepted, 8193
    // refused.
    if (!size || (size->width <= Texture::MAX_IMAGE_SIDE && size->height <= Texture::MAX_IMAGE_SIDE))
        return false;
    Log::Error("cannot read image " + file.string() + ": " + std::to_string(size->width) + "x" +
               std::to_string(size->height) + " pixels, more than " +
               std::to_string(Texture::MAX_IMAGE_SIDE) + " on a side");
    return true;
}

// Consumes its argument: the caller may use only the returned surface, because a conversion frees
// the original even when it fails and gives nullptr.
SDL_Surface* ToRgba(SDL_Surface* surface) {
    if (!surface || surface->format->format == SDL_PIXELFORMAT_RGBA32) return surface;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    return converted;
}

/// The picture in whatever format the file gives it; nullptr after one error line.
SDL_Surface* DecodeAsStored(const std::filesystem::path& file) {
    std::string missing;
    const ImageLibrary* image = ImageLibrary::Get(&missing);
    SDL_Surface* loaded = image ? image->Load(file.string().c_str()) : nullptr;
    if (!loaded) Log::Error("cannot read image " + file.string() + ": " + (image ? IMG_GetError() : missing));
    return loaded;
}

SDL_Surface* Decode(const std::filesystem::path& file) {
    return ToRgba(DecodeAsStored(file));
}

}  // namespace

// Takes ownership of a surface that must be non-null and already RGBA.
Texture::Texture(Key, SDL_Surface* surface)
    : surface_(surface), width_(surface->w), height_(surface->h), serial_(nextSerial++) {}

Texture::Texture(Key, std::filesystem::path file, int width, int height)
    : surface_(nullptr), file_(std::move(file)), width_(width), height_(height), serial_(nextSerial++) {}

Texture::~Texture() {
    SDL_FreeSurface(surface_);
}

// The caller's surface is given up in every case, including when nullptr comes back.
std::shared_ptr<Texture> Texture::Adopt(SDL_Surface* surface) {
    surface = ToRgba(surface);
    if (!surface) return nullptr;
    return std::make_shared<Texture>(Key{}, surface);
}

std::shared_ptr<Texture> Texture::Load(const std::filesystem::path& file) {
    if (TooLarge(file, PngSize(file))) return nullptr;
    SDL_Surface* loaded = Decode(file);
    return loaded ? std::make_shared<Texture>(Key{}, loaded) : nullptr;
}

std::shared_ptr<Texture> Texture::Open(const std::filesystem::path& file) {
    const std::optional<ImageSize> size = PngSize(file);
    if (TooLarge(file, size)) return nullptr;
    // Only the header has been read, so a PNG damaged further on still yields a texture; the error
    // appears when its pixels are needed.
    if (size) return std::make_shared<Texture>(Key{}, file, size->width, size->height);
    return Load(file);
}

SDL_Surface* Texture::surface() const {
    if (surface_) return surface_;
    SDL_Surface* decoded = Decode(file_);
    // Callers may already have used the promised width and height, so pixels of another size
    // cannot be handed out.
    if (decoded && (decoded->w != width_ || decoded->h != height_)) {
        Log::Error("image " + file_.string() + " changed size since it was read");
        SDL_FreeSurface(decoded);
        decoded = nullptr;
    }
    if (!decoded) {
        // Whoever asked gets pixels of the size it was promised; see-through ones.
        decoded = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
        if (decoded) SDL_FillRect(decoded, nullptr, 0);
        // Read again it would fail again: keep these.
        file_.clear();
    }
    surface_ = decoded;
    return surface_;
}

SDL_Surface* Texture::Halved(int times) const {
    if (times <= 0) return nullptr;
    SDL_Surface* stored = nullptr;
    // With pixels in memory, or no file to read, the work starts from surface() instead.
    if (!surface_ && !file_.empty()) {
        stored = DecodeAsStored(file_);
        // Unlike surface(), this gives up without substitute pixels and keeps the path.
        if (stored && (stored->w != width_ || stored->h != height_)) {
            SDL_FreeSurface(stored);
            stored = nullptr;
        }
        // HalfSize reads RGBA and RGB; anything else (a palette) is made RGBA first.
        if (stored && !HalfSizeReads(*stored)) stored = ToRgba(stored);
        if (!stored) return nullptr;
    }
    const SDL_Surface* from = stored ? stored : surface();
    SDL_Surface* halved = nullptr;
    // The next surface is made before the last is freed, because `from` points at it. For `times`
    // = 2, the source gives A, A gives B, A is freed and B returned. A failed step leaves both
    // pointers null and ends the loop.
    for (int i = 0; i < times && from; ++i) {
        SDL_Surface* next = HalfSize(*from);
        SDL_FreeSurface(halved);
        halved = next;
        from = halved;
    }
    SDL_FreeSurface(stored);
    return halved;
}

// Pointers obtained earlier from surface() dangle after this.
void Texture::ReleasePixels() const {
    if (file_.empty() || !surface_) return;
    SDL_FreeSurface(surface_);
    surface_ = nullptr;
}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, std::span<const uint8_t> rgba) {
    // Widening to size_t keeps the product from overflowing an int. A 2x3 image needs 24 bytes;
    // extra bytes are ignored.
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4) return nullptr;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    // Copied row by row because the surface's pitch may exceed width * 4.
    for (int row = 0; row < height; ++row) {
        std::memcpy(static_cast<uint8_t*>(surface->pixels) + static_cast<size_t>(row) * surface->pitch,
                    rgba.data() + static_cast<size_t>(row) * width * 4, static_cast<size_t>(width) * 4);
    }
    return std::make_shared<Texture>(Key{}, surface);
}

}  // namespace engine
