#pragma once

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/data/ItemData.h"
#include "game/ui/BasePanel.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

/// Shown when a login item has just unlocked: its day bar fills the last day, the "unlocked"
/// banner follows, the popup closes by itself and the reward panel offers the item.
class StartUnlockDailyPopup : public BasePanel {
public:
    /// The progress group, shown first.
    engine::Ref<engine::GameObject> process;
    /// The "unlocked" group, shown once the bar is full.
    engine::Ref<engine::GameObject> info;
    engine::Ref<engine::Text> nameTxt;
    /// "{0} / {1} Day".
    engine::Ref<engine::Text> progessTxt;
    engine::Ref<engine::Image> processBar;
    engine::Ref<engine::Image> icon;

    using BasePanel::Show;
    /// Shows `itemData` unlocking, then closes.
    void Show(const ItemData& itemData);
    /// The bar's last day, the banner, the close.
    engine::Routine IProcess(ItemData itemData);

protected:
    void Awake() override;
};

}  // namespace game
