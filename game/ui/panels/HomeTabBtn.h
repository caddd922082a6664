#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/ui/TabBtn.h"
#include "game/ui/panels/HomeTabType.h"

namespace game {

class BasePanel;

/// A tab of the home screen's bottom bar: selecting it shows its screens, leaving it hides
/// them. Its icon is the child "icon".
class HomeTabBtn : public TabBtn {
public:
    HomeTabType type = HomeTabType::Gameplay;
    /// The screens the tab shows, in order; filled by the bar when the scene starts.
    std::vector<engine::Ref<BasePanel>> tabsTarget;
    engine::Ref<engine::Image> icon;
    /// Sprite names of the icon when the tab is not selected and when it is.
    std::string baseIcon;
    std::string hightlightIcon;

    /// Ignored while selected; otherwise selects the tab and shows its screens.
    void OnPointerClick(const engine::PointerEventData& event) override;
    /// Hides the tab's screens and dims its icon.
    void ResetBtn() override;

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
};

}  // namespace game
