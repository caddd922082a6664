/*
 * Sends pointer clicks through Press(), so taps and calls from code obey the same checks.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(const PointerEventData&) {
    Press();
}

void Button::Press() {
    if (!interactable() || !isActiveAndEnabled()) return;
    onClick.Invoke();
}

}  // namespace engine
