#include "engine/render/DecodedPictures.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

DecodedPictures::DecodedPictures(size_t budgetBytes) : budget_(budgetBytes) {}

DecodedPictures::~DecodedPictures() {
    Clear();
}

uint64_t DecodedPictures::KeyOf(const Texture& texture, int halvings) {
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
        if (!pixels) {
            entries_.erase(found);
            return nullptr;
        }
    } else {
        pixels = texture.surface();
    }
    entry.bytes = static_cast<size_t>(pixels->pitch) * static_cast<size_t>(pixels->h);
    bytes_ += entry.bytes;
    return pixels;
}

void DecodedPictures::Free(Entries::iterator entry) {
    if (entry->second.halved) {
        SDL_FreeSurface(entry->second.halved);
    } else if (std::shared_ptr<const Texture> source = entry->second.source.lock()) {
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
    std::vector<std::pair<uint64_t, uint64_t>> idle;  // last frame used, key
    for (auto it = entries_.begin(); it != entries_.end();) {
        auto next = std::next(it);
        if (it->second.source.expired() || frame_ - it->second.lastFrame >= UNUSED_FRAMES) {
            Free(it);
        } else if (it->second.lastFrame < frame_) {
            idle.emplace_back(it->second.lastFrame, it->first);
        }
        it = next;
    }
    if (bytes_ > budget_) {
        std::sort(idle.begin(), idle.end());
        for (const auto& [lastFrame, key] : idle) {
            if (bytes_ <= budget_) break;
            Free(entries_.find(key));
        }
    }
    ++frame_;
}

void DecodedPictures::Clear() {
    while (!entries_.empty())
        Free(entries_.begin());
}

}  // namespace engine
