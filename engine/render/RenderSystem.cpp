/*
 * Draws the scene once per engine frame: enabled drawables and cameras are held in two lists, and
 * the drawables are sorted afresh for each draw. Render either draws straight into the renderer
 * or, when the display still holds its last picture, records the frame first and replays it only
 * if its signature has changed. Both ways go through DrawFrame, which also serves other targets.
 * Components point back here through their membership, which the destructor clears, so the engine
 * must still be alive when the system goes.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/CountingRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

RenderSystem* current = nullptr;

// Fills the gap with the last item instead of shifting the rest: removing B from A, B, C, D leaves
// A, D, C. The list order is lost, which SortInto makes up for. An item that is not in the list
// changes nothing.
template <class T>
void SwapRemove(std::vector<T*>& list, T* item) {
    auto found = std::find(list.begin(), list.end(), item);
    if (found == list.end()) return;
    *found = list.back();
    list.pop_back();
}

}  // namespace

RenderSystem::RenderSystem(Engine& engine, Renderer* renderer, const std::filesystem::path& assetsRoot,
                           std::shared_ptr<SpriteLibrary> sprites)
    : engine_(engine),
      renderer_(renderer),
      sprites_(sprites ? std::move(sprites) : std::make_shared<SpriteLibrary>(assetsRoot)),
      fonts_(assetsRoot),
      previous_(current) {
    current = this;
    engine_.AddSystem(this);
    JoinEnabledComponents();
}

RenderSystem::~RenderSystem() {
    engine_.RemoveSystem(this);
    for (Drawable* d : drawables_)
        d->membership_.system = nullptr;
    for (Camera* c : cameras_)
        c->membership_.system = nullptr;
    // Restoring the earlier system is right only when systems are destroyed in the reverse order
    // of their making.
    current = previous_;
}

RenderSystem* RenderSystem::Current() {
    return current;
}

void RenderSystem::JoinEnabledComponents() {
    std::vector<Drawable*> drawables;
    std::vector<Camera*> cameras;
    engine_.scenes().ForEachLoadedScene([&](const Scene& scene) {
        for (size_t i = 0; i < scene.rootCount(); ++i) {
            scene.GetRoot(i)->GetComponentsInChildren(drawables);
            scene.GetRoot(i)->GetComponentsInChildren(cameras);
        }
    });
    for (Drawable* d : drawables) {
        // Components that already belong to a system stay with it, so none is listed twice.
        if (d->isActiveAndEnabled() && !d->membership_.system) Add(d);
    }
    for (Camera* c : cameras) {
        if (c->isActiveAndEnabled() && !c->membership_.system) Add(c);
    }
}

SizeInt RenderSystem::screenSize() const {
    return renderer_ ? renderer_->OutputSize() : SizeInt{Screen::DESIGN_WIDTH, Screen::DESIGN_HEIGHT};
}

Rect RenderSystem::safeArea() const {
    if (safeArea_) return *safeArea_;
    SizeInt size = screenSize();
    return {0, 0, static_cast<float>(size.width), static_cast<float>(size.height)};
}

void RenderSystem::Add(Drawable* drawable) {
    drawable->membership_.system = this;
    // The number grows with every joining, so a drawable that is removed and added again moves
    // behind its equals.
    drawable->membership_.order = nextOrder_++;
    drawables_.push_back(drawable);
}

void RenderSystem::Remove(Drawable* drawable) {
    SwapRemove(drawables_, drawable);
    drawable->membership_.system = nullptr;
}

void RenderSystem::Add(Camera* camera) {
    camera->membership_.system = this;
    camera->membership_.order = nextOrder_++;
    cameras_.push_back(camera);
}

void RenderSystem::Remove(Camera* camera) {
    // Kept in the order they were enabled: the first one is the main camera.
    cameras_.erase(std::remove(cameras_.begin(), cameras_.end(), camera), cameras_.end());
    camera->membership_.system = nullptr;
}

void RenderSystem::SortInto(std::vector<Drawable*>& out, Drawable::Space space) {
    out.clear();
    for (Drawable* d : drawables_) {
        if (d->space() == space) out.push_back(d);
    }
    if (space == Drawable::Space::World) {
        // Lower sortingOrder comes first, then greater z: at equal sortingOrder, z 5 is drawn
        // before z 2 and ends up beneath it. The joining number settles ties, since std::sort does
        // not keep equal items in place.
        std::sort(out.begin(), out.end(), [](const Drawable* a, const Drawable* b) {
            if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
            float za = a->transform()->position().z, zb = b->transform()->position().z;
            if (za != zb) return za > zb;
            return a->membership_.order < b->membership_.order;
        });
    } else {
        std::sort(out.begin(), out.end(), [](const Drawable* a, const Drawable* b) {
            if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
            return a->membership_.order < b->membership_.order;
        });
    }
}

const std::vector<Drawable*>& RenderSystem::ScreenDrawablesInOrder() {
    SortInto(screenOrder_, Drawable::Space::Screen);
    return screenOrder_;
}

void RenderSystem::Render() {
    if (!renderer_) return;
    if (overlay_ || !renderer_->StillShowsLastFrame()) {
        // This frame is not recorded, so the old signature no longer describes the display; kept,
        // it could make a later frame be skipped wrongly.
        shownSignature_.reset();
        CountingRenderer counted(*renderer_);
        DrawFrame(counted);
        drawCalls_ = counted.drawCalls();
        if (overlay_) overlay_(*renderer_);
        renderer_->Present();
        return;
    }
    recording_.Start(*renderer_);
    DrawFrame(recording_);
    drawCalls_ = recording_.drawCalls();
    // An empty shownSignature_ equals no signature, so the first recorded frame is always
    // replayed.
    if (shownSignature_ == recording_.signature()) {
        ++unchangedFrames_;
        return;
    }
    shownSignature_ = recording_.signature();
    recording_.Replay();
    renderer_->Present();
}

void RenderSystem::DrawFrame(Renderer& target) {
    SizeInt screen = target.OutputSize();
    Camera* camera = mainCamera();
    target.BeginFrame(camera ? camera->backgroundColor : Color::Black());
    DrawContext context{target, screen, camera ? camera->WorldToScreenMatrix(screen) : Affine2D{}};
    // Without a camera the world is left out, but the canvases are still drawn, over black.
    if (camera) {
        SortInto(worldOrder_, Drawable::Space::World);
        for (Drawable* d : worldOrder_)
            d->Draw(context);
    }
    for (Drawable* d : ScreenDrawablesInOrder()) {
        // A clip left by one canvas must not cut the next.
        target.SetClipRect(nullptr);
        d->Draw(context);
    }
    target.SetClipRect(nullptr);
}

}  // namespace engine
