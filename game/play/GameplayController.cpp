/*
 * Awake looks up the street's parts by child name and keeps references to them; Start looks again
 * for actors still not found, then has GenerateMap dress the street for the current level.
 * GenerateMap takes sprites and templates from DataManager by region and draws the spawned pieces
 * from SmartPool, returning old ones as it replaces them. It can be called again for another
 * level, because each step overwrites or replaces what the last level left. Binding has to come
 * first: parts without a reference are skipped without an error.
 */
#include "game/play/GameplayController.h"

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/serial/FieldVisitor.h"
#include "game/data/DataManager.h"
#include "game/foundation/SmartPool.h"
#include "game/play/Enermy.h"
#include "game/play/LevelSprites.h"
#include "game/play/PetController.h"
#include "game/play/PlayerController.h"
#include "game/play/StreetLayer.h"
#include "game/play/StreetLayout.h"
#include "game/play/objects/Object.h"
#include "game/services/Ultils.h"

// The controller's binding to its scene, and the street dressed for a level.

namespace game {
namespace {

/// Start markers of the regions: a sign in the USA and France, a gate in Japan.
constexpr std::int32_t START_SIGN_ID = 306;
constexpr std::int32_t START_GATE_ID = 212;

// Null when the child is absent, so code using these layers tests them first.
engine::Transform* ChildTransform(engine::GameObject* root, std::string_view name) {
    engine::GameObject* found = root->FindDeep(name);
    return found ? found->transform() : nullptr;
}

// Takes the group's direct children, not deeper ones. A missing group gives an empty list, which
// ShowRegionObjects passes over.
std::vector<engine::Ref<engine::GameObject>> ChildrenOf(engine::GameObject* root, std::string_view name) {
    std::vector<engine::Ref<engine::GameObject>> children;
    if (engine::GameObject* group = root->FindDeep(name)) {
        for (size_t i = 0; i < group->childCount(); ++i)
            children.emplace_back(group->GetChild(i));
    }
    return children;
}

// `folder` is used just for the log message. A missing key gives null, which callers hand on to
// SetSprite.
std::shared_ptr<const engine::Sprite> StreetSprite(const DataManager::SpriteTable& table,
                                                   std::string_view folder, std::string_view key) {
    auto found = table.find(key);
    if (found != table.end()) return found->second;
    engine::Log::Error("dont exist sprite " + std::string(folder) + " " + std::string(key));
    return nullptr;
}

/// Gives each piece `sprite` and lines them up from x 0, each `overlap` into the last; the
/// pieces' y puts the sprite's top edge at `top` (when `alignTop`) or its bottom edge there.
void LayOut(std::vector<engine::Ref<engine::SpriteRenderer>>& pieces,
            const std::shared_ptr<const engine::Sprite>& sprite, float edge, bool alignTop, float overlap) {
    float x = 0;
    for (engine::Ref<engine::SpriteRenderer>& ref : pieces) {
        engine::SpriteRenderer* piece = ref.Get();
        // A piece that is gone takes up no width, so the next one closes the gap.
        if (!piece) continue;
        piece->SetSprite(sprite);
        engine::Vec2 size = piece->size();
        engine::Transform* t = piece->transform();
        engine::Vec3 p = t->localPosition();
        p.x = x;
        // The position is the sprite's centre, hence half the height: with an edge at 2 and a
        // sprite 4 high, top alignment gives y 0 and bottom alignment gives y 4.
        p.y = alignTop ? edge - size.y / 2 : edge + size.y / 2;
        t->SetLocalPosition(p);
        // `overlap` is added to the step, so it takes a negative value to pull pieces together:
        // width 10 at scale 1 with -0.1 gives x 0, 9.9, 19.8. Stepping by a full width between
        // centres works because the pieces all share one sprite.
        x += size.x * t->lossyScale().x + overlap;
    }
}

}  // namespace

void GameplayController::VisitFields(engine::FieldVisitor& v) {
    v.Field("speedMoveSun", speedMoveSun);
    v.Field("backPosContinue", backPosContinue);
}

float GameplayController::DistanceTraveled() const {
    return street.DistanceTraveled();
}

void GameplayController::SetEndlessScore(std::int32_t value) {
    // Stored before the event fires, so listeners that read the score get the new value. The event
    // also fires when the value hasn't changed.
    endlessScore = value;
    OnScoreChange.Invoke();
}

void GameplayController::Awake() {
    Singleton::Awake();
    engine::Engine::Get().timer().targetFrameRate = 60;
    BindScene();
    // Entries are never removed during a run; room for a long one up front.
    street.objects.reserve(256);
}

void GameplayController::BindScene() {
    engine::GameObject* root = gameObject();
    street.Bind(root);
    decoTrf = ChildTransform(root, "decoTrf");
    movingBgTrf = ChildTransform(root, "movingBgTrf");
    moonTrf = ChildTransform(root, "moonTrf");
    if (engine::GameObject* backdrop = root->FindDeep("bg"))
        bg = backdrop->GetComponent<engine::SpriteRenderer>();
    starBlinkVfx = root->FindDeep("starBlinkVfx");
    movingBgs = StreetLayer::PiecesNamed(root, "movingBg");
    decos = StreetLayer::PiecesNamed(root, "deco");
    usaRoadObj = ChildrenOf(root, "usaRoadObj");
    franceRoadObj = ChildrenOf(root, "franceRoadObj");
    japanRoadObj = ChildrenOf(root, "japanRoadObj");
    BindActors();
}

// Runs in Awake and again in Start. Each search is made only while its reference is empty, so the
// second call picks up actors that weren't there at first and doesn't replace those already bound.
void GameplayController::BindActors() {
    if (!street.playerController) {
        std::vector<PlayerController*> cats;
        // Searches for cats by hand because a travel character has the same component; a search by
        // type alone could bind that one. The first cat that isn't one is taken.
        engine::Engine::Get().scenes().ForEachLoadedScene([&cats](const engine::Scene& scene) {
            for (size_t i = 0; i < scene.rootCount(); ++i)
                scene.GetRoot(i)->GetComponentsInChildren(cats);
        });
        for (PlayerController* cat : cats) {
            if (!cat->travelCharacter) {
                street.playerController = cat;
                break;
            }
        }
    }
    if (!street.petController) street.petController = engine::FindObjectOfType<PetController>();
    if (!enermy) enermy = engine::FindObjectOfType<Enermy>();
}

void GameplayController::Start() {
    BindActors();
    // Without a current level the street stays as the scene has it, but the positions below are
    // still recorded.
    if (Level* level = DataManager::Instance()->GetCurLevelData()) GenerateMap(*level);
    if (street.obTrf) street.roadPos = street.obTrf->localPosition();
    // The street's objects ride on obTrf: laid out on it, they cost the physics nothing as it scrolls.
    if (engine::Physics* physics = engine::Physics::Current(); physics && street.obTrf)
        physics->SetStage(street.obTrf->gameObject());
    if (decoTrf) decoPos = decoTrf->localPosition();
    if (movingBgTrf) movingBgPos = movingBgTrf->localPosition();
    if (moonTrf) moonPos = moonTrf->localPosition();
}

void GameplayController::FixedUpdate() {
    MoveMoon();
}

void GameplayController::Update() {
    ResumeOnTap();
}

void GameplayController::GenerateMap(const Level& level) {
    curLevelData = level;
    // Level number 0 becomes the current level data but leaves the street's look untouched.
    if (level.level == 0) return;
    PreloadLevelSprites(curLevelData);
    ShowRegionObjects(level.map);
    DressRegion(level.map);
    PlaceAmbience(level.map);
    PlaceStartMarker(level.map);
}

// Turns the other regions' objects off as well as this one's on, so a change of region leaves none
// of the old ones showing.
void GameplayController::ShowRegionObjects(MapRegion region) {
    auto show = [](std::vector<engine::Ref<engine::GameObject>>& list, bool active) {
        for (engine::Ref<engine::GameObject>& o : list) {
            if (engine::GameObject* obj = o.Get()) obj->SetActive(active);
        }
    };
    show(usaRoadObj, region == MapRegion::USA);
    show(japanRoadObj, region == MapRegion::JAPAN);
    show(franceRoadObj, region == MapRegion::FRANCE);
}

void GameplayController::DressRegion(MapRegion region) {
    DataManager* data = DataManager::Instance();
    std::string_view name = MapRegionName(region);
    // A single draw decides day or night for the backdrop, the moon and the stars, so they agree
    // with each other.
    bool day = Ultils::Random();
    if (engine::SpriteRenderer* backdrop = bg.Get()) {
        // One "night" backdrop serves all regions; the roads, buildings and houses below use the
        // region's own sprites by day and night alike.
        backdrop->SetSprite(StreetSprite(data->bgs, "Bgs", day ? name : "night"));
    }
    // The road is placed by its top edge, so its surface stays at one height however tall the
    // region's sprite is. The building and house layers stand on their bottom edges instead.
    LayOut(street.roads, StreetSprite(data->streetBgs, "Roads", name), StreetLayout::ROAD_TOP, true,
           StreetLayout::PIECE_OVERLAP);
    LayOut(movingBgs, StreetSprite(data->movingBgs, "MovingBgs", name), StreetLayout::TALL_BUILDINGS_BOTTOM,
           false, StreetLayout::PIECE_OVERLAP);
    LayOut(decos, StreetSprite(data->decos, "Decos", name), StreetLayout::HOUSES_BOTTOM, false,
           StreetLayout::HOUSES_OVERLAP);
    // LayOut has put the pieces back in order from x 0, so the indices start again at the first
    // piece.
    street.curRoadIndex = curBgIndex = curDecoIndex = 0;
    if (moonTrf) moonTrf->gameObject()->SetActive(!day);
    if (engine::GameObject* stars = starBlinkVfx.Get()) stars->SetActive(!day);
}

void GameplayController::PlaceAmbience(MapRegion region) {
    DataManager* data = DataManager::Instance();
    SmartPool* pool = SmartPool::Instance();
    std::string name(MapRegionName(region));
    // The old effect goes before the lookup, so a region without one ends up with no effect and an
    // empty reference.
    if (engine::GameObject* old = vfx.Get()) pool->Despawn(old);
    vfx.Reset();
    if (auto found = data->vfxs.find(name); found != data->vfxs.end())
        vfx = pool->Spawn(found->second, gameObject());

    auto wonders = data->nationalWonders.find(name);
    // An empty list is treated like a missing one, so the random pick below has at least one
    // choice.
    if (wonders == data->nationalWonders.end() || wonders->second.empty()) {
        engine::Log::Error("dont exist nation winder " + std::to_string(static_cast<int>(region)));
        return;
    }
    const std::vector<const engine::GameObject*>& choices = wonders->second;
    const engine::GameObject* chosen = choices[static_cast<size_t>(
        engine::Engine::Get().random().Range(0, static_cast<int>(choices.size())))];
    // The old landmark is returned to the pool only once its replacement has been chosen.
    if (engine::GameObject* old = nationalWonders.Get()) pool->Despawn(old);
    nationalWonders = pool->Spawn(chosen, gameObject());
}

void GameplayController::PlaceStartMarker(MapRegion region) {
    SmartPool* pool = SmartPool::Instance();
    if (engine::GameObject* old = startItem.Get()) pool->Despawn(old);
    // Both references are cleared before the early return below, so neither can go on pointing at
    // an object handed back to the pool.
    startItem.Reset();
    startItemObj.Reset();
    const engine::GameObject* tmpl =
        DataManager::Instance()->GetObject(region == MapRegion::JAPAN ? START_GATE_ID : START_SIGN_ID);
    if (!tmpl || !street.obTrf) return;
    // Spawned under obTrf so that the marker scrolls with the street's objects.
    engine::GameObject* marker = pool->Spawn(tmpl, street.obTrf->gameObject());
    startItem = marker;
    // A marker without this component is still placed, and startItemObj then stays empty.
    if (Object* object = marker->GetComponent<Object>()) {
        startItemObj = object;
        object->InitData(-2.0f);
    }
}

}  // namespace game
