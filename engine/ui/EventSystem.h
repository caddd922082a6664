#pragma once

#include <functional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/PointerState.h"

namespace engine {

class GameObject;

/// Turns the primary pointer into UI events at the engine's input step. A press goes to
/// the topmost raycast target under the pointer (canvases by sorting order, elements in
/// reverse drawing order) and from there up to the nearest handler of each event; a
/// target with no handler still swallows the press. The pointer itself is not consumed:
/// game code keeps reading it as it is. Tests feed it PointerStates through Process.
class EventSystem final : public EngineSystem {
public:
    /// Movement in screen pixels past which a press becomes a drag.
    static constexpr float DEFAULT_DRAG_THRESHOLD = 10;

    /// Joins `engine`'s frame; destroy it before the engine.
    explicit EventSystem(Engine& engine);
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;
    ~EventSystem() override;

    float dragThreshold = DEFAULT_DRAG_THRESHOLD;

    /// Where BeginFrame reads the pointer each frame (the platform input); none: only
    /// Process moves the UI.
    void SetPointerSource(std::function<PointerState()> source) { source_ = std::move(source); }
    void BeginFrame() override;

    /// Sends the events of one frame's pointer state.
    void Process(const PointerState& state);

    /// The object of the topmost raycast target at a screen point, or nullptr.
    GameObject* Raycast(Vec2 screenPoint);
    /// True when the last pointer position processed lies on a raycast target.
    bool IsPointerOverUI() { return Raycast(lastPosition_) != nullptr; }

private:
    template <class Handler>
    static Component* FindHandler(GameObject* hit);
    void LayoutCanvases();
    /// Gives the wheel's turn to the nearest scroll handler under the pointer.
    void Scroll(const PointerState& state);
    void Press(const PointerState& state);
    void Move(const PointerState& state);
    void Release(const PointerState& state);
    PointerEventData EventAt(Vec2 position) const;

    Engine& engine_;
    std::function<PointerState()> source_;
    std::vector<Canvas::Item> items_;  ///< reused for every raycast
    Ref<Component> pressHandler_;
    Ref<Component> clickHandler_;
    Ref<Component> dragHandler_;
    bool pressed_ = false;
    bool dragging_ = false;
    Vec2 pressPosition_;
    Vec2 lastPosition_;
    Vec2 delta_;
};

}  // namespace engine
