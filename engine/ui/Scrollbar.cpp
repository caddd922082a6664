/*
 * Lays the handle out over the track by its anchors and turns pointer positions back into a value.
 * The pointer handlers measure the pointer in track fractions, convert that to a value and pass it
 * through Set, which clamps, moves the handle and notifies. Pointer and value both run in the
 * bar's own direction, so only the conversions to and from the screen deal with reversal.
 */
#include "engine/ui/Scrollbar.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

Scrollbar::Scrollbar() {
    targetGraphicPath = "Handle";
}

// handle_ stays null here, so Awake looks the handle up among the copy's own children instead of
// sharing the other bar's.
Scrollbar::Scrollbar(const Scrollbar& other)
    : Selectable(other),
      direction(other.direction),
      handlePath(other.handlePath),
      value_(other.value_),
      size_(other.size_) {}

void Scrollbar::Awake() {
    if (!handle_) handle_ = gameObject()->Find(handlePath);
    Selectable::Awake();
    UpdateHandle();
}

RectTransform* Scrollbar::handleRect() const {
    GameObject* handle = handle_.Get();
    return handle ? handle->rectTransform() : nullptr;
}

void Scrollbar::SetHandleRect(RectTransform* handle) {
    handle_ = handle ? handle->gameObject() : nullptr;
    UpdateHandle();
}

void Scrollbar::SetValue(float value) {
    Set(value, true);
}

void Scrollbar::SetValueWithoutNotify(float value) {
    Set(value, false);
}

void Scrollbar::Set(float value, bool notify) {
    value = math::Clamp01(value);
    // An unchanged value stops here, so a listener that sets the same value back does not start
    // another round of notifications.
    if (value == value_) return;
    value_ = value;
    UpdateHandle();
    if (notify) onValueChanged.Invoke(value_);
}

void Scrollbar::SetSize(float size) {
    size_ = math::Clamp01(size);
    UpdateHandle();
}

void Scrollbar::UpdateHandle() {
    RectTransform* handle = handleRect();
    if (!handle) return;
    // The handle starts within the part of the track it leaves free: value 0.25 with size 0.2
    // starts at 0.2, or at 0.6 when reversed.
    float start = value_ * (1 - size_);
    if (reversed()) start = 1 - size_ - start;
    int axis = horizontal() ? 0 : 1;
    Vec2 low{0, 0}, high{1, 1};
    (axis == 0 ? low.x : low.y) = start;
    (axis == 0 ? high.x : high.y) = start + size_;
    handle->anchorMin = low;
    handle->anchorMax = high;
}

float Scrollbar::PointerAlongTrack(Vec2 screenPoint) const {
    auto* canvas = gameObject()->GetComponentInParent<Canvas>();
    RectTransform* track = gameObject()->rectTransform();
    if (!canvas || !track) return -1;
    Vec2 local = track->InverseTransformPoint(canvas->ScreenToWorld(screenPoint));
    Rect r = track->rect();
    float along = horizontal() ? (local.x - r.x) / std::max(r.width, 1e-6f)
                               : (local.y - r.y) / std::max(r.height, 1e-6f);
    return reversed() ? 1 - along : along;
}

float Scrollbar::ValueForHandleCentre(float along) const {
    float travel = 1 - size_;
    // Inverse of UpdateHandle: with size 0.2, a centre at 0.7 gives 0.6 / 0.8 = 0.75. A handle
    // that fills the track has no travel and gives 0; results outside 0..1 are clamped in Set.
    return travel > 0 ? (along - size_ * 0.5f) / travel : 0;
}

void Scrollbar::OnPointerDown(const PointerEventData& event) {
    Selectable::OnPointerDown(event);
    if (!interactable()) return;
    float along = PointerAlongTrack(event.position);
    if (along < 0) return;
    float handleStart = value_ * (1 - size_);
    bool onHandle = along >= handleStart && along <= handleStart + size_;
    // Grabbing the handle keeps it under the finger; pressing the track brings it there.
    grabOffset_ = onHandle ? along - (handleStart + size_ * 0.5f) : 0;
    if (!onHandle) SetValue(ValueForHandleCentre(along));
}

void Scrollbar::OnBeginDrag(const PointerEventData& event) {
    OnDrag(event);
}

void Scrollbar::OnDrag(const PointerEventData& event) {
    if (!interactable()) return;
    float along = PointerAlongTrack(event.position);
    if (along < 0) return;
    SetValue(ValueForHandleCentre(along - grabOffset_));
}

}  // namespace engine
