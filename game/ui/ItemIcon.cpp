/*
 * Looks an item's sprite up by name and puts it on an image.
 */
#include "game/ui/ItemIcon.h"

#include "engine/ui/Image.h"
#include "game/data/DataManager.h"

namespace game {

void ShowItemIcon(engine::Image* image, const std::string& name) {
    if (!image) return;
    DataManager* data = DataManager::Instance();
    auto sprite = data->itemsImg.find(name);
    if (sprite == data->itemsImg.end()) return;
    image->SetSprite(sprite->second);
    // Comes after SetSprite because the native size is that of the sprite now set.
    image->SetNativeSize();
}

}  // namespace game
