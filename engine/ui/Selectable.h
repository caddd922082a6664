#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

/// The tints a selectable gives its target graphic in each state.
struct ColorBlock {
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    /// Serialized as {"normalColor": .., "pressedColor": .., "disabledColor": ..}.
    void VisitFields(FieldVisitor& v);
};

/// A control the player presses: it may be switched off (not interactable), and shows its
/// state by tinting a target graphic. While not interactable it still takes the pointer
/// events that land on it, so nothing beneath it reacts either.
class Selectable : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    Selectable() = default;
    /// A copy carries the settings; it finds its own target graphic in Awake.
    Selectable(const Selectable& other);

    ColorBlock colors;
    /// The child, by path, whose graphic shows the state; empty: this object's graphic.
    std::string targetGraphicPath;

    /// Template fields: "colors", "targetGraphicPath", "interactable".
    void VisitFields(FieldVisitor& v) override;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    /// Held down by the pointer right now.
    bool isPressed() const { return pressed_; }

    Graphic* targetGraphic() const { return target_.Get(); }
    void SetTargetGraphic(Graphic* graphic);

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Tints the target graphic for the current state.
    void ApplyTint();

private:
    Ref<Graphic> target_;
    bool interactable_ = true;
    bool pressed_ = false;
};

}  // namespace engine
