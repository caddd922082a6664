#pragma once

#include <cstdint>
#include <vector>

union SDL_Event;

namespace engine {

/// A point on the screen in pixels, origin at the top left, y down.
struct PointerPos {
    float x = 0.0f;
    float y = 0.0f;

    bool operator==(const PointerPos&) const = default;
};

/// The primary pointer (mouse or first finger) as a game reads it each frame. Platform events and
/// automation scripts feed the same queue; BeginFrame() turns what was queued into this frame's state.
/// At most one press or release takes effect per frame and the rest wait, in order, for later frames,
/// so a press and release queued together still show as down on one frame and up on the next.
class Input {
public:
    /// Queues the pointer going down at (x, y).
    void Press(float x, float y);

    /// Queues a move to (x, y), held or not.
    void Move(float x, float y);

    /// Queues the pointer going up where it is.
    void Release();

    /// Applies queued events to this frame's state. The main loop calls it once per frame, at input.
    void BeginFrame();

    /// True on the frame the pointer went down.
    bool GetPointerDown() const { return down; }

    /// True while the pointer is down, including the frame it went down.
    bool GetPointer() const { return held; }

    /// True on the frame the pointer went up.
    bool GetPointerUp() const { return up; }

    /// Last known pointer position, in screen pixels.
    PointerPos PointerPosition() const { return position; }

    /// Size in pixels that finger events, which SDL reports in 0..1, are scaled to. Set it when the
    /// window opens and whenever it changes size.
    void SetScreenSize(float width, float height);

    /// Queues what a mouse button, mouse motion or finger event means for the primary pointer. Only the
    /// left button and the first finger down count; events SDL synthesises between mouse and touch are
    /// skipped so one touch never counts twice.
    void HandleSdlEvent(const SDL_Event& event);

private:
    enum class EventKind { Press, Move, Release };

    struct Event {
        EventKind kind;
        PointerPos position;
    };

    void HandleMouse(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);

    std::vector<Event> queue;
    PointerPos position;
    bool down = false;
    bool held = false;
    bool up = false;
    float screenWidth = 0.0f;
    float screenHeight = 0.0f;
    bool fingerActive = false;
    std::int64_t activeTouch = 0;
    std::int64_t activeFinger = 0;
};

}  // namespace engine
