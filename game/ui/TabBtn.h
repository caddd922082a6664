#pragma once

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

class TabGroup;

/// One tab of a tab bar: a tap selects it in its group and shows its background as active.
/// The background is the Image on the tab's own object; the badge, optional, is the child
/// "notifiIcon", hidden when the tab is created.
class TabBtn : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    /// The group the tab belongs to; set by the group when it is created.
    engine::Ref<TabGroup> tabGroup;
    engine::Ref<engine::Image> bg;
    /// Sprite names of the background when idle and when selected.
    std::string tabIdleImg;
    std::string tabActiveImg;
    engine::Ref<engine::GameObject> notifiIcon;

    /// Resets the group's selected tab, tells the group, then shows the active background.
    void OnPointerClick(const engine::PointerEventData& event) override;
    /// Back to the idle background.
    virtual void ResetBtn();
    /// True only when the tab has a badge and it is showing.
    bool IsOnNotifiIcon() const;
    /// Shows or hides the badge; nothing on a tab without one.
    void SetNotifi(bool isActive);

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    /// Shows `sprite` on `image` at its own size; nothing without either.
    static void ShowSprite(engine::Image* image, std::string_view sprite);
};

}  // namespace game
