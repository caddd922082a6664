#pragma once

#include <string>

namespace engine {
class Image;
}

namespace game {

/// Puts the icon of item `name` into `image`, sized to the sprite; an item without an icon
/// leaves the image as it was.
void ShowItemIcon(engine::Image* image, const std::string& name);

}  // namespace game
