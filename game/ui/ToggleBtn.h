#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Signal.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

/// An on/off switch on a button: a click flips it, raises `onEnableChange` with the new
/// value and shows the matching state. The children named "on" and "off" are what each state
/// shows.
class ToggleBtn : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> ons;
    std::vector<engine::Ref<engine::GameObject>> offs;
    engine::Ref<engine::Button> btn;
    bool isEnable = true;
    engine::Signal<bool> onEnableChange;

    /// Shows `enable` without raising the event (owners show a stored setting with it).
    void SetEnable(bool enable);
    bool IsEnable() const { return isEnable; }
    /// Stores the value and raises the event; what is shown stays.
    void IsEnable(bool enable);

protected:
    void Awake() override;
};

}  // namespace game
