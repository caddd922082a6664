/*
 * Flips a stored state on each click, announces it, then shows it through two sets of children.
 * Awake collects those children but doesn't apply `isEnable`, so their visibility stays as built
 * until SetEnable runs.
 */
#include "game/ui/ToggleBtn.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace game {

void ToggleBtn::Awake() {
    for (size_t i = 0; i < gameObject()->childCount(); ++i) {
        engine::GameObject* child = gameObject()->GetChild(i);
        if (child->name == "on") ons.emplace_back(child);
        if (child->name == "off") offs.emplace_back(child);
    }
    btn = gameObject()->GetComponent<engine::Button>();
    if (engine::Button* button = btn.Get()) {
        button->onClick.AddListener([this] {
            SetIsEnable(!isEnable);
            // Passes the field, not the value computed before the signal, so if a listener has
            // changed the state meanwhile, the children show the final one.
            SetEnable(isEnable);
        });
    }
}

void ToggleBtn::SetIsEnable(bool enable) {
    isEnable = enable;
    onEnableChange.Invoke(enable);
}

void ToggleBtn::SetEnable(bool enable) {
    isEnable = enable;
    for (engine::Ref<engine::GameObject>& off : offs) {
        if (engine::GameObject* shown = off.Get()) shown->SetActive(!enable);
    }
    for (engine::Ref<engine::GameObject>& on : ons) {
        if (engine::GameObject* shown = on.Get()) shown->SetActive(enable);
    }
}

}  // namespace game
