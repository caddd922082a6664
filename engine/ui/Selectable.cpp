/*
 * Keeps a control's interactable and pressed state and shows it as a tint on one graphic. Changes
 * of state end in ApplyTint, which does nothing until Awake or SetTargetGraphic has supplied a
 * graphic.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/serial/FieldVisitor.h"

namespace engine {

void ColorBlock::VisitFields(FieldVisitor& v) {
    v.Field("normalColor", normalColor);
    v.Field("pressedColor", pressedColor);
    v.Field("disabledColor", disabledColor);
}

void Selectable::VisitFields(FieldVisitor& v) {
    v.Field("colors", colors);
    v.Field("targetGraphicPath", targetGraphicPath);
    bool isInteractable = interactable_;
    v.Field("interactable", isInteractable);
    // Only a read goes through the setter, which also drops a held press and refreshes the tint.
    if (v.IsReading()) SetInteractable(isInteractable);
}

Selectable::Selectable(const Selectable& other)
    : Behaviour(other),
      colors(other.colors),
      targetGraphicPath(other.targetGraphicPath),
      interactable_(other.interactable_) {}

void Selectable::Awake() {
    // A graphic set before Awake wins over the path.
    if (target_) return;
    GameObject* holder = targetGraphicPath.empty() ? gameObject() : gameObject()->Find(targetGraphicPath);
    if (holder) target_ = holder->GetComponent<Graphic>();
    ApplyTint();
}

void Selectable::OnEnable() {
    ApplyTint();
}

void Selectable::OnDisable() {
    // Without this, a control disabled while held would still look pressed when enabled again.
    pressed_ = false;
    ApplyTint();
}

void Selectable::SetInteractable(bool interactable) {
    interactable_ = interactable;
    if (!interactable_) pressed_ = false;
    ApplyTint();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    // The graphic being replaced goes back to white, or it would keep the last state's tint.
    if (Graphic* old = target_.Get(); old && old != graphic) old->SetTint(Color::White());
    target_ = graphic;
    ApplyTint();
}

void Selectable::OnPointerDown(const PointerEventData&) {
    if (!interactable_) return;
    pressed_ = true;
    ApplyTint();
}

void Selectable::OnPointerUp(const PointerEventData&) {
    pressed_ = false;
    ApplyTint();
}

void Selectable::ApplyTint() {
    Graphic* graphic = target_.Get();
    if (!graphic) return;
    // Disabled is tested first, so it wins over pressed.
    if (!interactable_) {
        graphic->SetTint(colors.disabledColor);
    } else if (pressed_) {
        graphic->SetTint(colors.pressedColor);
    } else {
        graphic->SetTint(colors.normalColor);
    }
}

}  // namespace engine
