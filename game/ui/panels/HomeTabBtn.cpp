/*
 * Shows a tab's screens when it is tapped and hides them when it is reset, swapping the icon
 * between its two sprites.
 */
#include "game/ui/panels/HomeTabBtn.h"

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
    icon = gameObject()->FindDeepComponent<engine::Image>("icon");
}

void HomeTabBtn::OnPointerClick(const engine::PointerEventData& event) {
    // The sprite on show doubles as the selected flag, so a second tap stops before the base class
    // sees it. The two sprite names must therefore differ, or the tab could not be selected.
    if (engine::Image* shown = icon.Get(); shown && shown->spriteName() == hightlightIcon) return;
    TabBtn::OnPointerClick(event);
    for (engine::Ref<BasePanel>& target : tabsTarget) {
        if (BasePanel* panel = target.Get()) panel->Show();
    }
    ShowSprite(icon.Get(), hightlightIcon);
}

void HomeTabBtn::ResetBtn() {
    TabBtn::ResetBtn();
    for (engine::Ref<BasePanel>& target : tabsTarget) {
        if (BasePanel* panel = target.Get()) panel->Hide();
    }
    ShowSprite(icon.Get(), baseIcon);
}

}  // namespace game
