#include "game/ui/ToggleBtn.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace game {

void ToggleBtn::Awake() {
    if (engine::GameObject* on = gameObject()->Find("on")) ons.emplace_back(on);
    if (engine::GameObject* off = gameObject()->Find("off")) offs.emplace_back(off);
    btn = gameObject()->GetComponent<engine::Button>();
    if (engine::Button* button = btn.Get()) {
        button->onClick.AddListener([this] {
            const bool enable = !isEnable;
            IsEnable(enable);
            SetEnable(enable);
        });
    }
}

void ToggleBtn::SetEnable(bool enable) {
    isEnable = enable;
    for (auto& off : offs) {
        if (engine::GameObject* shown = off.Get()) shown->SetActive(!enable);
    }
    for (auto& on : ons) {
        if (engine::GameObject* shown = on.Get()) shown->SetActive(enable);
    }
}

void ToggleBtn::IsEnable(bool enable) {
    isEnable = enable;
    onEnableChange.Invoke(enable);
}

}  // namespace game
