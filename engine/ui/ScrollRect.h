#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Scrollbar.h"

namespace engine {

/// A scroll view: content larger than its viewport, dragged by the pointer within bounds
/// (it never leaves a gap at an edge) and tied both ways to optional scroll bars. Give the
/// viewport a RectMask to clip the content.
class ScrollRect : public Behaviour, public IDragHandler, public IScrollHandler {
public:
    ScrollRect() = default;
    /// A copy carries the settings; it finds its own parts in Awake.
    ScrollRect(const ScrollRect& other);

    bool horizontal = true;
    bool vertical = true;
    /// Canvas units a notch of the mouse wheel moves the content, along its one axis (the
    /// vertical one when both scroll); 0 passes the wheel on to the element's parents.
    float wheelStep = 120;
    /// Parts by child path, found in Awake. An empty or missing viewport is this element;
    /// empty scroll bar paths mean none.
    std::string contentPath = "Viewport/Content";
    std::string viewportPath = "Viewport";
    std::string horizontalScrollbarPath;
    std::string verticalScrollbarPath;
    /// Raised with the normalized position when the content moves.
    Signal<Vec2> onValueChanged;

    /// Template fields: "horizontal", "vertical", "wheelStep" and the four paths.
    void VisitFields(FieldVisitor& v) override;

    RectTransform* content() const;
    RectTransform* viewport() const;
    Scrollbar* horizontalScrollbar() const { return horizontalBar_.Get(); }
    Scrollbar* verticalScrollbar() const { return verticalBar_.Get(); }
    void SetContent(RectTransform* content);
    void SetViewport(RectTransform* viewport);
    void SetHorizontalScrollbar(Scrollbar* bar);
    void SetVerticalScrollbar(Scrollbar* bar);

    /// Per axis 0..1: x 0 shows the content's left edge and 1 its right edge; y 0 its
    /// bottom and 1 its top. 0 on an axis where the content fits.
    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    void SetHorizontalNormalizedPosition(float x);
    void SetVerticalNormalizedPosition(float y);

    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    /// Turning the wheel away from the player shows what lies above (or left).
    void OnScroll(const PointerEventData& event) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Keeps the content in bounds and the scroll bars in step after the frame's changes.
    void LateUpdate() override;

private:
    /// The viewport's rectangle and the content's bounds, in the viewport's space.
    struct Bounds {
        Rect view;
        Rect content;
    };
    Bounds ComputeBounds() const;
    /// Moves the content by `delta` of the viewport's space, then back inside the bounds.
    void MoveContent(Vec2 delta);
    Vec2 PointerInViewport(Vec2 screenPoint) const;
    void UpdateScrollbars();
    void Listen();
    void StopListening();

    Ref<GameObject> content_;
    Ref<GameObject> viewport_;
    Ref<Scrollbar> horizontalBar_;
    Ref<Scrollbar> verticalBar_;
    Signal<float>::Handle horizontalListener_ = 0;
    Signal<float>::Handle verticalListener_ = 0;
    Vec2 lastPointer_;
    Vec2 lastNormalized_{-1, -1};
};

}  // namespace engine
