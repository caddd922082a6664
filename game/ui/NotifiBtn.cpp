#include "game/ui/NotifiBtn.h"

#include "engine/core/GameObject.h"

namespace game {

void NotifiBtn::Awake() {
    engine::Button::Awake();
    if (gameObject()->childCount() > 0) notifiIcon = gameObject()->GetChild(0);
    SetNotifi(false);
}

bool NotifiBtn::IsOnNotifiIcon() const { return notifiIcon && notifiIcon->activeSelf(); }

void NotifiBtn::SetNotifi(bool isActive) {
    if (engine::GameObject* badge = notifiIcon.Get()) badge->SetActive(isActive);
}

}  // namespace game
