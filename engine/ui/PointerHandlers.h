#pragma once

#include "engine/core/Math.h"

namespace engine {

/// What a UI component learns of a pointer event. Positions are screen pixels, origin at
/// the top-left, y down.
struct PointerEventData {
    Vec2 position;
    Vec2 pressPosition;
    /// Movement since the previous event of this press.
    Vec2 delta;
    /// Wheel notches turned, away from the player positive (scroll events only).
    float scrollDelta = 0;
};

// A component that implements one of these receives that event when it is the nearest
// active and enabled implementer at or above the topmost raycast target under the pointer.

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& event) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& event) = 0;
};

/// A press and a release on the same handler, with no drag in between.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& event) = 0;
};

/// A turn of the wheel over the element.
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEventData& event) = 0;
};

/// Drags: begun once the pointer moves past the event system's threshold while held.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData& event) = 0;
    virtual void OnEndDrag(const PointerEventData&) {}
};

}  // namespace engine
