#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/data/ContentEnums.h"
#include "game/ui/TabBtn.h"

namespace game {

/// A tab of the skin collection: one item type, whose pages and page dots it shows while
/// selected. Selecting it frames the character that wears its items.
class SkinTabBtn : public TabBtn {
public:
    ItemType tabType = ItemType::PlayerSkin;
    /// The pages of this type, and a dot for each; filled when the collection builds its grid.
    std::vector<engine::Ref<engine::GameObject>> tabTarget;
    std::vector<engine::Ref<engine::GameObject>> tabPointTarget;

    void OnPointerClick(const engine::PointerEventData& event) override;
    /// The idle look, and the pages and dots hidden.
    void ResetBtn() override;

    void VisitFields(engine::FieldVisitor& v) override;

private:
    void FrameWearer() const;
    void ShowPages(bool shown);
};

}  // namespace game
