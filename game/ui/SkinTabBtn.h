#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/ui/ItemTabBtn.h"

namespace game {

/// A tab of the skin collection: one item type, whose pages (`tabTarget`) and page dots it
/// shows while selected. Selecting it frames the character that wears its items.
class SkinTabBtn : public ItemTabBtn {
public:
    /// A dot for each page; filled when the collection builds its grid.
    std::vector<engine::Ref<engine::GameObject>> tabPointTarget;

    void OnPointerClick(const engine::PointerEventData& event) override;
    /// The idle look, and the pages and dots hidden.
    void ResetBtn() override;

private:
    void FrameWearer() const;
};

}  // namespace game
