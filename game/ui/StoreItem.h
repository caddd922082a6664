#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/data/ItemData.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

/// One item of the store: its icon and price, marked sold once the player owns it. A tap
/// opens the store's item popup.
class StoreItem : public engine::Behaviour {
public:
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> priceTxt;
    engine::Ref<engine::GameObject> soldIcon;
    ItemData data;

    /// First fill: icon, price and sold state of `item`.
    void SetData(const ItemData& item);
    /// Refresh: the sold state alone.
    void SetData();

protected:
    void Awake() override;
};

}  // namespace game
