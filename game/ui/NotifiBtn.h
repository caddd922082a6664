#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace engine {
class GameObject;
}

namespace game {

/// A button with a badge: its first child, hidden when the button is created.
class NotifiBtn : public engine::Button {
public:
    engine::Ref<engine::GameObject> notifiIcon;

    /// True when the badge is showing.
    bool IsOnNotifiIcon() const;
    void SetNotifi(bool isActive);

protected:
    void Awake() override;
};

}  // namespace game
