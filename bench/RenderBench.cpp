/*
 * Times a fixed scene being drawn in software. Small helpers create an object, attach its
 * component and set it up, and BuildStreet combines them into world sprites, two cone meshes and a
 * canvas tree. The benchmark creates its engine before building the scene, draws once untimed,
 * then draws the same unchanged scene through a RenderSystem into an offscreen target on each
 * pass.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using engine::GameObject;
using engine::Vec2;

// The sprite's path doubles as the object's name. Orders in this scene run from -10 for the moon
// to 10 for the cat, with the cones at 20.
engine::SpriteRenderer* AddSprite(const char* sprite, Vec2 at, int order, float scale = 1) {
    auto* go = GameObject::Create(sprite);
    go->transform()->SetPosition(at);
    go->transform()->SetLocalScale({scale, scale, 1});
    auto* renderer = go->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(sprite);
    renderer->sortingOrder = order;
    return renderer;
}

/// A vision cone of 101 rays, as the watcher casts each frame.
void AddCone(Vec2 eye) {
    // The mesh is a fan: vertex 0 is the eye and vertices 1 to 101 are the ray ends, given
    // relative to the eye because the object itself stands there.
    auto* cone = GameObject::Create("cone")->AddComponent<engine::MeshRenderer>();
    cone->transform()->SetPosition(eye);
    cone->sortingOrder = 20;
    const engine::Color warm{1, 0.85f, 0.3f, 0.35f};
    cone->vertices.push_back({{0, 0}, warm});
    for (int i = 0; i <= 100; ++i) {
        // The rays sweep 40 degrees, from -120 to -80, so i = 50 gives -100, just left of straight
        // down. Dividing by 100.0f keeps the 0.4 degree steps that integer division would lose.
        float angle = (-120 + 40 * i / 100.0f) * engine::math::DEG_TO_RAD;
        float reach = 11 + std::sin(i * 0.3f);
        cone->vertices.push_back({{std::cos(angle) * reach, std::sin(angle) * reach}, warm});
        // Ray i is vertex i + 1, so each triangle joins the eye to the previous ray and this one.
        // The first ray has no previous one, hence 100 triangles, the last being (0, 100, 101).
        if (i > 0) cone->AddTriangle(0, i, i + 1);
    }
}

// Both anchors share one point, so `size` is the element's own size and does not stretch with the
// parent.
engine::RectTransform* AddElement(const char* name, GameObject* parent, Vec2 anchor, Vec2 position,
                                  Vec2 size) {
    auto* rect = GameObject::Create(name, parent, GameObject::TransformKind::Rect)->rectTransform();
    rect->anchorMin = rect->anchorMax = anchor;
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    return rect;
}

// Returns the text so that a caller can still change it, as the title does with its colour.
engine::Text* AddLabel(GameObject* parent, const char* text, int size, Vec2 anchor, Vec2 position, Vec2 box) {
    auto* label =
        AddElement("label", parent, anchor, position, box)->gameObject()->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = size;
    label->alignment = engine::TextAnchor::MiddleCenter;
    return label;
}

/// A street at night: houses, crates, coins, the cat, two cones and a little interface.
void BuildStreet() {
    auto* camera = GameObject::Create("camera")->AddComponent<engine::Camera>();
    camera->orthographicSize = 9.6f;
    AddSprite("Sprites/moon", {3, 7}, -10, 1.5f);
    for (int i = 0; i < 4; ++i)
        AddSprite("Sprites/house_brick", {-4.2f + i * 4.1f, -2.6f}, 0);
    for (int i = 0; i < 8; ++i)
        AddSprite("Sprites/crate", {-5 + i * 1.5f, -5.6f}, 5);
    for (int i = 0; i < 24; ++i)
        AddSprite("Sprites/coin", {-5 + i * 0.45f, -3.4f + std::sin(i * 0.5f)}, 6, 0.6f);
    AddSprite("Sprites/cat", {-1.5f, -5.5f}, 10);
    AddCone({-1, 6});
    AddCone({2, 6});

    auto* canvas = GameObject::Create("Canvas", nullptr, GameObject::TransformKind::Rect);
    canvas->AddComponent<engine::Canvas>();
    auto* bar = AddElement("TopBar", canvas, {0.5f, 1}, {0, -90}, {1000, 140});
    bar->gameObject()->AddComponent<engine::Image>()->color = {0, 0, 0, 0.35f};
    AddElement("coin", bar->gameObject(), {0, 0.5f}, {80, 0}, {100, 100})
        ->gameObject()
        ->AddComponent<engine::Image>()
        ->SetSprite("Sprites/coin");
    AddLabel(bar->gameObject(), "12345", 64, {0.5f, 0.5f}, {-150, 0}, {400, 120});
    AddLabel(bar->gameObject(), "Level 12", 56, {1, 0.5f}, {-200, 0}, {360, 120});
    auto* panel = AddElement("Panel", canvas, {0.5f, 0.5f}, {0, 300}, {720, 480});
    panel->gameObject()->AddComponent<engine::Image>()->SetSprite("UI/panel");
    AddLabel(panel->gameObject(), "Tiptoe", 96, {0.5f, 0.5f}, {0, 80}, {640, 140})->color = {0.45f, 0.27f,
                                                                                             0.15f, 1};
    auto* progress = AddElement("Progress", panel->gameObject(), {0.5f, 0.5f}, {0, -40}, {560, 40})
                         ->gameObject()
                         ->AddComponent<engine::Image>();
    progress->color = {1, 0.75f, 0.2f, 1};
    // The fill amount takes effect through the Filled type: 0.6 of a 560 wide bar shows 336.
    progress->type = engine::Image::Type::Filled;
    progress->fillMethod = engine::Image::FillMethod::Horizontal;
    progress->fillAmount = 0.6f;
    auto* button = AddElement("Play", panel->gameObject(), {0.5f, 0}, {0, 110}, {360, 150});
    button->gameObject()->AddComponent<engine::Image>()->SetSprite("UI/button_green");
    AddLabel(button->gameObject(), "Play", 72, {0.5f, 0.5f}, {0, 6}, {340, 130});
}

/// One 540 x 960 frame drawn in software: the headless screenshot path.
void BM_SoftwareFrame(benchmark::State& state) {
    // Declared in order of dependence: the system holds a plain pointer to the offscreen renderer,
    // so it must be destroyed first, and the engine last.
    engine::Engine engine;
    auto offscreen = engine::OffscreenRenderer::Create({540, 960});
    engine::RenderSystem system(engine, offscreen.get(), TIPTOE_ASSETS_DIR);
    BuildStreet();
    system.Render();  // textures read, uploaded and text drawn once, as after the first frame
    for (auto _ : state)
        system.Render();
}
BENCHMARK(BM_SoftwareFrame)->Unit(benchmark::kMillisecond);

}  // namespace
