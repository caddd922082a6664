/*
 * Finds the badge as the button's first child when it wakes and hides it; a button without
 * children has no badge, reads as off and ignores SetNotifi.
 */
#include "game/ui/NotifiBtn.h"

#include "engine/core/GameObject.h"

namespace game {

void NotifiBtn::Awake() {
    Button::Awake();
    if (gameObject()->childCount() > 0) notifiIcon = gameObject()->GetChild(0);
    SetNotifi(false);
}

bool NotifiBtn::IsOnNotifiIcon() const {
    const engine::GameObject* badge = notifiIcon.Get();
    return badge && badge->activeSelf();
}

void NotifiBtn::SetNotifi(bool isActive) {
    if (engine::GameObject* badge = notifiIcon.Get()) badge->SetActive(isActive);
}

}  // namespace game
