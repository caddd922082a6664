#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Selectable.h"

namespace engine {

/// A selectable that runs `onClick` when tapped: pressed and released on it with no drag
/// in between, while interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    Signal<> onClick;

    void OnPointerClick(const PointerEventData& event) override;
    /// Clicks it as a tap would; does nothing while it is not interactable or not active.
    void Press();
};

}  // namespace engine
