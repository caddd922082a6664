#pragma once

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace app {

/// What a script needs from the running app beyond the engine: the screen, the app's
/// lifecycle, and the game's own views of things. The app provides one.
class ScriptHost {
public:
    virtual ~ScriptHost() = default;

    /// Screen size in pixels, for turning 0..1 script coordinates into pointer positions.
    virtual float screenWidth() const = 0;
    virtual float screenHeight() const = 0;
    /// The screen's size and the bands its device keeps, as the options give them ("1080x2340,
    /// safe area 120,80").
    virtual std::string ScreenShape() const = 0;
    /// The app goes to the background (saving as it does) or comes back.
    virtual void SetPaused(bool paused) = 0;
    /// Writes the last frame as a PNG; returns what failed, or "".
    virtual std::string Screenshot(const std::string& file) = 0;
    /// The player record as one line of JSON, or "" when the game has none yet.
    virtual std::string RecordJson() = 0;

    /// UI queries; "" on success, else what is wrong with the object.
    virtual std::string Click(engine::GameObject& object) = 0;
    virtual bool IsInteractable(engine::GameObject& object) = 0;
    /// The text the object shows, if it shows any.
    virtual bool TextOf(engine::GameObject& object, std::string& text) = 0;
    /// What is wrong with the layout of the screen as it is now, a line each: texts that
    /// overflow or overlap, elements off the screen or under a band, buttons too small to tap.
    virtual std::vector<std::string> LayoutFaults() = 0;
};

}  // namespace app
