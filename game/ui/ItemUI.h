#pragma once

#include <string>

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

class SkinPanel;

/// One cell of the skin collection: the item's icon on a tile, a lock while the player does
/// not own it, an advert mark while it waits to be claimed, a badge until it is first worn.
/// A tap puts an owned item on, offers one waiting to be claimed, or shows how to get it.
class ItemUI : public engine::Behaviour {
public:
    /// The player's record of the item; `Locked` while the collection has none.
    SaveDataItem saveData;
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::GameObject> lockIcon;
    engine::Ref<engine::GameObject> adsIcon;
    engine::Ref<engine::GameObject> notifiIcon;
    /// Sprite names of the tile, plain and highlighted (the last item put on).
    std::string baseImg = "UI/Skin/cell_base";
    std::string selectedImg = "UI/Skin/cell_selected";
    /// The catalogue record.
    ItemData data;

    /// Shows `item` as the record has it.
    void SetData(const ItemData& item);
    /// Puts the item on its wearer, and keeps it in the record.
    void SetSkin();
    /// The plain tile.
    void ResetImg();
    void OnBtnItemClicked();

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void Awake() override;

private:
    /// Highlights this tile in place of the collection's last one.
    void Select(SkinPanel& panel);
    void ShowTile(const std::string& sprite);
};

}  // namespace game
