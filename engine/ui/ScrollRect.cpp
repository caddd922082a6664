/*
 * Moves a content rectangle behind a viewport, with drags, the wheel, scroll bars and direct
 * position calls all ending in MoveContent, which clamps the result. ComputeBounds measures both
 * rectangles afresh in the viewport's space on each call, so the content's own anchoredPosition is
 * the only stored scroll position. UpdateScrollbars then pushes the outcome to the bars and raises
 * onValueChanged if it differs from lastNormalized_. Awake has to find the bars before OnEnable
 * can listen to them.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

/// The delta along one axis that brings [low, high] back over [viewLow, viewHigh], when
/// the content is the larger; content that fits stays where it is laid out.
float Correction(float low, float high, float viewLow, float viewHigh) {
    if (high - low <= viewHigh - viewLow) return 0;
    // With a view of 0 to 100, content at 20 to 320 has a gap on the low side and gets -20;
    // content at -220 to 80 gets +20.
    if (low > viewLow) return viewLow - low;
    if (high < viewHigh) return viewHigh - high;
    return 0;
}

float Normalized(float low, float size, float viewLow, float viewSize) {
    // The hidden length is the whole scroll range: content from -50, 300 long, in a view from 0,
    // 100 long, hides 200 and stands at 50 / 200 = 0.25. The small threshold keeps a near-zero
    // range out of the division.
    float hidden = size - viewSize;
    return hidden > 1e-4f ? math::Clamp01((viewLow - low) / hidden) : 0;
}

}  // namespace

// The part references, listener handles and onValueChanged are left at their defaults, so a copy
// never drives the original's content or bars.
ScrollRect::ScrollRect(const ScrollRect& other)
    : Behaviour(other),
      horizontal(other.horizontal),
      vertical(other.vertical),
      wheelStep(other.wheelStep),
      contentPath(other.contentPath),
      viewportPath(other.viewportPath),
      horizontalScrollbarPath(other.horizontalScrollbarPath),
      verticalScrollbarPath(other.verticalScrollbarPath) {}

void ScrollRect::Awake() {
    auto objectAt = [this](const std::string& path) -> GameObject* {
        GameObject* found = path.empty() ? nullptr : gameObject()->Find(path);
        return found && found->rectTransform() ? found : nullptr;
    };
    auto barAt = [this](const std::string& path) -> Scrollbar* {
        GameObject* found = path.empty() ? nullptr : gameObject()->Find(path);
        return found ? found->GetComponent<Scrollbar>() : nullptr;
    };
    // Only empty references are looked up, so a part assigned through a setter before Awake is
    // kept.
    if (!content_) content_ = objectAt(contentPath);
    if (!viewport_) viewport_ = objectAt(viewportPath);
    if (!horizontalBar_) horizontalBar_ = barAt(horizontalScrollbarPath);
    if (!verticalBar_) verticalBar_ = barAt(verticalScrollbarPath);
}

void ScrollRect::OnEnable() {
    Listen();
    // Taking the current position as the baseline keeps enabling from being reported as a scroll.
    lastNormalized_ = normalizedPosition();
}

void ScrollRect::OnDisable() {
    StopListening();
}

void ScrollRect::Listen() {
    // Dropping the old handles first keeps a repeated call from registering a second listener on
    // the same bar.
    StopListening();
    if (Scrollbar* bar = horizontalBar_.Get()) {
        horizontalListener_ =
            bar->onValueChanged.AddListener([this](float v) { SetHorizontalNormalizedPosition(v); });
    }
    if (Scrollbar* bar = verticalBar_.Get()) {
        verticalListener_ =
            bar->onValueChanged.AddListener([this](float v) { SetVerticalNormalizedPosition(v); });
    }
}

void ScrollRect::StopListening() {
    if (Scrollbar* bar = horizontalBar_.Get()) bar->onValueChanged.RemoveListener(horizontalListener_);
    if (Scrollbar* bar = verticalBar_.Get()) bar->onValueChanged.RemoveListener(verticalListener_);
    horizontalListener_ = verticalListener_ = 0;
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* bar) {
    // Must precede the new assignment: the handle belongs to the old bar, whose listener captures
    // this object. Both bars are released, and Listen binds both again.
    StopListening();
    horizontalBar_ = bar;
    if (isActiveAndEnabled()) Listen();
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* bar) {
    StopListening();
    verticalBar_ = bar;
    if (isActiveAndEnabled()) Listen();
}

RectTransform* ScrollRect::content() const {
    GameObject* content = content_.Get();
    return content ? content->rectTransform() : nullptr;
}

RectTransform* ScrollRect::viewport() const {
    GameObject* view = viewport_.Get();
    return view ? view->rectTransform() : gameObject()->rectTransform();
}

void ScrollRect::SetContent(RectTransform* content) {
    content_ = content ? content->gameObject() : nullptr;
}

void ScrollRect::SetViewport(RectTransform* viewport) {
    viewport_ = viewport ? viewport->gameObject() : nullptr;
}

ScrollRect::Bounds ScrollRect::ComputeBounds() const {
    RectTransform* view = viewport();
    RectTransform* content = this->content();
    if (!view || !content) return {};
    // The corners must reflect the latest anchoredPosition and size, so the layout is applied
    // before they are read.
    content->ApplyLayout();
    Vec2 corners[4];
    content->GetWorldCorners(corners);
    Vec2 low = view->InverseTransformPoint(corners[0]), high = low;
    for (Vec2 corner : corners) {
        Vec2 p = view->InverseTransformPoint(corner);
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    return {view->rect(), Rect::MinMax(low, high)};
}

void ScrollRect::MoveContent(Vec2 delta) {
    RectTransform* view = viewport();
    RectTransform* content = this->content();
    if (!view || !content) return;
    Bounds b = ComputeBounds();
    Vec2 low = b.content.min() + delta, high = b.content.max() + delta;
    // The correction is worked out on where the content would land, then added to the move. For a
    // view of 0 to 100 and content at -10 to 290, a delta of 30 would land at 20, so it is
    // corrected by -20 and the content stops at 0.
    delta.x += Correction(low.x, high.x, b.view.x, b.view.max().x);
    delta.y += Correction(low.y, high.y, b.view.y, b.view.max().y);
    if (delta == Vec2{}) return;
    // The content's offset lives in its parent's space, which need not be the viewport's.
    Vec2 world = view->WorldMatrix().ApplyVector(delta);
    Transform* parent = content->parent();
    Vec2 local = parent ? parent->WorldMatrix().Inverse().ApplyVector(world) : world;
    content->anchoredPosition += local;
    content->ApplyLayout();
}

Vec2 ScrollRect::normalizedPosition() const {
    Bounds b = ComputeBounds();
    return {Normalized(b.content.x, b.content.width, b.view.x, b.view.width),
            Normalized(b.content.y, b.content.height, b.view.y, b.view.height)};
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    SetHorizontalNormalizedPosition(position.x);
    SetVerticalNormalizedPosition(position.y);
}

void ScrollRect::SetHorizontalNormalizedPosition(float x) {
    Bounds b = ComputeBounds();
    float hidden = b.content.width - b.view.width;
    if (hidden <= 0) return;
    // Content 300 wide in a 100 wide view starting at 0 hides 200, so x = 0.25 puts its left edge
    // at -50; the delta is that target minus the present edge.
    MoveContent({b.view.x - math::Clamp01(x) * hidden - b.content.x, 0});
    UpdateScrollbars();
}

void ScrollRect::SetVerticalNormalizedPosition(float y) {
    Bounds b = ComputeBounds();
    float hidden = b.content.height - b.view.height;
    if (hidden <= 0) return;
    MoveContent({0, b.view.y - math::Clamp01(y) * hidden - b.content.y});
    UpdateScrollbars();
}

Vec2 ScrollRect::PointerInViewport(Vec2 screenPoint) const {
    auto* canvas = gameObject()->GetComponentInParent<Canvas>();
    RectTransform* view = viewport();
    if (!canvas || !view) return {};
    return view->InverseTransformPoint(canvas->ScreenToWorld(screenPoint));
}

void ScrollRect::OnBeginDrag(const PointerEventData& event) {
    lastPointer_ = PointerInViewport(event.position);
}

void ScrollRect::OnDrag(const PointerEventData& event) {
    Vec2 pointer = PointerInViewport(event.position);
    Vec2 delta = pointer - lastPointer_;
    // Stored even when the move was clamped, so a drag that ran past an edge moves the content
    // again as soon as it turns back.
    lastPointer_ = pointer;
    MoveContent({horizontal ? delta.x : 0, vertical ? delta.y : 0});
    UpdateScrollbars();
}

void ScrollRect::OnScroll(const PointerEventData& event) {
    if (wheelStep <= 0) {
        // Someone above takes the wheel (a zoom): hand it on.
        for (GameObject* up = gameObject()->parent(); up; up = up->parent()) {
            // The nearest ancestor with a scroll handler takes the event and the search ends
            // there.
            for (size_t i = 0; i < up->componentCount(); ++i) {
                if (auto* handler = dynamic_cast<IScrollHandler*>(up->GetComponentAt(i)))
                    return handler->OnScroll(event);
            }
        }
        return;
    }
    // One notch away from the player with wheelStep 120 gives -120: the content moves down and
    // reveals what is above. Sideways the sign flips, so the content moves right and reveals what
    // is to the left.
    const float step = -event.scrollDelta * wheelStep;
    MoveContent(vertical ? Vec2{0, step} : Vec2{horizontal ? -step : 0, 0});
    UpdateScrollbars();
}

void ScrollRect::LateUpdate() {
    // A zero delta still runs the bounds correction, which pulls the content back after it or the
    // viewport has changed size.
    MoveContent({});
    UpdateScrollbars();
}

void ScrollRect::UpdateScrollbars() {
    Bounds b = ComputeBounds();
    Vec2 position = normalizedPosition();
    if (Scrollbar* bar = horizontalBar_.Get()) {
        bar->SetSize(b.content.width > 0 ? std::min(1.0f, b.view.width / b.content.width) : 1);
        // Setting the value with notification would call this object's own listener, which moves
        // the content and comes back here.
        bar->SetValueWithoutNotify(position.x);
    }
    if (Scrollbar* bar = verticalBar_.Get()) {
        bar->SetSize(b.content.height > 0 ? std::min(1.0f, b.view.height / b.content.height) : 1);
        bar->SetValueWithoutNotify(position.y);
    }
    if (position != lastNormalized_) {
        // Stored before the listeners run, so one that moves the content again is compared with
        // this position and not the older one.
        lastNormalized_ = position;
        onValueChanged.Invoke(position);
    }
}

void ScrollRect::VisitFields(FieldVisitor& v) {
    v.Field("horizontal", horizontal);
    v.Field("vertical", vertical);
    v.Field("wheelStep", wheelStep);
    v.Field("contentPath", contentPath);
    v.Field("viewportPath", viewportPath);
    v.Field("horizontalScrollbarPath", horizontalScrollbarPath);
    v.Field("verticalScrollbarPath", verticalScrollbarPath);
}

}  // namespace engine
