/*
 * Caches decoded surfaces by texture and halving count. Get stamps an entry with the current frame
 * and adds a new one's size to a running total, which may push others out. EndFrame advances the
 * frame counter, so ageing depends on its being called once per frame.
 */
#include "engine/render/DecodedPictures.h"

#include <SDL.h>

#include <algorithm>

#include "engine/render/Texture.h"

namespace engine {

DecodedPictures::DecodedPictures(size_t budgetBytes) : budget_(budgetBytes) {}

DecodedPictures::~DecodedPictures() {
    Clear();
}

uint64_t DecodedPictures::KeyOf(const Texture& texture, int halvings) {
    // The low four bits hold the halvings and the serial sits above them: serial 3 halved twice
    // gives 3 * 16 + 2 = 50.
    return texture.serial() << 4 | static_cast<uint64_t>(std::clamp(halvings, 0, MOST_HALVINGS));
}

SDL_Surface* DecodedPictures::Get(const Texture& texture, int halvings) {
    if (texture.file().empty()) return halvings > 0 ? nullptr : texture.surface();
    halvings = std::max(halvings, 0);
    auto [found, inserted] = entries_.try_emplace(KeyOf(texture, halvings));
    Entry& entry = found->second;
    entry.lastFrame = frame_;
    if (!inserted) return entry.halved ? entry.halved : texture.surface();
    entry.source = texture.weak_from_this();
    SDL_Surface* pixels = nullptr;
    if (halvings > 0) {
        entry.halved = texture.Halved(halvings);
        pixels = entry.halved;
        // An entry left behind would pass for a hit next time and hand out the whole picture. Its
        // bytes are not counted yet, so it is erased without Free.
        if (!pixels) {
            entries_.erase(found);
            return nullptr;
        }
    } else {
        pixels = texture.surface();
    }
    entry.bytes = static_cast<size_t>(pixels->pitch) * static_cast<size_t>(pixels->h);
    bytes_ += entry.bytes;
    KeepWithinBudget(found->first);
    return pixels;
}

void DecodedPictures::KeepWithinBudget(uint64_t keep) {
    // At once, not at the frame's end: a screen that opens reads all of its pictures in one
    // frame, and they would all be held together.
    while (bytes_ > budget_) {
        auto oldest = entries_.end();
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->first != keep &&
                (oldest == entries_.end() || it->second.lastFrame < oldest->second.lastFrame))
                oldest = it;
        }
        // Only the picture being returned is left; it stays even when it alone exceeds the budget.
        if (oldest == entries_.end()) return;
        Free(oldest);
    }
}

void DecodedPictures::Free(Entries::iterator entry) {
    if (entry->second.halved) {
        SDL_FreeSurface(entry->second.halved);
    } else if (std::shared_ptr<const Texture> source = entry->second.source.lock()) {
        // Whole pixels belong to the texture, so the texture releases them; once it is gone, only
        // the bookkeeping is left to do.
        source->ReleasePixels();
    }
    bytes_ -= entry->second.bytes;
    entries_.erase(entry);
}

void DecodedPictures::Drop(const Texture& texture) {
    for (int halvings = 0; halvings <= MOST_HALVINGS; ++halvings) {
        if (auto found = entries_.find(KeyOf(texture, halvings)); found != entries_.end()) Free(found);
    }
}

void DecodedPictures::EndFrame() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // Taken first, because Free invalidates the current iterator. An entry last used in frame
        // 10 goes when frame 130 ends.
        auto next = std::next(it);
        if (it->second.source.expired() || frame_ - it->second.lastFrame >= UNUSED_FRAMES) Free(it);
        it = next;
    }
    ++frame_;
}

void DecodedPictures::Clear() {
    while (!entries_.empty())
        Free(entries_.begin());
}

}  // namespace engine
