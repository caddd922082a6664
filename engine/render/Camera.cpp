/*
 * Finds the main camera and converts between world units and screen pixels. Both point conversions
 * use WorldToScreenMatrix, one of them inverted, so they agree with each other. Attaching joins
 * the current render system; detaching leaves the one held in the membership, whichever is current
 * by then.
 */
#include "engine/render/Camera.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

SizeInt CurrentScreen() {
    return {Screen::width(), Screen::height()};
}

/// Depth-first among active objects, as FindObjectOfType, skipping disabled cameras.
Camera* FirstEnabledCamera(const GameObject& object) {
    if (!object.activeInHierarchy()) return nullptr;
    for (size_t i = 0; i < object.componentCount(); ++i) {
        auto* camera = dynamic_cast<Camera*>(object.GetComponentAt(i));
        if (camera && camera->isActiveAndEnabled()) return camera;
    }
    for (size_t i = 0; i < object.childCount(); ++i) {
        if (Camera* found = FirstEnabledCamera(*object.GetChild(i))) return found;
    }
    return nullptr;
}

}  // namespace

Camera* Camera::main() {
    // A current render system has the last word, even when its answer is null; scenes are searched
    // only without one.
    if (RenderSystem* system = RenderSystem::Current()) return system->mainCamera();
    if (!Engine::Exists()) return nullptr;
    Camera* found = nullptr;
    Engine::Get().scenes().ForEachLoadedScene([&](const Scene& scene) {
        // The callback still runs for later scenes after a find, so this check keeps the first
        // result.
        for (size_t i = 0; i < scene.rootCount() && !found; ++i)
            found = FirstEnabledCamera(*scene.GetRoot(i));
    });
    return found;
}

float Camera::PixelsPerUnit(SizeInt screen) const {
    // A screen 720 pixels high at size 5 gives 720 / 10 = 72. A size of zero or less gives 1
    // instead of dividing by it.
    return orthographicSize > 0 ? static_cast<float>(screen.height) / (2 * orthographicSize) : 1.0f;
}

Affine2D Camera::WorldToScreenMatrix(SizeInt screen) const {
    float ppu = PixelsPerUnit(screen);
    // At 1280x720 and 72 pixels per unit, the point (1, 1) from the camera lands on (712, 288).
    Affine2D toScreen{ppu, 0, 0, -ppu, screen.width * 0.5f, screen.height * 0.5f};
    Affine2D pose = Affine2D::TRS(transform()->position().xy(), transform()->rotation(), {1, 1});
    return toScreen * pose.Inverse();
}

Vec2 Camera::WorldToScreenPoint(Vec2 world) const {
    return WorldToScreenMatrix(CurrentScreen()).Apply(world);
}

Vec2 Camera::ScreenToWorldPoint(Vec2 screen) const {
    return WorldToScreenMatrix(CurrentScreen()).Inverse().Apply(screen);
}

Rect Camera::ViewRect() const {
    SizeInt screen = CurrentScreen();
    float halfHeight = orthographicSize;
    float halfWidth = screen.height > 0 ? orthographicSize * screen.width / screen.height : 0;
    Vec2 centre = transform()->position().xy();
    return {centre.x - halfWidth, centre.y - halfHeight, 2 * halfWidth, 2 * halfHeight};
}

void Camera::Attach() {
    if (RenderSystem* system = RenderSystem::Current()) system->Add(this);
}

void Camera::Detach() {
    if (membership_.system) membership_.system->Remove(this);
}

}  // namespace engine
