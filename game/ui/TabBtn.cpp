/*
 * Handles a tab's tap, its two background sprites and its badge. The tap goes through the group,
 * which still holds the previous tab when that one is reset.
 */
#include "game/ui/TabBtn.h"

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "game/ui/TabGroup.h"

namespace game {
void TabBtn::VisitFields(engine::FieldVisitor& v) {
    v.Field("tabIdleImg", tabIdleImg);
    v.Field("tabActiveImg", tabActiveImg);
}

void TabBtn::Awake() {
    bg = gameObject()->GetComponent<engine::Image>();
    notifiIcon = gameObject()->FindDeep("notifiIcon");
    SetNotifi(false);
}

void TabBtn::OnPointerClick(const engine::PointerEventData&) {
    TabGroup* group = tabGroup.Get();
    if (group) {
        if (TabBtn* selected = group->tabSelected.Get()) selected->ResetBtn();
        group->OnTabSelected(this);
    }
    // Comes last so that a second tap on the selected tab, which has just been reset to idle, ends
    // with the active look.
    ShowSprite(bg.Get(), tabActiveImg);
}

void TabBtn::ResetBtn() { ShowSprite(bg.Get(), tabIdleImg); }

void TabBtn::ShowSprite(engine::Image* image, std::string_view sprite) {
    // An empty sprite name means the tab has no separate look for that state, so the current
    // background stays.
    if (!image || sprite.empty()) return;
    image->SetSprite(sprite);
    image->SetNativeSize();
}

bool TabBtn::IsOnNotifiIcon() const {
    const engine::GameObject* badge = notifiIcon.Get();
    return badge && badge->activeSelf();
}

void TabBtn::SetNotifi(bool isActive) {
    if (engine::GameObject* badge = notifiIcon.Get()) badge->SetActive(isActive);
}

}  // namespace game
