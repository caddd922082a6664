#include "app/demo/EngineDemo.h"

#include <memory>
#include <string>

#include "app/demo/ConeCaster.h"
#include "app/demo/ScrollingLayer.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/fx/ParticleRenderer.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/UIParticleRenderer.h"
#include "engine/fx/UIParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace app {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

/// The street's surface, in world units; the camera shows y from -9.6 to 9.6.
constexpr float GROUND_Y = -5;
/// The layer the crates are on, and the only one the cone's rays see.
constexpr int COVER_LAYER = 8;

// Sorting orders, back to front, as the street's layers go.
constexpr int HOUSES_ORDER = -60;
constexpr int ROAD_ORDER = -40;
constexpr int CRATE_ORDER = 0;
constexpr int CAT_ORDER = 10;
constexpr int CONE_ORDER = 20;
constexpr int SPARKS_ORDER = 25;

engine::SpriteRenderer* AddSprite(const char* name, const char* sprite, Vec2 at, int order,
                                  GameObject* parent = nullptr, float scale = 1) {
    auto* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(at);
    go->transform()->SetLocalScale({scale, scale, 1});
    auto* renderer = go->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(sprite);
    renderer->sortingOrder = order;
    return renderer;
}

/// A flat-coloured rectangle in the world, from `low` to `high`.
void AddRectangle(const char* name, Vec2 low, Vec2 high, Color color, int order) {
    auto* mesh = GameObject::Create(name)->AddComponent<engine::MeshRenderer>();
    mesh->sortingOrder = order;
    mesh->vertices = {{low, color}, {{low.x, high.y}, color}, {high, color}, {{high.x, low.y}, color}};
    mesh->AddTriangle(0, 1, 2);
    mesh->AddTriangle(0, 2, 3);
}

void BuildSky() {
    auto* camera = GameObject::Create("Camera")->AddComponent<engine::Camera>();
    camera->orthographicSize = 9.6f;
    camera->backgroundColor = {0.07f, 0.09f, 0.22f, 1};
    AddSprite("Moon", "Sprites/moon", {3.3f, 5.2f}, -100, nullptr, 1.3f);
}

/// Four houses standing on the street, a quarter of the screen apart, scrolling left.
void BuildStreet() {
    constexpr float HOUSE_WIDTH = 4.1f, HOUSE_HALF_HEIGHT = 2.6f;
    auto* row = GameObject::Create("Houses")->AddComponent<ScrollingLayer>();
    row->speed = 1.5f;
    row->span = 4 * HOUSE_WIDTH;
    for (int i = 0; i < 4; ++i) {
        AddSprite("House", "Sprites/house_brick", {-6 + i * HOUSE_WIDTH, GROUND_Y + HOUSE_HALF_HEIGHT},
                  HOUSES_ORDER, row->gameObject());
    }
    AddRectangle("Pavement", {-6, GROUND_Y - 0.5f}, {6, GROUND_Y}, {0.36f, 0.34f, 0.4f, 1}, ROAD_ORDER);
    AddRectangle("Road", {-6, -10}, {6, GROUND_Y - 0.5f}, {0.16f, 0.16f, 0.2f, 1}, ROAD_ORDER);
}

/// Two crates on the cover layer, standing on the street.
void BuildCover() {
    constexpr float CRATE_SCALE = 1.3f, CRATE_HALF_HEIGHT = 0.64f * CRATE_SCALE;
    for (float x : {-1.6f, 2.4f}) {
        engine::SpriteRenderer* crate = AddSprite("Crate", "Sprites/crate", {x, GROUND_Y + CRATE_HALF_HEIGHT},
                                                  CRATE_ORDER, nullptr, CRATE_SCALE);
        auto* box = crate->gameObject()->AddComponent<engine::BoxCollider2D>();
        box->size = crate->size();
        box->layer = COVER_LAYER;
    }
}

/// The watcher's eye above the rooftops on the left, looking down the street across both
/// crates: each cuts a dark wedge out of the cone.
void BuildCone() {
    auto* eye = GameObject::Create("Cone");
    eye->transform()->SetPosition({-5, 2.5f});
    eye->AddComponent<engine::MeshRenderer>()->sortingOrder = CONE_ORDER;
    auto* cone = eye->AddComponent<ConeCaster>();
    cone->direction = -50;
    cone->width = 56;
    cone->reach = 12;
    cone->coverMask = engine::LayerBit(COVER_LAYER);
}

void BuildCat() {
    auto* cat = GameObject::Create("Cat");
    cat->SetActive(false);  // woken once its fields are set, so its renderer takes the sorting order
    cat->transform()->SetPosition({0.5f, GROUND_Y});
    cat->transform()->SetLocalScale({1.8f, 1.8f, 1});
    auto* skeleton = cat->AddComponent<engine::SkeletonAnimation>();
    skeleton->skeletonDataAsset = "Skeletons/cat";
    skeleton->initialSkin = "cat_1";
    skeleton->initialAnimation = "run";
    skeleton->sortingOrder = CAT_ORDER;
    cat->SetActive(true);
}

/// Warm sparks thrown up from the right of the street and falling back.
void BuildFountain() {
    auto* go = GameObject::Create("Sparks");
    go->SetActive(false);
    go->transform()->SetPosition({3.9f, GROUND_Y + 0.2f});
    auto* fx = go->AddComponent<engine::ParticleSystem>();
    engine::ParticleSettings& s = fx->settings();
    s.maxParticles = 200;
    s.rateOverTime = 60;
    s.lifetime = {1.2f, 1.8f};
    s.startSpeed = {5, 7};
    s.spread = 30;
    s.gravity = {0, -7};
    s.startSize = {0.3f, 0.6f};
    s.startColor = {1, 0.75f, 0.3f, 1};
    s.colorOverLife = {Color::White(), {1, 0.4f, 0.2f, 0}};
    s.sizeOverLife = {1, 0.4f};
    auto* renderer = go->AddComponent<engine::ParticleRenderer>();
    renderer->SetSprite("Sprites/Effects/soft_dot");
    renderer->sortingOrder = SPARKS_ORDER;
    go->SetActive(true);
}

engine::RectTransform* AddElement(const char* name, GameObject* parent, Vec2 anchor, Vec2 position,
                                  Vec2 size) {
    auto* rect = GameObject::Create(name, parent, GameObject::TransformKind::Rect)->rectTransform();
    rect->anchorMin = rect->anchorMax = anchor;
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    return rect;
}

engine::Text* AddLabel(const char* name, GameObject* parent, const std::string& text, int fontSize,
                       Vec2 anchor, Vec2 position, Vec2 size) {
    auto* label =
        AddElement(name, parent, anchor, position, size)->gameObject()->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->raycastTarget = false;
    return label;
}

/// A title, a cat from the top bar, and a button that counts its presses over a burst of
/// stars.
void BuildInterface() {
    auto* canvas = GameObject::Create("Canvas", nullptr, GameObject::TransformKind::Rect);
    canvas->AddComponent<engine::Canvas>();

    auto* bar = AddElement("TopBar", canvas, {0.5f, 1}, {0, -130}, {1000, 200})->gameObject();
    bar->AddComponent<engine::Image>()->color = {0, 0, 0, 0.4f};
    AddLabel("Title", bar, "Tiptoe engine demo", 64, {0.5f, 0.5f}, {100, 30}, {760, 100});
    engine::Text* count = AddLabel("Count", bar, "Pressed 0 times", 44, {0.5f, 0.5f}, {100, -50}, {760, 70});
    count->color = {1, 0.85f, 0.4f, 1};

    auto* badge = AddElement("Cat", bar, {0, 0.5f}, {120, -75}, {160, 160})->gameObject();
    badge->SetActive(false);
    auto* portrait = badge->AddComponent<engine::SkeletonGraphic>();
    portrait->skeletonDataAsset = "Skeletons/cat";
    portrait->initialSkin = "cat_2";
    portrait->initialAnimation = "main";
    portrait->pixelsPerUnit = 130;
    badge->SetActive(true);

    // Behind the button, so the stars seem to burst out from under it.
    auto* stars = AddElement("Stars", canvas, {0.5f, 0}, {0, 200}, {0, 0})->gameObject();
    stars->SetActive(false);
    auto* fx = stars->AddComponent<engine::UIParticleSystem>();
    engine::ParticleSettings& s = fx->settings();
    s.rateOverTime = 40;
    s.lifetime = {0.6f, 0.9f};
    s.startSpeed = {160, 260};
    s.spread = 360;
    s.shapeRadius = 80;
    s.startSize = {40, 70};
    s.startColor = {1, 0.97f, 0.75f, 1};
    s.colorOverLife = {Color::White(), {1, 0.9f, 0.5f, 0.3f}};
    stars->AddComponent<engine::UIParticleRenderer>()->SetSprite("Sprites/Effects/soft_dot");
    stars->SetActive(true);

    auto* play = AddElement("Play", canvas, {0.5f, 0}, {0, 200}, {360, 150})->gameObject();
    play->AddComponent<engine::Image>()->SetSprite("UI/button");
    auto* button = play->AddComponent<engine::Button>();
    AddLabel("Label", play, "Press", 64, {0.5f, 0.5f}, {0, 6}, {340, 130});

    engine::Ref<engine::Text> label = count;
    // Held outside the listener: a signal runs copies of its listeners.
    auto presses = std::make_shared<int>(0);
    button->onClick.AddListener([label, presses] {
        ++*presses;
        if (engine::Text* text = label.Get())
            text->text = "Pressed " + std::to_string(*presses) + (*presses == 1 ? " time" : " times");
    });
}

}  // namespace

void BuildEngineDemo() {
    BuildSky();
    BuildStreet();
    BuildCover();
    BuildCone();
    BuildCat();
    BuildFountain();
    BuildInterface();
}

}  // namespace app
