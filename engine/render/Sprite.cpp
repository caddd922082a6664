/*
 * Makes shared sprites over a texture; a null texture yields a null sprite, so the result of a
 * failed load can be passed straight in.
 */
#include "engine/render/Sprite.h"

namespace engine {

std::shared_ptr<const Sprite> Sprite::Create(std::shared_ptr<Texture> texture, RectInt region, Vec2 pivot,
                                             std::string name) {
    if (!texture) return nullptr;
    // A zero or negative side selects the whole texture, as the default {} does.
    if (region.width <= 0 || region.height <= 0) region = {0, 0, texture->width(), texture->height()};
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::move(name);
    sprite->texture = std::move(texture);
    sprite->region = region;
    sprite->pivot = pivot;
    return sprite;
}

}  // namespace engine
