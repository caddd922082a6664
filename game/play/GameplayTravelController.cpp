#include "game/play/GameplayTravelController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Input.h"
#include "engine/platform/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Waits.h"
#include "engine/tween/Tweens.h"
#include "game/data/DataManager.h"
#include "game/foundation/SmartPool.h"
#include "game/play/GameplayController.h"
#include "game/play/MilestonePlacer.h"
#include "game/play/PetController.h"
#include "game/play/PlayerController.h"
#include "game/play/SoundController.h"
#include "game/play/StreetLayer.h"
#include "game/play/objects/Object.h"
#include "game/play/objects/PortalObject.h"
#include "game/services/Ultils.h"
#include "game/ui/UIController.h"

namespace game {
namespace {

/// How far a recycled road tile overlaps the one it joins, world units.
constexpr float ROAD_OVERLAP = -0.02f;
/// How long the start icon shows, real seconds.
constexpr float START_ICON_TIME = 0.5f;

float WidthOf(const engine::SpriteRenderer& tile) {
    return tile.size().x * std::fabs(tile.transform()->lossyScale().x);
}

/// The region whose street the bonus run borrows: never the level's own.
MapRegion OtherRegion(MapRegion region) {
    const auto count = static_cast<int>(MAP_REGIONS.size());
    return MAP_REGIONS[static_cast<size_t>((static_cast<int>(region) + 1) % count)];
}

}  // namespace

float GameplayTravelController::DistanceTraveled() const {
    return obTrf ? std::fabs(obTrf->position().x) : 0.0f;
}

void GameplayTravelController::Awake() {
    Singleton::Awake();
    engine::GameObject* root = gameObject();
    if (engine::GameObject* layer = root->FindDeep("obTrf")) obTrf = layer->transform();
    if (engine::GameObject* shadow = root->FindDeep("playerShadow")) playerShadow = shadow->transform();
    roads = StreetLayer::PiecesNamed(root, "road");
    playerController = root->GetComponentInChildren<PlayerController>(true);
    petController = root->GetComponentInChildren<PetController>(true);
}

void GameplayTravelController::OnInit() {
    ClearStreet();
    gameObject()->SetActive(true);
    // A second portal in the same level starts a second bonus run from the beginning.
    state = BonusRunState::ComingOut;
    if (obTrf) {
        obTrf->SetLocalPosition({0, 0, 0});
        startPosOb = obTrf->localPosition();
    }
    entryPortal = PlacePortal(GameplayController::Instance()->portalInId, ENTRY_PORTAL_AT);
    DressStreet();
    LayRoads();
    RunIn();
}

void GameplayTravelController::ClearStreet() {
    SmartPool* pool = SmartPool::Instance();
    for (engine::Ref<Object>& ref : objects) {
        if (Object* object = ref.Get(); object && object->gameObject()->activeSelf())
            pool->Despawn(object->gameObject());
    }
    objects.clear();
    // Put away at once: the copies go at the end of the frame, and must not wake as portals.
    for (engine::Ref<engine::GameObject>* portal : {&entryPortal, &exitPortal}) {
        if (engine::GameObject* old = portal->Get()) {
            old->SetActive(false);
            engine::Destroy(old);
        }
    }
    entryPortal.Reset();
    exitPortal.Reset();
    roadIndex = 0;
    if (PlayerController* cat = playerController.Get()) cat->gameObject()->SetActive(true);
    if (playerShadow) playerShadow->gameObject()->SetActive(true);
    if (PetController* pet = petController.Get()) pet->gameObject()->SetActive(true);
}

engine::GameObject* GameplayTravelController::PlacePortal(std::int32_t id, float at) {
    const engine::GameObject* tmpl = DataManager::Instance()->GetObject(id);
    if (!tmpl || !obTrf) return nullptr;
    engine::GameObject* copy = engine::Instantiate(*tmpl, obTrf->gameObject());
    if (auto* portal = copy->GetComponent<PortalObject>()) {
        portal->inPortal = false;
        portal->InitData(at);
    }
    return copy;
}

void GameplayTravelController::DressStreet() {
    const DataManager* data = DataManager::Instance();
    const std::string region(MapRegionName(OtherRegion(GameplayController::Instance()->curLevelData.map)));
    auto road = data->streetBgs.find(region);
    auto houses = data->decos.find(region);
    for (engine::Ref<engine::SpriteRenderer>& ref : roads) {
        engine::SpriteRenderer* tile = ref.Get();
        if (!tile) continue;
        if (road != data->streetBgs.end()) tile->SetSprite(road->second);
        engine::GameObject* front = tile->gameObject()->Find("houses");
        auto* facade = front ? front->GetComponent<engine::SpriteRenderer>() : nullptr;
        if (facade && houses != data->decos.end()) facade->SetSprite(houses->second);
    }
}

void GameplayTravelController::LayRoads() {
    if (roads.size() < 2) return;
    engine::SpriteRenderer* first = roads[0].Get();
    engine::SpriteRenderer* second = roads[1].Get();
    if (!first || !second) return;
    engine::Transform* a = first->transform();
    a->SetLocalPosition({0, a->localPosition().y, 0});
    engine::Transform* b = second->transform();
    b->SetLocalPosition({a->position().x + WidthOf(*second) + ROAD_OVERLAP, b->localPosition().y, 0});
}

void GameplayTravelController::RunIn() {
    PlayerController* cat = playerController.Get();
    if (!cat) return;
    PetController* pet = petController.Get();
    GameplayController* run = GameplayController::Instance();
    if (PetController* levelPet = run->petController.Get(); pet && levelPet && levelPet->GetCurSkin())
        pet->SetSkin(levelPet->GetCurSkin());
    if (PlayerController* levelCat = run->playerController.Get(); levelCat && levelCat->GetCurSkin())
        cat->SetSkin(levelCat->GetCurSkin());
    // Whatever the last bonus run left it doing (a jump, a tailwind), the cat starts afresh.
    cat->jumpCount = 0;
    cat->isTouchSit = false;
    cat->OnExitObjChangeSpeed();
    engine::Transform* t = cat->transform();
    engine::Tweens::Kill(t);
    t->SetLocalPosition({0, cat->startPosY, t->localPosition().z});
    // The pet and the shadow keep their places beside the cat while it comes out.
    if (pet) {
        engine::Tweens::Kill(pet->transform());
        engine::Vec3 p = pet->transform()->localPosition();
        pet->transform()->SetLocalPosition({p.x, pet->startPosY, p.z});
        pet->gameObject()->SetParent(cat->gameObject());
    }
    if (playerShadow) playerShadow->gameObject()->SetParent(cat->gameObject());
    t->SetLocalPosition({RUN_IN_FROM, cat->startPosY, t->localPosition().z});
    cat->SetAnimation("run", true);
    cat->SetPetAnim("run", true);
    engine::Tweens::MoveX(t, 0, RUN_IN_TIME).SetLink(this).OnComplete([this] {
        if (PetController* p = petController.Get()) p->gameObject()->SetParent(gameObject());
        if (playerShadow) playerShadow->gameObject()->SetParent(gameObject());
        if (PlayerController* c = playerController.Get()) {
            c->SetAnimation("main", true);
            c->SetPetAnim("main", true);
        }
        if (state == BonusRunState::ComingOut) state = BonusRunState::Waiting;
    });
}

void GameplayTravelController::Update() {
    if (state != BonusRunState::Waiting || !engine::Engine::Get().input().GetPointerDown()) return;
    state = BonusRunState::Starting;
    engine::Tweens::DelayedCall(
        START_DELAY, [this] { OnStartGame(); }, true)
        .SetLink(this);
}

void GameplayTravelController::OnStartGame() {
    if (PlayerController* cat = playerController.Get()) {
        cat->SetAnimation("run", true);
        cat->SetPetAnim("run", true);
    }
    state = BonusRunState::Playing;
    SoundController* sound = SoundController::Instance();
    sound->PlayOneShotClipByName(SoundController::START_GAME);
    if (const Level* level = DrawLevel()) {
        curLevelData = *level;
        StartRoutine(GenerateObstacle(curLevelData));
    }
    sound->PlayBgMusicByName(SoundController::GAMEPLAY, true);
    if (engine::GameObject* icon = UIController::Instance()->startIcon.Get()) {
        icon->SetActive(true);
        Ultils::ScaleShowFx(icon->transform());
        engine::Ref<engine::GameObject> shown = icon;
        engine::Tweens::DelayedCall(
            START_ICON_TIME,
            [shown] {
                if (engine::GameObject* i = shown.Get()) Ultils::ScaleHideFx(i->transform());
            },
            true)
            .SetLink(this);
    }
}

const Level* GameplayTravelController::DrawLevel() const {
    const std::vector<Level>& levels = DataManager::Instance()->bonusLv;
    if (levels.empty()) return nullptr;
    if (nextBonusLevel != 0) {
        auto wanted = std::find_if(levels.begin(), levels.end(),
                                   [this](const Level& l) { return l.level == nextBonusLevel; });
        if (wanted != levels.end()) return &*wanted;
    }
    return &levels[static_cast<size_t>(
        engine::Engine::Get().random().Range(0, static_cast<int>(levels.size())))];
}

engine::Routine GameplayTravelController::GenerateObstacle(Level level) {
    // Every milestone is an object here: no markers, no gift or portal rules.
    PlacementRules rules;
    rules.lead = SPAWN_LEAD;
    MilestonePlacer placer(
        level.Milestone(), std::move(rules), [this] { return DistanceTraveled(); },
        [this](const engine::GameObject& tmpl, const Milestone& m, float) { return Place(tmpl, m); });
    while (placer.Next())
        co_await placer.Wait();
    exitPortal = PlacePortal(GameplayController::Instance()->portalInId + 1, level.totalDistance);
    co_await engine::WaitUntil([this, &level] { return DistanceTraveled() >= level.totalDistance; });
    if (engine::GameObject* exit = exitPortal.Get()) {
        if (auto* portal = exit->GetComponent<PortalObject>()) portal->SetAnim("smoke", false);
    }
    OnPlayerFinish();
}

Object* GameplayTravelController::Place(const engine::GameObject& tmpl, const Milestone& m) {
    if (!obTrf) return nullptr;
    engine::GameObject* spawned = SmartPool::Instance()->Spawn(&tmpl, obTrf->gameObject());
    Object* object = spawned->GetComponent<Object>();
    if (!object) return nullptr;
    object->InitData(m);
    objects.emplace_back(object);
    return object;
}

void GameplayTravelController::MoveRelativeToThePlayer(float speed) {
    StreetLayer{obTrf, startPosOb, 1, roads, roadIndex, ROAD_OVERLAP, false}.Scroll(speed);
}

void GameplayTravelController::OnPlayerFinish() {
    if (PlayerController* cat = playerController.Get()) cat->gameObject()->SetActive(false);
    if (playerShadow) playerShadow->gameObject()->SetActive(false);
    if (PetController* pet = petController.Get();
        pet && !DataManager::Instance()->Record().PET_SKIN.empty())
        pet->gameObject()->SetActive(false);
    state = BonusRunState::Finished;
    for (engine::Ref<Object>& ref : objects) {
        if (Object* object = ref.Get(); object && object->isActiveAndEnabled()) object->OnDisableObject();
    }
    GameplayController::Instance()->OnExitPortal();
}

}  // namespace game
