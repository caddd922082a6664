#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/data/ContentEnums.h"
#include "game/ui/TabBtn.h"

namespace game {

/// A tab that stands for one item type and shows its own objects while it is selected: the
/// store's rows, the collection's pages.
class ItemTabBtn : public TabBtn {
public:
    ItemType tabType = ItemType::PlayerSkin;
    /// What the tab shows; filled when its screen builds its list.
    std::vector<engine::Ref<engine::GameObject>> tabTarget;

    /// The tab's selection, then its objects shown.
    void OnPointerClick(const engine::PointerEventData& event) override;
    /// The idle look, and the objects hidden.
    void ResetBtn() override;

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    static void SetShown(std::vector<engine::Ref<engine::GameObject>>& objects, bool shown);
};

}  // namespace game
