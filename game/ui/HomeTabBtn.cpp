/*
 * Keeps a tab's icon and screens in step with the selected flag: a click turns them on and a reset
 * turns them off. While the flag is set a further click does nothing, so ResetBtn has to run
 * before the tab can be clicked again.
 */
#include "game/ui/HomeTabBtn.h"

#include "engine/core/GameObject.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "game/ui/BasePanel.h"

namespace game {

void HomeTabBtn::VisitFields(engine::FieldVisitor& v) {
    TabBtn::VisitFields(v);
    v.Field("type", type);
    v.Field("baseIcon", baseIcon);
    v.Field("hightlightIcon", hightlightIcon);
}

void HomeTabBtn::Awake() {
    TabBtn::Awake();
    // Without such a child icon stays unset, and the click and the reset skip the sprite change.
    if (engine::GameObject* child = gameObject()->FindDeep("icon")) icon = child->GetComponent<engine::Image>();
}

void HomeTabBtn::OnClick() {
    if (selected) return;
    TabBtn::OnClick();
    selected = true;
    for (engine::Ref<BasePanel>& panel : tabsTarget) {
        if (BasePanel* screen = panel.Get()) screen->Show();
    }
    if (engine::Image* image = icon.Get(); image && !hightlightIcon.empty()) image->SetSprite(hightlightIcon);
}

void HomeTabBtn::ResetBtn() {
    TabBtn::ResetBtn();
    selected = false;
    for (engine::Ref<BasePanel>& panel : tabsTarget) {
        if (BasePanel* screen = panel.Get()) screen->Hide();
    }
    if (engine::Image* image = icon.Get(); image && !baseIcon.empty()) image->SetSprite(baseIcon);
}

}  // namespace game
