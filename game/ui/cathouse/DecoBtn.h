#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/data/ItemData.h"
#include "game/data/SaveDataItem.h"

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine

namespace game {

/// One decoration of the catalogue: its icon, with a lock while the player does not own
/// it. Only a locked one takes a tap, which tells where to get it.
class DecoBtn : public engine::Behaviour {
public:
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::GameObject> lockIcon;
    ItemData itemData;

    /// Shows `item` as owned or not by `status`.
    void SetData(const ItemData& item, ItemStatus status);
    /// Opens the catalogue's detail box for the item.
    void OnBtnDecoClicked();

protected:
    void Awake() override;
};

}  // namespace game
