#include "app/demo/EngineDemo.h"

#include <memory>
#include <string>

#include "app/demo/ConeCaster.h"
#include "app/demo/ScrollingLayer.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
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
constexpr float GROUND_Y = -4;
/// The layer the boxes are on, and the only one the cone's rays see.
constexpr int COVER_LAYER = 8;

// Sorting orders, back to front, as the street's layers go.
constexpr int BACKDROP_ORDER = -100;
constexpr int MOON_ORDER = -95;
constexpr int HOUSES_ORDER = -60;
constexpr int ROAD_ORDER = -40;
constexpr int CAT_ORDER = 10;
constexpr int COVER_ORDER = 15;  ///< over the cat, which hides behind it
constexpr int CONE_ORDER = 20;
constexpr int COINS_ORDER = 25;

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

/// Two copies of a seamless street piece side by side, scrolling left at `speed`.
void AddScrollingPieces(const char* name, const char* sprite, float pieceWidth, float y, float speed,
                        int order) {
    auto* layer = GameObject::Create(name)->AddComponent<ScrollingLayer>();
    layer->speed = speed;
    layer->span = 2 * pieceWidth;
    for (int i = 0; i < 2; ++i)
        AddSprite(name, sprite, {i * pieceWidth, y}, order, layer->gameObject());
}

void BuildSky() {
    auto* camera = GameObject::Create("Camera")->AddComponent<engine::Camera>();
    camera->orthographicSize = 9.6f;
    AddSprite("Night", "Bgs/night", {0, 0}, BACKDROP_ORDER);
    AddSprite("Moon", "Sprites/Sky/moon", {2.8f, 6.2f}, MOON_ORDER);
}

/// The houses (bottom half a unit above the street) and the road (its top 0.6 above it),
/// scrolling at half and full speed.
void BuildStreet() {
    constexpr float PIECE_WIDTH = 12, HOUSES_HALF_HEIGHT = 3.6f, ROAD_HALF_HEIGHT = 3.5f;
    AddScrollingPieces("Houses", "Decos/USA_houses", PIECE_WIDTH, GROUND_Y + 0.5f + HOUSES_HALF_HEIGHT, 1.5f,
                       HOUSES_ORDER);
    AddScrollingPieces("Road", "Roads/USA", PIECE_WIDTH, GROUND_Y + 0.6f - ROAD_HALF_HEIGHT, 3, ROAD_ORDER);
}

/// Two boxes on the cover layer, standing on the street by their ground line, 10 pixels
/// above the bottom of their pictures.
void BuildCover() {
    struct Box {
        const char* sprite;
        float x;
        float scale;
    };
    for (const Box& b :
         {Box{"Sprites/Objects/crate", -1.7f, 1.6f}, Box{"Sprites/Objects/box_stack", 2.5f, 1.2f}}) {
        engine::SpriteRenderer* box = AddSprite("Box", b.sprite, {b.x, 0}, COVER_ORDER, nullptr, b.scale);
        Vec2 size = box->size();
        box->transform()->SetPosition({b.x, GROUND_Y + (size.y * 0.5f - 0.1f) * b.scale});
        auto* collider = box->gameObject()->AddComponent<engine::BoxCollider2D>();
        collider->size = size;
        collider->layer = COVER_LAYER;
    }
}

/// The watcher's eye above the rooftops on the left, looking down the street across both
/// boxes: each cuts a dark wedge out of the cone.
void BuildCone() {
    auto* eye = GameObject::Create("Cone");
    eye->transform()->SetPosition({-5, 3.5f});
    eye->AddComponent<engine::MeshRenderer>()->sortingOrder = CONE_ORDER;
    auto* cone = eye->AddComponent<ConeCaster>();
    cone->direction = -52;
    cone->width = 60;
    cone->reach = 13;
    cone->coverMask = engine::LayerBit(COVER_LAYER);
}

void BuildCat() {
    auto* cat = GameObject::Create("Cat");
    cat->SetActive(false);  // woken once its fields are set, so its renderer takes the sorting order
    cat->transform()->SetPosition({0.3f, GROUND_Y});
    cat->transform()->SetLocalScale({1.6f, 1.6f, 1});
    auto* skeleton = cat->AddComponent<engine::SkeletonAnimation>();
    skeleton->skeletonDataAsset = "Skeletons/cat";
    skeleton->initialSkin = "cat_1";
    skeleton->initialAnimation = "run";
    skeleton->sortingOrder = CAT_ORDER;
    cat->SetActive(true);
}

/// Coins thrown up, spinning, from the right of the street and falling back.
void BuildFountain() {
    auto* go = GameObject::Create("Coins");
    go->SetActive(false);
    go->transform()->SetPosition({4.3f, GROUND_Y + 0.3f});
    auto* fx = go->AddComponent<engine::ParticleSystem>();
    engine::ParticleSettings& s = fx->settings();
    s.maxParticles = 100;
    s.rateOverTime = 24;
    s.lifetime = {1.4f, 1.8f};
    s.startSpeed = {6, 8};
    s.direction = 94;
    s.spread = 24;
    s.gravity = {0, -9};
    s.startSize = {0.45f, 0.6f};
    s.startRotation = {-30, 30};
    s.rotationSpeed = {-180, 180};
    s.colorOverLife = {Color::White(), {1, 1, 1, 0.2f}};
    auto* renderer = go->AddComponent<engine::ParticleRenderer>();
    renderer->SetSprite("Sprites/Objects/coin");
    renderer->sortingOrder = COINS_ORDER;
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
    stars->AddComponent<engine::UIParticleRenderer>()->SetSprite("Sprites/Sky/star");
    stars->SetActive(true);

    auto* play = AddElement("Play", canvas, {0.5f, 0}, {0, 200}, {360, 150})->gameObject();
    play->AddComponent<engine::Image>()->SetSprite("UI/button_green");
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
