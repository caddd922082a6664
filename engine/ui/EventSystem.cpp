/*
 * Turns one pointer state per frame into calls on interface components. A hit test finds the
 * topmost graphic under the pointer, and FindHandler climbs from its object to the nearest
 * component that takes the event. Press remembers the handlers for pressing, clicking and dragging
 * separately, Move may turn the press into a drag, and Release finishes whichever is under way and
 * clears them. Canvases are laid out before hit testing, so it sees current positions.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

// Handlers are kept across frames and may be destroyed or disabled meanwhile, so each call looks
// the component up again and yields null if it can no longer take the event.
template <class Handler>
Handler* As(const Ref<Component>& ref) {
    Component* c = ref.Get();
    return c && c->isActiveAndEnabled() ? dynamic_cast<Handler*>(c) : nullptr;
}

}  // namespace

// The engine is held by reference and used again in the destructor, so it must outlive this
// object.
EventSystem::EventSystem(Engine& engine) : engine_(engine) {
    engine_.AddSystem(this);
}

EventSystem::~EventSystem() {
    engine_.RemoveSystem(this);
}

void EventSystem::BeginFrame() {
    if (source_) Process(source_());
}

// The press, click and drag handlers may sit on different objects: a press on a button inside a
// scroll view can find the button for the click and a parent for the drag. A null `hit` gives
// null.
template <class Handler>
Component* EventSystem::FindHandler(GameObject* hit) {
    for (GameObject* o = hit; o; o = o->parent()) {
        for (size_t i = 0; i < o->componentCount(); ++i) {
            Component* c = o->GetComponentAt(i);
            if (c->isActiveAndEnabled() && dynamic_cast<Handler*>(c)) return c;
        }
    }
    return nullptr;
}

void EventSystem::LayoutCanvases() {
    RenderSystem* system = RenderSystem::Current();
    if (!system) return;
    SizeInt screen = system->screenSize();
    for (Drawable* d : system->ScreenDrawablesInOrder()) {
        if (auto* canvas = dynamic_cast<Canvas*>(d)) canvas->Layout(screen);
    }
}

GameObject* EventSystem::Raycast(Vec2 screenPoint) {
    RenderSystem* system = RenderSystem::Current();
    if (!system) return nullptr;
    const std::vector<Drawable*>& order = system->ScreenDrawablesInOrder();
    // Both loops run backwards through the drawing order, so what is drawn last, on top, is hit
    // first.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        auto* canvas = dynamic_cast<Canvas*>(*it);
        if (!canvas) continue;
        canvas->CollectGraphics(items_);
        Vec2 world = canvas->ScreenToWorld(screenPoint);
        for (auto item = items_.rbegin(); item != items_.rend(); ++item) {
            if (!item->graphic->raycastTarget) continue;
            // Clips are in screen pixels with y down, while the graphic is tested in canvas world
            // space, hence the two forms of the point.
            if (item->clip && !item->clip->Contains(screenPoint)) continue;
            if (item->graphic->Raycast(world)) return item->graphic->gameObject();
        }
    }
    return nullptr;
}

PointerEventData EventSystem::EventAt(Vec2 position) const {
    return {position, pressPosition_, delta_};
}

void EventSystem::Process(const PointerState& state) {
    if (state.scroll != 0) Scroll(state);
    // An idle pointer skips the layout and hit test but still records its position, so the next
    // movement is measured from here.
    if (!state.down && !state.held && !state.up && !pressed_) {
        lastPosition_ = state.position;
        return;
    }
    LayoutCanvases();
    // The three steps are not exclusive: a state with both down and up set is pressed and released
    // in the same call, so a very short tap still clicks.
    if (state.down) Press(state);
    if (pressed_ && (state.held || state.up)) Move(state);
    if (state.up && pressed_) Release(state);
    lastPosition_ = state.position;
}

void EventSystem::Scroll(const PointerState& state) {
    LayoutCanvases();
    if (auto* handler = dynamic_cast<IScrollHandler*>(FindHandler<IScrollHandler>(Raycast(state.position)))) {
        PointerEventData event = EventAt(state.position);
        event.scrollDelta = state.scroll;
        handler->OnScroll(event);
    }
}

void EventSystem::Press(const PointerState& state) {
    GameObject* hit = Raycast(state.position);
    pressed_ = true;
    dragging_ = false;
    // Resetting lastPosition_ as well keeps the jump from the previous position out of the first
    // delta.
    pressPosition_ = lastPosition_ = state.position;
    delta_ = {};
    pressHandler_ = FindHandler<IPointerDownHandler>(hit);
    clickHandler_ = FindHandler<IPointerClickHandler>(hit);
    dragHandler_ = FindHandler<IDragHandler>(hit);
    if (auto* handler = As<IPointerDownHandler>(pressHandler_))
        handler->OnPointerDown(EventAt(state.position));
}

void EventSystem::Move(const PointerState& state) {
    delta_ = state.position - lastPosition_;
    lastPosition_ = state.position;
    // Distance is measured from the press and not from the last frame, so slow movement adds up:
    // with a threshold of 10, two steps of 6 in one direction start the drag on the second. With
    // no drag handler the press stays a possible tap however far it moves.
    if (!dragging_ && dragHandler_ && (state.position - pressPosition_).Length() >= dragThreshold) {
        dragging_ = true;
        // A drag is not a tap: the press lets go and no click will follow.
        clickHandler_.Reset();
        // When one component takes both the press and the drag, it stays pressed and gets its
        // OnPointerUp on release.
        if (pressHandler_.Get() != dragHandler_.Get()) {
            if (auto* handler = As<IPointerUpHandler>(pressHandler_))
                handler->OnPointerUp(EventAt(state.position));
            pressHandler_.Reset();
        }
        if (auto* handler = As<IDragHandler>(dragHandler_)) handler->OnBeginDrag(EventAt(state.position));
        // The frame that starts a drag sends no OnDrag; its movement is in the delta of the
        // OnBeginDrag event.
        return;
    }
    if (dragging_ && delta_ != Vec2{}) {
        if (auto* handler = As<IDragHandler>(dragHandler_)) handler->OnDrag(EventAt(state.position));
    }
}

// The order is pointer up, then click, then end of drag. A click and an end of drag never come
// from the same press, because starting the drag cleared clickHandler_.
void EventSystem::Release(const PointerState& state) {
    PointerEventData event = EventAt(state.position);
    if (auto* handler = As<IPointerUpHandler>(pressHandler_)) handler->OnPointerUp(event);
    if (auto* handler = As<IPointerClickHandler>(clickHandler_)) {
        // A tap counts only if it ends where it began: on the same handler.
        if (FindHandler<IPointerClickHandler>(Raycast(state.position)) == clickHandler_.Get()) {
            handler->OnPointerClick(event);
        }
    }
    if (dragging_) {
        if (auto* handler = As<IDragHandler>(dragHandler_)) handler->OnEndDrag(event);
    }
    pressed_ = dragging_ = false;
    pressHandler_.Reset();
    clickHandler_.Reset();
    dragHandler_.Reset();
}

}  // namespace engine
