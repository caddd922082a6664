#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

/// An on/off switch on a button: a click flips it and tells `onEnableChange`. What each
/// state shows are the switch's children named "on" and "off".
class ToggleBtn : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> ons;
    std::vector<engine::Ref<engine::GameObject>> offs;
    /// The button on the same object.
    engine::Ref<engine::Button> btn;
    bool isEnable = true;
    /// Raised by a click with the new state.
    engine::Signal<bool> onEnableChange;

    bool IsEnable() const { return isEnable; }
    /// Stores the state and raises `onEnableChange`, showing nothing new.
    void SetIsEnable(bool enable);
    /// Stores and shows the state without raising `onEnableChange` (owners show a stored
    /// setting with it).
    void SetEnable(bool enable);

protected:
    void Awake() override;
};

}  // namespace game
