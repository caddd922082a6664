#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/data/ItemData.h"
#include "game/ui/BasePanel.h"

namespace engine {
class GameObject;
class Image;
class Text;
class UIParticleSystem;
}  // namespace engine

namespace game {

class ItemUI;

/// Opens a claimed item: the box bursts open, then the item shows with its name.
class UnlockItemPopup : public BasePanel {
public:
    engine::Ref<engine::Image> itemIcon;
    engine::Ref<engine::Text> nameItemTxt;
    /// The box-opening burst.
    engine::Ref<engine::UIParticleSystem> vfxOpenGift;
    /// Holds the icon; hidden while the box opens.
    engine::Ref<engine::GameObject> iconGo;

    /// Claims `data` in the record and opens it over 6 s; then runs `callBack` (may be
    /// empty) and closes.
    virtual void Show(const ItemData& data, std::function<void()> callBack);
    /// The same for the item of a tile of the skin collection, which is then tapped as the
    /// player would, to put the item on, before `callBack` runs.
    virtual void Show(ItemUI* itemUI, std::function<void()> callBack);

protected:
    void Awake() override;

private:
    using BasePanel::Show;
    /// The closed box, shown until it bursts open (optional in the layout).
    engine::Ref<engine::GameObject> box;
    void Open(const ItemData& data, engine::Ref<ItemUI> tile, std::function<void()> callBack);
    engine::Routine Opening(ItemData data, engine::Ref<ItemUI> tile, std::function<void()> callBack);
};

}  // namespace game
