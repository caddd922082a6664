/*
 * Carries a bonus run through its states in order: ComingOut, Waiting, Starting, Playing,
 * Finished. The level run calls OnInit while the screen is black, and OnInit resets the street
 * that all the steps share, then sends the cat out of the portal. Once that run-in ends, a tap
 * leads to OnStartGame, which starts a coroutine that places the street's objects by distance
 * travelled, then the exit portal, and finally calls OnPlayerFinish. GameplayController supplies
 * the portal id, the region and the skins at the start, and takes control back through
 * OnExitPortal at the end.
 */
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
#include "game/feedback/SoundController.h"
#include "game/foundation/SmartPool.h"
#include "game/play/GameplayController.h"
#include "game/play/MilestonePlacer.h"
#include "game/play/PetController.h"
#include "game/play/PlayerController.h"
#include "game/play/StreetLayout.h"
#include "game/play/objects/Object.h"
#include "game/play/objects/PortalObject.h"

namespace game {
namespace {

// The absolute value keeps the width positive for a tile mirrored by a negative x scale.
float WidthOf(const engine::SpriteRenderer& tile) {
    return tile.size().x * std::fabs(tile.transform()->lossyScale().x);
}

/// The region whose street the bonus run borrows: never the level's own.
MapRegion OtherRegion(MapRegion region) {
    // The modulo wraps the last region round to the first: at index count - 1 the sum is count,
    // and count % count gives 0.
    const auto count = static_cast<int>(MAP_REGIONS.size());
    return MAP_REGIONS[static_cast<size_t>((static_cast<int>(region) + 1) % count)];
}

}  // namespace

float GameplayTravelController::DistanceTraveled() const {
    return street.DistanceTraveled();
}

void GameplayTravelController::Awake() {
    Singleton::Awake();
    engine::GameObject* root = gameObject();
    street.Bind(root);
    street.playerController = root->GetComponentInChildren<PlayerController>(true);
    street.petController = root->GetComponentInChildren<PetController>(true);
}

// The order matters. ClearStreet destroys whatever the portal references hold, so it has to run
// before PlacePortal fills entryPortal again. While the state is ComingOut, Update ignores taps;
// the end of the run-in in RunIn moves it on to Waiting.
void GameplayTravelController::OnInit() {
    ClearStreet();
    gameObject()->SetActive(true);
    // A second portal in the same level starts a second bonus run from the beginning.
    state = BonusRunState::ComingOut;
    if (street.obTrf) {
        // Back at the origin the layer counts distance from zero again, and roadPos is copied from
        // it so that the stored scroll position and the transform agree before the first step. The
        // entry portal is placed after this, at -4 on the reset layer.
        street.obTrf->SetLocalPosition({0, 0, 0});
        street.roadPos = street.obTrf->localPosition();
    }
    entryPortal = PlacePortal(GameplayController::Instance()->portalInId, ENTRY_PORTAL_AT);
    DressStreet();
    LayRoads();
    RunIn();
}

void GameplayTravelController::ClearStreet() {
    SmartPool* pool = SmartPool::Instance();
    for (engine::Ref<Object>& ref : street.objects) {
        // Objects already switched off are passed over, so only those still active go to Despawn;
        // the list is then emptied of both kinds.
        if (Object* object = ref.Get(); object && object->gameObject()->activeSelf())
            pool->Despawn(object->gameObject());
    }
    street.objects.clear();
    // Put away at once: the copies go at the end of the frame, and must not wake as portals.
    for (engine::Ref<engine::GameObject>* portal : {&entryPortal, &exitPortal}) {
        if (engine::GameObject* old = portal->Get()) {
            old->SetActive(false);
            engine::Destroy(old);
        }
    }
    entryPortal.Reset();
    exitPortal.Reset();
    street.curRoadIndex = 0;
    street.ShowActors(true);
    // The pet's object comes back on even without a pet chosen; it hides its own picture then.
    if (PetController* pet = street.petController.Get()) pet->gameObject()->SetActive(true);
}

// Returns null when the id has no template or the object layer is missing. The callers store the
// result in a reference and test it before use, so a run goes on without the portal's picture.
engine::GameObject* GameplayTravelController::PlacePortal(std::int32_t id, float at) {
    const engine::GameObject* tmpl = DataManager::Instance()->GetObject(id);
    if (!tmpl || !street.obTrf) return nullptr;
    engine::GameObject* copy = engine::Instantiate(*tmpl, street.obTrf->gameObject());
    if (auto* portal = copy->GetComponent<PortalObject>()) {
        // OnInit and GenerateObstacle move the run along by tween and by distance, so neither
        // portal copy has to react to the cat.
        portal->inPortal = false;
        portal->InitData(at);
    }
    return copy;
}

void GameplayTravelController::DressStreet() {
    const DataManager* data = DataManager::Instance();
    // The region comes from the level run's curLevelData, not from this controller's own member of
    // the same name, which holds the bonus level.
    const std::string region(MapRegionName(OtherRegion(GameplayController::Instance()->curLevelData.map)));
    auto road = data->streetBgs.find(region);
    auto houses = data->decos.find(region);
    for (engine::Ref<engine::SpriteRenderer>& ref : street.roads) {
        engine::SpriteRenderer* tile = ref.Get();
        if (!tile) continue;
        // A region with no entry in the map leaves the tile with the sprite it already has; the
        // houses below follow the same rule.
        if (road != data->streetBgs.end()) tile->SetSprite(road->second);
        engine::GameObject* front = tile->gameObject()->Find("houses");
        auto* facade = front ? front->GetComponent<engine::SpriteRenderer>() : nullptr;
        if (facade && houses != data->decos.end()) facade->SetSprite(houses->second);
    }
}

// Puts tile 0 at the layer's origin and tile 1 to its right, the order that goes with the
// curRoadIndex of 0 set in ClearStreet. An earlier run may have left them swapped or far along the
// street.
void GameplayTravelController::LayRoads() {
    if (street.roads.size() < 2) return;
    engine::SpriteRenderer* first = street.roads[0].Get();
    engine::SpriteRenderer* second = street.roads[1].Get();
    if (!first || !second) return;
    engine::Transform* a = first->transform();
    a->SetLocalPosition({0, a->localPosition().y, 0});
    engine::Transform* b = second->transform();
    b->SetLocalPosition(
        {a->position().x + WidthOf(*second) + StreetLayout::PIECE_OVERLAP, b->localPosition().y, 0});
}

void GameplayTravelController::RunIn() {
    PlayerController* cat = street.playerController.Get();
    if (!cat) return;
    PetController* pet = street.petController.Get();
    GameplayController* run = GameplayController::Instance();
    if (PetController* levelPet = run->street.petController.Get(); pet && levelPet && levelPet->GetCurSkin())
        pet->SetSkin(levelPet->GetCurSkin());
    if (PlayerController* levelCat = run->street.playerController.Get(); levelCat && levelCat->GetCurSkin())
        cat->SetSkin(levelCat->GetCurSkin());
    // Whatever the last bonus run left it doing (a jump, a tailwind), the cat starts afresh.
    cat->jumpCount = 0;
    cat->isTouchSit = false;
    cat->OnExitObjChangeSpeed();
    engine::Transform* t = cat->transform();
    // A movement tween left from the last run would go on writing the position and fight the
    // placement below.
    engine::Tweens::Kill(t);
    // The cat stands at x 0 first, because the pet and the shadow are attached to it there and
    // only then does it step back to -3. A pet one unit behind the cat is thus carried from -4 to
    // -1, keeping its gap all the way.
    t->SetLocalPosition({0, cat->startPosY, t->localPosition().z});
    // The pet and the shadow keep their places beside the cat while it comes out.
    if (pet) {
        engine::Tweens::Kill(pet->transform());
        engine::Vec3 p = pet->transform()->localPosition();
        pet->transform()->SetLocalPosition({p.x, pet->startPosY, p.z});
        pet->gameObject()->SetParent(cat->gameObject());
    }
    if (street.playerShadow) street.playerShadow->gameObject()->SetParent(cat->gameObject());
    t->SetLocalPosition({RUN_IN_FROM, cat->startPosY, t->localPosition().z});
    cat->SetAnimation("run", true);
    cat->SetPetAnim("run", true);
    engine::Tweens::MoveX(t, 0, RUN_IN_TIME).SetLink(this).OnComplete([this] {
        // The pet and the shadow go back under the controller, so that later moves of the cat,
        // such as a jump, no longer carry them along. The references are looked up afresh because
        // this runs a second after the tween was set up.
        if (PetController* p = street.petController.Get()) p->gameObject()->SetParent(gameObject());
        if (street.playerShadow) street.playerShadow->gameObject()->SetParent(gameObject());
        if (PlayerController* c = street.playerController.Get()) {
            c->SetAnimation("main", true);
            c->SetPetAnim("main", true);
        }
        if (state == BonusRunState::ComingOut) state = BonusRunState::Waiting;
    });
}

void GameplayTravelController::Update() {
    if (state != BonusRunState::Waiting || !engine::Engine::Get().input().GetPointerDown()) return;
    // Leaving Waiting at once means a second tap during the delay cannot schedule another start.
    state = BonusRunState::Starting;
    engine::Tweens::DelayedCall(
        START_DELAY, [this] { OnStartGame(); }, true)
        .SetLink(this);
}

void GameplayTravelController::OnStartGame() {
    if (PlayerController* cat = street.playerController.Get()) {
        cat->SetAnimation("run", true);
        cat->SetPetAnim("run", true);
    }
    state = BonusRunState::Playing;
    SoundController* sound = SoundController::Instance();
    sound->PlayOneShotClipByName(SoundController::START_GAME);
    if (const Level* level = DrawLevel()) {
        // DrawLevel's pointer leads into DataManager's list, so the level is copied here, and the
        // routine gets a copy of its own.
        curLevelData = *level;
        StartRoutine(GenerateObstacle(curLevelData));
    }
    sound->PlayBgMusicByName(SoundController::GAMEPLAY, true);
    RunStreet::PopStartIcon(this, true);
}

// A nextBonusLevel that matches no entry falls through to the random draw, just as 0 does. The
// number itself is left unchanged, so it also applies to later runs until something else sets it.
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

// The level is taken by value so that it lives in the coroutine's frame: the routine is suspended
// across many frames, and the wait below holds a reference to it.
engine::Routine GameplayTravelController::GenerateObstacle(Level level) {
    // Every milestone is an object here: no markers, no gift or portal rules.
    PlacementRules rules;
    // With a lead of 7, an object at distance 30 is due once the cat has travelled 23.
    rules.lead = SPAWN_LEAD;
    MilestonePlacer placer(
        level.Milestone(), std::move(rules), [this] { return DistanceTraveled(); },
        [this](const engine::GameObject& tmpl, const Milestone& m, float) {
            return street.Spawn(tmpl, m.distance);
        });
    while (placer.Next())
        co_await placer.Wait();
    // The exit's id is the entry's plus one, the same pairing NotePortal uses to find the exit on
    // the level's street. With a totalDistance of 200 the portal stands at 200 and the wait ends
    // when the cat has travelled that far, whether or not a portal could be placed.
    exitPortal = PlacePortal(GameplayController::Instance()->portalInId + 1, level.totalDistance);
    co_await engine::WaitUntil([this, &level] { return DistanceTraveled() >= level.totalDistance; });
    if (engine::GameObject* exit = exitPortal.Get()) {
        if (auto* portal = exit->GetComponent<PortalObject>()) portal->SetAnim("smoke", false);
    }
    OnPlayerFinish();
}

// Only the road layer is scrolled here, unlike the level run, which moves its houses and tall
// buildings as well.
void GameplayTravelController::MoveRelativeToThePlayer(float speed) {
    street.Road().Scroll(speed);
}

// The street stays in view while OnExitPortal fades to black, so the cat is hidden and the objects
// are disabled before that call. This controller is switched off later, in the dark, and the
// portal copies stay until the next ClearStreet.
void GameplayTravelController::OnPlayerFinish() {
    street.ShowActors(false);
    state = BonusRunState::Finished;
    street.DisableActiveObjects();
    GameplayController::Instance()->OnExitPortal();
}

}  // namespace game
