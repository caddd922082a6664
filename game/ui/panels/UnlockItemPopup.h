#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Waits.h"
#include "engine/ui/PointerHandlers.h"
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

/// Opens a claimed item: the box bursts open, then the item shows with its name. A tap on
/// the popup skips the wait under way: the box opens at once, or the item is put away.
class UnlockItemPopup : public BasePanel, public engine::IPointerClickHandler {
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
    void OnPointerClick(const engine::PointerEventData& event) override;

protected:
    void Awake() override;

private:
    using BasePanel::Show;
    /// The closed box, shown until it bursts open (optional in the layout).
    engine::Ref<engine::GameObject> box;
    void Open(const ItemData& data, engine::Ref<ItemUI> tile, std::function<void()> callBack);
    engine::Routine Opening(ItemData data, engine::Ref<ItemUI> tile, std::function<void()> callBack);
    /// Game seconds from now until which a wait lasts unless a tap ends it first.
    float waitEnd = 0;
    bool tapped = false;
    /// Waits `seconds` of game time, or until the popup is tapped.
    engine::WaitUntil<std::function<bool()>> TimeOrTap(float seconds);
};

}  // namespace game
