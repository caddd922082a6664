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
/// The tile of an item being worn is marked, so the player sees what is on at a glance.
class ItemUI : public engine::Behaviour {
public:
    /// The player's record of the item; `Locked` while the collection has none.
    SaveDataItem saveData;
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::GameObject> lockIcon;
    engine::Ref<engine::GameObject> adsIcon;
    engine::Ref<engine::GameObject> notifiIcon;
    /// Sprite names of the tile, plain and marked as worn.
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
    /// The marked tile while the record has the item on, the plain one otherwise.
    void ShowWorn();
    void OnBtnItemClicked();

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void Awake() override;

private:
    void ShowTile(const std::string& sprite);
};

}  // namespace game
