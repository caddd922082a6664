#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/ui/HomeTabType.h"
#include "game/ui/TabBtn.h"

namespace game {

class BasePanel;

/// A tab of the home screen's bottom bar: selecting it shows its screens, leaving it hides
/// them. Its icon (the child "icon") is highlighted while selected.
class HomeTabBtn : public TabBtn {
public:
    HomeTabType type = HomeTabType::Gameplay;
    /// The screens of the tab, filled by the group when the scene starts.
    std::vector<engine::Ref<BasePanel>> tabsTarget;
    engine::Ref<engine::Image> icon;
    std::string baseIcon;
    std::string hightlightIcon;

    /// Ignored while selected; otherwise selects the tab and shows its screens.
    void OnClick() override;
    /// Hides the tab's screens.
    void ResetBtn() override;

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void Awake() override;

private:
    bool selected = false;
};

}  // namespace game
