#pragma once

#include "engine/core/Ref.h"
#include "game/ui/BasePanel.h"

namespace engine {
class Button;
}

namespace game {

/// A screen in the game's shared frame: a card with its title ribbon and, on a popup, a
/// round close button ("closeBtn") that hides it. Tab screens have no close button: the
/// bottom bar leaves them.
class FramedPanel : public BasePanel {
public:
    engine::Ref<engine::Button> closeBtn;

    engine::Button* BackButton() const override;

protected:
    void Awake() override;
};

}  // namespace game
