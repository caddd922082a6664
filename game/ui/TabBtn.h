#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine

namespace game {

class TabGroup;

/// One tab of a tab bar: the button on its object selects it. `bg` shows `tabActiveImg`
/// while selected and `tabIdleImg` otherwise; the optional child "notifiIcon" is its badge.
/// Derived tabs show and hide what belongs to them in OnClick and ResetBtn.
class TabBtn : public engine::Behaviour {
public:
    /// Set by the group that finds the tab among its descendants.
    TabGroup* tabGroup = nullptr;
    /// The tab's background: the child "bg", else the image on the tab itself.
    engine::Ref<engine::Image> bg;
    std::string tabIdleImg;
    std::string tabActiveImg;
    engine::Ref<engine::GameObject> notifiIcon;

    /// The tap: resets the selected tab, tells the group, shows the active background.
    virtual void OnClick();
    /// Back to the idle background.
    virtual void ResetBtn();
    bool IsOnNotifiIcon() const;
    void SetNotifi(bool isActive);

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void Awake() override;

private:
    void SetBackground(const std::string& sprite);
};

}  // namespace game
