#pragma once

#include <string>

#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/ui/Selectable.h"

namespace engine {

/// A track with a handle that slides along it. `value` 0..1 is where the handle stands,
/// `size` 0..1 how much of the track it covers. Dragging the handle, or pressing the
/// track, moves it; scroll views and page swipers read and set the value.
class Scrollbar : public Selectable, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Scrollbar();
    /// A copy carries the settings and value; it finds its own handle in Awake.
    Scrollbar(const Scrollbar& other);

    Direction direction = Direction::LeftToRight;
    /// The child, by path, that is the handle; it is laid out over the track by anchors.
    std::string handlePath = "Handle";
    /// Raised with the new value whenever it changes, except through SetValueWithoutNotify.
    Signal<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float size() const { return size_; }
    void SetSize(float size);

    RectTransform* handleRect() const;
    void SetHandleRect(RectTransform* handle);

    void OnPointerDown(const PointerEventData& event) override;
    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;

protected:
    void Awake() override;

private:
    bool horizontal() const {
        return direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    }
    bool reversed() const {
        return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    }
    /// Puts the handle where the value and size say.
    void UpdateHandle();
    /// The pointer's place along the track, 0 at the start and 1 at the end, or -1
    /// when the scrollbar is not on a canvas.
    float PointerAlongTrack(Vec2 screenPoint) const;
    /// The value that puts the handle's centre at `along` (0..1 of the track).
    float ValueForHandleCentre(float along) const;
    void Set(float value, bool notify);

    Ref<GameObject> handle_;
    float value_ = 0;
    float size_ = 0.2f;
    float grabOffset_ = 0;  ///< pointer minus handle centre at the press, in track fractions
};

}  // namespace engine
