#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/data/ContentEnums.h"
#include "game/ui/TabBtn.h"

namespace game {

/// A tab of the store: one item type, whose rows it shows while selected.
class StoreTabBtn : public TabBtn {
public:
    ItemType tabType = ItemType::PlayerSkin;
    /// The rows of this type, filled when the store builds its list.
    std::vector<engine::Ref<engine::GameObject>> tabTarget;

    void OnPointerClick(const engine::PointerEventData& event) override;
    void ResetBtn() override;

    void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
