/*
 * Binds the optional close button, which then also serves as the panel's way out for the back key.
 */
#include "game/ui/FramedPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace game {

void FramedPanel::Awake() {
    BasePanel::Awake();
    // Looked up first because BindButton logs a line for a missing child, and tab screens have
    // none.
    if (gameObject()->FindDeep("closeBtn")) BindButton("closeBtn", closeBtn, [this] { Hide(); });
}

engine::Button* FramedPanel::BackButton() const { return closeBtn.Get(); }

}  // namespace game
