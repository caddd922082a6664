#include "game/play/GameplayWorld.h"

#include <initializer_list>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/serial/TemplateLibrary.h"
#include "game/foundation/SmartPool.h"
#include "game/play/CoversView.h"
#include "game/play/GameplayController.h"
#include "game/play/StreetLayout.h"

namespace game {
namespace {

constexpr const char* CAT_TEMPLATE = "Characters/Cat";
constexpr const char* WATCHER_TEMPLATE = "Characters/enermy";
constexpr const char* PET_TEMPLATE = "Characters/Pet";
constexpr const char* TRAVEL_TEMPLATE = "Scenes/TravelStreet";
constexpr const char* STARS_TEMPLATE = "Scenes/StarBlink";
constexpr const char* MOON_SPRITE = "Sprites/Sky/moon";

engine::GameObject* Child(engine::GameObject* parent, std::string name, engine::Vec3 position = {}) {
    engine::GameObject* child = engine::GameObject::Create(std::move(name), parent);
    child->transform()->SetLocalPosition(position);
    return child;
}

engine::SpriteRenderer* SpriteChild(engine::GameObject* parent, std::string name, int order,
                                    engine::Vec3 position = {}) {
    auto* renderer = Child(parent, std::move(name), position)->AddComponent<engine::SpriteRenderer>();
    renderer->sortingOrder = order;
    return renderer;
}

/// A scrolling layer with its two recycled pieces, named `piece`_0 and `piece`_1.
engine::GameObject* Layer(engine::GameObject* parent, const char* name, const char* piece, int order) {
    engine::GameObject* layer = Child(parent, name);
    for (int i = 0; i < 2; ++i)
        SpriteChild(layer, std::string(piece) + "_" + std::to_string(i), order);
    return layer;
}

struct Furniture {
    const char* sprite;
    float x;
    float y;  ///< centre of the sprite, world units above the street
};

/// Street furniture near the start of a level, shown only in its region: hidden until the
/// level picks its region, so no frame drawn before that shows all three regions at once.
void Furnish(engine::GameObject* group, std::initializer_list<Furniture> pieces) {
    for (const Furniture& piece : pieces) {
        engine::SpriteRenderer* furniture =
            SpriteChild(group, "furniture", StreetLayout::FURNITURE_ORDER, {piece.x, piece.y});
        furniture->SetSprite(piece.sprite);
        furniture->gameObject()->SetActive(false);
    }
}

engine::GameObject* Instantiate(const char* path) {
    std::string error;
    const engine::GameObject* tmpl = engine::Engine::Get().templates().Load(path, &error);
    if (!tmpl) {
        engine::Log::Error(error);
        return nullptr;
    }
    return engine::Instantiate(*tmpl);
}

void BuildCamera() {
    engine::GameObject* object = engine::GameObject::Create("Main Camera");
    object->transform()->SetPosition(
        {StreetLayout::CAMERA_X, StreetLayout::CAMERA_Y, StreetLayout::CAMERA_Z});
    object->AddComponent<engine::Camera>()->orthographicSize = StreetLayout::CAMERA_SIZE;
}

/// The street, back to front: far backdrop and sky, tall buildings, houses, and the object
/// layer with its road; the region furniture stands on the object layer near the start.
void BuildStreet() {
    engine::GameObject* root = engine::GameObject::Create("gameplayController");
    SpriteChild(root, "bg", StreetLayout::BACKDROP_ORDER, {StreetLayout::CAMERA_X, StreetLayout::CAMERA_Y})
        ->gameObject()
        ->AddComponent<CoversView>();
    engine::GameObject* moon = Child(root, "moonTrf", {StreetLayout::MOON_X, StreetLayout::MOON_Y});
    auto* moonSprite = moon->AddComponent<engine::SpriteRenderer>();
    moonSprite->SetSprite(MOON_SPRITE);
    moonSprite->sortingOrder = StreetLayout::SKY_ORDER;
    if (engine::GameObject* stars = Instantiate(STARS_TEMPLATE)) stars->SetParent(root, false);
    Layer(root, "movingBgTrf", "movingBg", StreetLayout::TALL_BUILDINGS_ORDER);
    Layer(root, "decoTrf", "deco", StreetLayout::HOUSES_ORDER);
    engine::GameObject* objects = Layer(root, "obTrf", "road", StreetLayout::ROAD_ORDER);
    Furnish(Child(objects, "usaRoadObj"),
            {{"Sprites/Street/USA/street_lamp", -3.2f, 2.1f}, {"Sprites/Street/USA/taxi", 3.0f, 0.75f}});
    Furnish(Child(objects, "franceRoadObj"), {{"Sprites/Street/FRANCE/lamp_post", -3.2f, 2.1f},
                                              {"Sprites/Street/FRANCE/cafe_awning", 3.0f, 1.5f}});
    Furnish(Child(objects, "japanRoadObj"), {{"Sprites/Street/JAPAN/vending_machine", -3.2f, 1.2f},
                                             {"Sprites/Street/JAPAN/lantern_string", 2.0f, 3.6f}});
    Child(root, "playerShadow");
    root->AddComponent<GameplayController>();
}

}  // namespace

void BuildGameplayWorld() {
    BuildCamera();
    SmartPool::Instance();
    // The cat, its pet and the watcher first: the run controller finds them when it wakes.
    if (engine::GameObject* cat = Instantiate(CAT_TEMPLATE)) cat->name = "playerController";
    if (engine::GameObject* pet = Instantiate(PET_TEMPLATE)) pet->name = "petController";
    if (engine::GameObject* watcher = Instantiate(WATCHER_TEMPLATE)) watcher->name = "enermy";
    BuildStreet();
    // Last, so that the level run finds its own cat and pet before the bonus run's. Awake but
    // hidden until a portal opens it: a frame drawn before the level starts (behind an advert)
    // would show the bonus street over the level's.
    if (engine::GameObject* travel = Instantiate(TRAVEL_TEMPLATE)) travel->SetActive(false);
}

}  // namespace game
