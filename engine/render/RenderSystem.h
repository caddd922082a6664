#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Rect.h"
#include "engine/render/Drawable.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/FrameRecording.h"
#include "engine/render/SpriteLibrary.h"

namespace engine {

class Camera;
class Renderer;

/// Draws the frame: the world through the main camera, then the canvases, at the engine's
/// drawing step. Drawables and cameras join it when they are enabled (and those already
/// enabled when it is made). Holds the sprites and fonts of the assets folder. Game code
/// reaches the current one through Current(); tests make their own, one at a time, and
/// destroy it before their engine.
class RenderSystem final : public EngineSystem {
public:
    /// Joins `engine`'s frame and draws into `renderer` (not owned; nullptr draws nothing;
    /// tests that read laid-out positions give a NullRenderer). Sprites come from `sprites`
    /// when given (a library kept from an earlier run), else from a library of its own.
    RenderSystem(Engine& engine, Renderer* renderer, const std::filesystem::path& assetsRoot,
                 std::shared_ptr<SpriteLibrary> sprites = nullptr);
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;
    ~RenderSystem() override;

    /// The render system made last and still alive, or nullptr.
    static RenderSystem* Current();

    Renderer* renderer() const { return renderer_; }
    void SetRenderer(Renderer* renderer) { renderer_ = renderer; }
    SpriteLibrary& sprites() { return *sprites_; }
    FontLibrary& fonts() { return fonts_; }

    /// The renderer's drawing area, or the design size without a renderer.
    SizeInt screenSize() const;
    /// The safe area in pixels, origin at the bottom-left: the whole screen unless set.
    Rect safeArea() const;
    /// Sets the safe area (a phone's notch, a test); nullopt: the whole screen.
    void SetSafeArea(std::optional<Rect> area) { safeArea_ = area; }

    /// The first enabled camera, in the order cameras were enabled.
    Camera* mainCamera() const { return cameras_.empty() ? nullptr : cameras_.front(); }
    /// The screen-space drawables (canvases), in the order they are drawn.
    const std::vector<Drawable*>& ScreenDrawablesInOrder();

    /// Draws into the renderer and presents; on a display that still shows the last frame,
    /// only when the frame differs from it (an idle screen costs its layout, not its pixels).
    void Render() override;
    /// Frames Render left out because they were drawn alike, since the system was made.
    int unchangedFrames() const { return unchangedFrames_; }
    /// Draw calls of the last frame Render drew.
    int drawCalls() const { return drawCalls_; }
    /// Drawn over each frame Render draws, before it is shown, never into screenshots
    /// (a frame-time overlay); empty for none.
    void SetOverlay(std::function<void(Renderer&)> overlay) { overlay_ = std::move(overlay); }
    /// Draws the scene as it is now into `target`, sized by its drawing area, without
    /// presenting.
    void DrawFrame(Renderer& target);

    // Membership, kept by the components themselves as they are enabled and disabled.
    void Add(Drawable* drawable);
    void Remove(Drawable* drawable);
    void Add(Camera* camera);
    void Remove(Camera* camera);

private:
    void JoinEnabledComponents();
    void SortInto(std::vector<Drawable*>& out, Drawable::Space space);

    Engine& engine_;
    Renderer* renderer_;
    std::shared_ptr<SpriteLibrary> sprites_;
    FontLibrary fonts_;
    std::optional<Rect> safeArea_;
    std::vector<Drawable*> drawables_;
    std::vector<Camera*> cameras_;
    std::vector<Drawable*> worldOrder_;   ///< reused every frame
    std::vector<Drawable*> screenOrder_;  ///< reused every frame
    uint64_t nextOrder_ = 1;
    RenderSystem* previous_;
    int drawCalls_ = 0;
    std::function<void(Renderer&)> overlay_;
    FrameRecording recording_;
    std::optional<uint64_t> shownSignature_;
    int unchangedFrames_ = 0;
};

}  // namespace engine
