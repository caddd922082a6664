#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>

struct SDL_Surface;

namespace engine {

class Texture;

/// The decoded pixels of pictures read from files, whole or halved (Texture::Halved), kept a
/// little while after they were last asked for: a picture that is uploaded again, or whose
/// stretched copies are made at one size after another (a panel growing, a bar filling),
/// is decoded once for all of them instead of once each. What goes unused for
/// UNUSED_FRAMES frames is freed, and past the byte budget the least recently used goes at
/// once; a texture that is gone takes its pixels along.
class DecodedPictures {
public:
    static constexpr size_t DEFAULT_BUDGET_BYTES = size_t{16} << 20;
    static constexpr uint64_t UNUSED_FRAMES = 120;

    explicit DecodedPictures(size_t budgetBytes = DEFAULT_BUDGET_BYTES);
    DecodedPictures(const DecodedPictures&) = delete;
    DecodedPictures& operator=(const DecodedPictures&) = delete;
    ~DecodedPictures();

    /// The pixels of `texture` halved `halvings` times, or whole for 0, decoded now unless
    /// they are kept; valid until the next call. nullptr when a halving cannot be had (the
    /// caller takes the whole picture then). Pixels made in memory are the texture's own.
    SDL_Surface* Get(const Texture& texture, int halvings);
    /// Frees what is kept of `texture` now: pictures got ready ahead, many at once, are not
    /// kept after their upload.
    void Drop(const Texture& texture);
    /// Ends a frame: frees what went unused too long.
    void EndFrame();
    /// Frees everything kept now.
    void Clear();

    size_t bytes() const { return bytes_; }
    size_t count() const { return entries_.size(); }

private:
    struct Entry {
        std::weak_ptr<const Texture> source;
        /// The halved pixels, owned; nullptr for the whole picture, which its texture holds.
        SDL_Surface* halved = nullptr;
        size_t bytes = 0;
        uint64_t lastFrame = 0;
    };
    using Entries = std::unordered_map<uint64_t, Entry>;

    static constexpr int MOST_HALVINGS = 15;
    static uint64_t KeyOf(const Texture& texture, int halvings);
    void Free(Entries::iterator entry);
    /// Frees the least recently used pictures but `keep` until the budget holds.
    void KeepWithinBudget(uint64_t keep);

    size_t budget_;
    size_t bytes_ = 0;
    uint64_t frame_ = 0;
    Entries entries_;
};

}  // namespace engine
