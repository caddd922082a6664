/*
 * Resolves a sprite name on first use and remembers the outcome, including a failed lookup.
 */
#include "engine/render/SpriteSlot.h"

#include "engine/render/RenderSystem.h"

namespace engine {

const std::shared_ptr<const Sprite>& SpriteSlot::shared() const {
    if (!looked_) {
        // Without a current system `looked_` stays false, so the next call tries again.
        if (RenderSystem* system = RenderSystem::Current()) {
            sprite_ = system->sprites().Get(name_);
            looked_ = true;
        }
    }
    return sprite_;
}

const Sprite* SpriteSlot::Get() const {
    return shared().get();
}

void SpriteSlot::Set(std::shared_ptr<const Sprite> sprite) {
    name_ = sprite ? sprite->name : std::string();
    sprite_ = std::move(sprite);
    looked_ = true;
}

void SpriteSlot::SetName(std::string_view name) {
    if (name == name_ && looked_ && sprite_) return;
    name_ = std::string(name);
    sprite_.reset();
    // An empty name counts as already looked up, so the library is not asked for it.
    looked_ = name_.empty();
}

}  // namespace engine
