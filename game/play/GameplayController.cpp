#include "game/play/GameplayController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Waits.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/data/DataManager.h"
#include "game/foundation/SmartPool.h"
#include "game/play/Enermy.h"
#include "game/play/PetController.h"
#include "game/play/PlayerController.h"
#include "game/play/SoundController.h"
#include "game/play/GameplayTravelController.h"
#include "game/play/LevelSprites.h"
#include "game/play/StreetLayout.h"
#include "game/play/Vibration.h"
#include "game/play/objects/AutoActivationObject.h"
#include "game/play/objects/HiddenObject.h"
#include "game/play/objects/Object.h"
#include "game/play/objects/PortalObject.h"
#include "game/play/objects/SpecialObject.h"
#include "game/services/SkylarkController.h"
#include "game/services/Ultils.h"
#include "game/ui/UIController.h"
#include "game/ui/panels/FailPopup.h"
#include "game/ui/panels/GameplayBtnPanel.h"
#include "game/ui/panels/TutPanel.h"
#include "game/ui/panels/WinPanel.h"

namespace game {
namespace {

/// Start markers of the regions: a sign in the USA and France, a gate in Japan.
constexpr std::int32_t START_SIGN_ID = 306;
constexpr std::int32_t START_GATE_ID = 212;
/// Rates of the backdrop layers against the object layer.
constexpr float HOUSES_RATE = 0.5f;
constexpr float TALL_BUILDINGS_RATE = 0.25f;
/// How far a recycled piece overlaps the one it joins, world units (negative: overlap).
constexpr float HOUSES_OVERLAP = -0.1f;
constexpr float PIECE_OVERLAP = -0.02f;
/// The finish: how far the cat walks on, in how long, and the camera's zoom on it.
constexpr float FINISH_WALK = 1.8f;
constexpr float FINISH_WALK_TIME = 0.5f;
constexpr engine::Vec3 FINISH_CAMERA_OFFSET{1.7f, 1.5f, -10.0f};
constexpr float ZOOM_TIME = 0.5f;
constexpr float ZOOM_STEP = 0.1f;
constexpr float ZOOM_INTERVAL = 0.02f;
/// Endless mode: objects appear a little earlier, and a pause separates two streets.
constexpr float ENDLESS_SPAWN_LEAD = 8.0f;
constexpr float ENDLESS_PAUSE = 1.0f;
constexpr std::int32_t ENDLESS_HINT_NEAR_ID = 403;
/// The delay before a continue tap stops counting as the continue, real seconds.
constexpr float CONTINUE_TAP_GRACE = 0.02f;
/// How long the start icon shows, and how long after a hit the fail popup comes.
constexpr float START_ICON_TIME = 0.5f;
constexpr float FAIL_POPUP_DELAY = 1.0f;
/// The hints of the first levels: where they show against the first object. The hide hint
/// stops the run with the cat in front of the first cover, whose art is about 1.4 units
/// wide: further on, a cat that sits as the hint says would be out in the open.
constexpr float JUMP_HINT_BEFORE = 2.0f;
constexpr float HIDE_HINT_AFTER = 0.3f;

engine::Transform* ChildTransform(engine::GameObject* root, std::string_view name) {
    engine::GameObject* found = root->FindDeep(name);
    return found ? found->transform() : nullptr;
}

/// The sprite renderers named `name`_0, `name`_1, ... under `root`, as many as exist.
std::vector<engine::Ref<engine::SpriteRenderer>> Pieces(engine::GameObject* root, const std::string& name) {
    std::vector<engine::Ref<engine::SpriteRenderer>> pieces;
    for (int i = 0;; ++i) {
        engine::GameObject* piece = root->FindDeep(name + "_" + std::to_string(i));
        engine::SpriteRenderer* renderer = piece ? piece->GetComponent<engine::SpriteRenderer>() : nullptr;
        if (!renderer) return pieces;
        pieces.emplace_back(renderer);
    }
}

std::vector<engine::Ref<engine::GameObject>> ChildrenOf(engine::GameObject* root, std::string_view name) {
    std::vector<engine::Ref<engine::GameObject>> children;
    if (engine::GameObject* group = root->FindDeep(name)) {
        for (size_t i = 0; i < group->childCount(); ++i)
            children.emplace_back(group->GetChild(i));
    }
    return children;
}

/// Moves `t` towards `target`, keeping the fraction `keep` of what is left.
void Follow(engine::Transform* t, engine::Vec3 target, float keep) {
    if (!t) return;
    t->SetLocalPosition(target + (t->localPosition() - target) * keep);
}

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
        if (!piece) continue;
        piece->SetSprite(sprite);
        engine::Vec2 size = piece->size();
        engine::Transform* t = piece->transform();
        engine::Vec3 p = t->localPosition();
        p.x = x;
        p.y = alignTop ? edge - size.y / 2 : edge + size.y / 2;
        t->SetLocalPosition(p);
        x += size.x * t->lossyScale().x + overlap;
    }
}

std::string LevelParameter(const Level& level) {
    return std::to_string(static_cast<int>(level.map)) + "_" + std::to_string(level.level);
}

}  // namespace

void GameplayController::VisitFields(engine::FieldVisitor& v) {
    v.Field("speedMoveSun", speedMoveSun);
    v.Field("backPosContinue", backPosContinue);
}

float GameplayController::DistanceTraveled() const {
    return obTrf ? std::fabs(obTrf->localPosition().x) : 0.0f;
}

void GameplayController::SetEndlessScore(std::int32_t value) {
    endlessScore = value;
    OnScoreChange.Invoke();
}

void GameplayController::Awake() {
    Singleton::Awake();
    engine::Engine::Get().timer().targetFrameRate = 60;
    BindScene();
    // Entries are never removed during a run; room for a long one up front.
    objects.reserve(256);
}

void GameplayController::BindScene() {
    engine::GameObject* root = gameObject();
    obTrf = ChildTransform(root, "obTrf");
    decoTrf = ChildTransform(root, "decoTrf");
    movingBgTrf = ChildTransform(root, "movingBgTrf");
    moonTrf = ChildTransform(root, "moonTrf");
    playerShadow = ChildTransform(root, "playerShadow");
    if (engine::GameObject* backdrop = root->FindDeep("bg"))
        bg = backdrop->GetComponent<engine::SpriteRenderer>();
    starBlinkVfx = root->FindDeep("starBlinkVfx");
    roads = Pieces(root, "road");
    movingBgs = Pieces(root, "movingBg");
    decos = Pieces(root, "deco");
    usaRoadObj = ChildrenOf(root, "usaRoadObj");
    franceRoadObj = ChildrenOf(root, "franceRoadObj");
    japanRoadObj = ChildrenOf(root, "japanRoadObj");
    BindActors();
}

void GameplayController::BindActors() {
    if (!playerController) {
        std::vector<PlayerController*> cats;
        engine::Engine::Get().scenes().ForEachLoadedScene([&cats](const engine::Scene& scene) {
            for (size_t i = 0; i < scene.rootCount(); ++i)
                scene.GetRoot(i)->GetComponentsInChildren(cats);
        });
        for (PlayerController* cat : cats) {
            if (!cat->travelCharacter) {
                playerController = cat;
                break;
            }
        }
    }
    if (!petController) petController = engine::FindObjectOfType<PetController>();
    if (!enermy) enermy = engine::FindObjectOfType<Enermy>();
}

void GameplayController::Start() {
    BindActors();
    if (Level* level = DataManager::Instance()->GetCurLevelData()) GenerateMap(*level);
    if (obTrf) roadPos = obTrf->localPosition();
    // The street's objects ride on obTrf: laid out on it, they cost the physics nothing as it scrolls.
    if (engine::Physics* physics = engine::Physics::Current(); physics && obTrf) physics->SetStage(obTrf->gameObject());
    if (decoTrf) decoPos = decoTrf->localPosition();
    if (movingBgTrf) movingBgPos = movingBgTrf->localPosition();
    if (moonTrf) moonPos = moonTrf->localPosition();
}

void GameplayController::GenerateMap(const Level& level) {
    curLevelData = level;
    if (level.level == 0) return;
    PreloadLevelSprites(curLevelData);
    ShowRegionObjects(level.map);
    DressRegion(level.map);
    PlaceAmbience(level.map);
    PlaceStartMarker(level.map);
}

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
    bool day = Ultils::Random();
    if (engine::SpriteRenderer* backdrop = bg.Get()) {
        backdrop->SetSprite(StreetSprite(data->bgs, "Bgs", day ? name : "night"));
    }
    LayOut(roads, StreetSprite(data->streetBgs, "Roads", name), StreetLayout::ROAD_TOP, true, PIECE_OVERLAP);
    LayOut(movingBgs, StreetSprite(data->movingBgs, "MovingBgs", name), StreetLayout::TALL_BUILDINGS_BOTTOM,
           false, PIECE_OVERLAP);
    LayOut(decos, StreetSprite(data->decos, "Decos", name), StreetLayout::HOUSES_BOTTOM, false,
           HOUSES_OVERLAP);
    curRoadIndex = curBgIndex = curDecoIndex = 0;
    if (moonTrf) moonTrf->gameObject()->SetActive(!day);
    if (engine::GameObject* stars = starBlinkVfx.Get()) stars->SetActive(!day);
}

void GameplayController::PlaceAmbience(MapRegion region) {
    DataManager* data = DataManager::Instance();
    SmartPool* pool = SmartPool::Instance();
    std::string name(MapRegionName(region));
    if (engine::GameObject* old = vfx.Get()) pool->Despawn(old);
    vfx.Reset();
    if (auto found = data->vfxs.find(name); found != data->vfxs.end())
        vfx = pool->Spawn(found->second, gameObject());

    auto wonders = data->nationalWonders.find(name);
    if (wonders == data->nationalWonders.end() || wonders->second.empty()) {
        engine::Log::Error("dont exist nation winder " + std::to_string(static_cast<int>(region)));
        return;
    }
    const std::vector<const engine::GameObject*>& choices = wonders->second;
    const engine::GameObject* chosen = choices[static_cast<size_t>(
        engine::Engine::Get().random().Range(0, static_cast<int>(choices.size())))];
    if (engine::GameObject* old = nationalWonders.Get()) pool->Despawn(old);
    nationalWonders = pool->Spawn(chosen, gameObject());
}

void GameplayController::PlaceStartMarker(MapRegion region) {
    SmartPool* pool = SmartPool::Instance();
    if (engine::GameObject* old = startItem.Get()) pool->Despawn(old);
    startItem.Reset();
    startItemObj.Reset();
    const engine::GameObject* tmpl =
        DataManager::Instance()->GetObject(region == MapRegion::JAPAN ? START_GATE_ID : START_SIGN_ID);
    if (!tmpl || !obTrf) return;
    engine::GameObject* marker = pool->Spawn(tmpl, obTrf->gameObject());
    startItem = marker;
    if (Object* object = marker->GetComponent<Object>()) {
        startItemObj = object;
        object->InitData(-2.0f);
    }
}

void GameplayController::OnStartGame() {
    DataManager::Instance()->gameplayMode = GameplayMode::Normal;
    haveGiftItem = ItemData{};
    SoundController* sound = SoundController::Instance();
    sound->PlayOneShotClipByName(SoundController::START_GAME);
    placement = StartRoutine(GenerateObstacle(curLevelData));
    if (curLevelData.map == MapRegion::USA && curLevelData.level == 1) StartRoutine(StartTut(TutType::Hide));
    if (curLevelData.map == MapRegion::USA && curLevelData.level == 2) StartRoutine(StartTut(TutType::Jump));
    sound->PlayBgMusicByName(SoundController::PLAYER_RUN, true);
    SkylarkController::Instance()->TrackEvent("level_start", "level", LevelParameter(curLevelData));
    if (engine::GameObject* icon = UIController::Instance()->startIcon.Get()) {
        icon->SetActive(true);
        Ultils::ScaleShowFx(icon->transform());
        engine::Ref<engine::GameObject> shown = icon;
        engine::Tweens::DelayedCall(START_ICON_TIME, [shown] {
            if (engine::GameObject* i = shown.Get()) Ultils::ScaleHideFx(i->transform());
        }).SetLink(this);
    }
}

void GameplayController::OnStartEndlessMode() {
    DataManager::Instance()->gameplayMode = GameplayMode::Endless;
    placement = StartRoutine(GenerateObjectEndlessMode());
}

bool GameplayController::GiftCollected(const Level& level) const {
    for (const BaseLevel& got : DataManager::Instance()->playerData.levelCollectedGift) {
        if (got.map == level.map && got.level == level.level) return true;
    }
    return false;
}

engine::Routine GameplayController::GenerateObstacle(Level level) {
    if (Enermy* watcher = enermy.Get()) watcher->StartEnemyAttack(level, 0);
    PlaceSpecialItem(level);
    std::vector<Milestone> ahead;
    for (const Milestone& m : level.Milestone()) {
        if (m.distance >= DistanceTraveled()) ahead.push_back(m);
    }
    std::stable_sort(ahead.begin(), ahead.end(),
                     [](const Milestone& a, const Milestone& b) { return a.distance < b.distance; });
    DataManager* data = DataManager::Instance();
    for (const Milestone& m : ahead) {
        if (m.id == HINT_NEAR_ID || m.id == HINT_TO_END_ID) {
            co_await engine::WaitUntil([this, &m] { return DistanceTraveled() >= m.distance; });
            ShowHiddenObject(m.id, m.distance,
                             m.id == HINT_NEAR_ID ? HIDDEN_SHOW_DISTANCE : level.totalDistance - DistanceTraveled());
            continue;
        }
        if (m.id == GIFT_BOX_ID && GiftCollected(level)) continue;
        const engine::GameObject* tmpl = data->GetObject(m.id);
        if (!tmpl || m.distance < DistanceTraveled()) continue;
        co_await engine::WaitUntil([this, &m] { return DistanceTraveled() >= m.distance - SPAWN_LEAD; });
        if (Object* spawned = SpawnLevelObject(*tmpl, m.distance)) {
            if (auto* trap = spawned->gameObject()->GetComponent<AutoActivationObject>())
                StartRoutine(trap->OnActive());
            if (auto* portal = spawned->gameObject()->GetComponent<PortalObject>(); portal && portal->inPortal)
                NotePortal(ahead, m);
        }
    }
    if (const engine::GameObject* finish = data->GetObject(FINISH_ID); finish && obTrf) {
        // Not from the pool: the finish of a level is never handed to another.
        engine::GameObject* line = engine::Instantiate(*finish, obTrf->gameObject());
        if (Object* object = line->GetComponent<Object>()) object->InitData(level.totalDistance);
    }
    co_await engine::WaitUntil([this, &level] { return DistanceTraveled() >= level.totalDistance; });
    OnPlayerFinish();
}

engine::Routine GameplayController::GenerateObjectEndlessMode() {
    const PlayerData& record = DataManager::Instance()->playerData;
    std::vector<MapRegion> regions;
    if (record.usaLevel > 1) regions.push_back(MapRegion::USA);
    if (record.franceLevel > 1) regions.push_back(MapRegion::FRANCE);
    if (record.japanLevel > 1) regions.push_back(MapRegion::JAPAN);
    if (regions.empty()) co_return;
    DataManager* data = DataManager::Instance();
    engine::Random& random = engine::Engine::Get().random();
    while (!hasLose) {
        float offset = DistanceTraveled();
        MapRegion region = regions[static_cast<size_t>(random.Range(0, static_cast<int>(regions.size())))];
        std::vector<std::int32_t> reached;
        if (const LevelTable* table = data->RegionLevels(region)) {
            for (const Level& lv : *table) {
                if (lv.level >= 1 && lv.level <= data->GetCurLevel(region)) reached.push_back(lv.level);
            }
        }
        if (reached.empty()) co_return;
        curEndlessLv = *data->GetLevel(
            reached[static_cast<size_t>(random.Range(0, static_cast<int>(reached.size())))], region);
        if (Enermy* watcher = enermy.Get()) watcher->StartEnemyAttack(curEndlessLv, offset);
        std::vector<Milestone> placements = curEndlessLv.Milestone();
        std::stable_sort(placements.begin(), placements.end(),
                         [](const Milestone& a, const Milestone& b) { return a.distance < b.distance; });
        for (const Milestone& m : placements) {
            float at = m.distance + offset;
            if (m.id == ENDLESS_HINT_NEAR_ID || m.id == HINT_TO_END_ID) {
                co_await engine::WaitUntil([this, at] { return DistanceTraveled() >= at; });
                continue;
            }
            const engine::GameObject* tmpl = data->GetObject(m.id);
            if (!tmpl) continue;
            const Object* kind = tmpl->GetComponent<Object>();
            if (m.id == GIFT_BOX_ID && kind && kind->type != ObjType::obstacle) continue;
            co_await engine::WaitUntil([this, at] { return DistanceTraveled() >= at - ENDLESS_SPAWN_LEAD; });
            Object* spawned = SpawnLevelObject(*tmpl, at);
            if (spawned && kind && kind->type == ObjType::obstacle) {
                if (auto* trap = spawned->gameObject()->GetComponent<AutoActivationObject>())
                    StartRoutine(trap->OnActive());
            }
        }
        float end = curEndlessLv.totalDistance + offset;
        co_await engine::WaitUntil([this, end] { return DistanceTraveled() >= end; });
        SetPlayerScore();
        DisableActiveObjects();
        co_await engine::WaitForSeconds{ENDLESS_PAUSE};
    }
}

void GameplayController::PlaceSpecialItem(const Level& level) {
    engine::Random& random = engine::Engine::Get().random();
    if (random.Range(0, SPECIAL_DRAW_OUT_OF) >= SPECIAL_DRAW_BELOW) return;
    std::vector<const engine::GameObject*> candidates;
    for (const auto& [id, tmpl] : DataManager::Instance()->objects) {
        const SpecialObject* special = tmpl->GetComponent<SpecialObject>();
        if (special && special->type == ObjType::special && special->regionItem == level.map)
            candidates.push_back(tmpl);
    }
    if (candidates.empty()) return;
    const engine::GameObject* chosen = candidates[random.Range(0, static_cast<int>(candidates.size()))];
    SpawnLevelObject(*chosen, random.Range(SPECIAL_FROM, level.totalDistance));
}

void GameplayController::NotePortal(const std::vector<Milestone>& ahead, const Milestone& entry) {
    portalInId = entry.id;
    auto after = std::find_if(ahead.begin(), ahead.end(), [&entry](const Milestone& m) { return &m == &entry; });
    auto exit = std::find_if(after, ahead.end(), [&entry](const Milestone& m) { return m.id == entry.id + 1; });
    if (exit != ahead.end()) exitPointPortal = exit->distance;
}

void GameplayController::ShowHiddenObject(std::int32_t markerId, float at, float show) {
    HiddenObject* overlay = UIController::Instance()->hiddenObject.Get();
    if (!overlay) return;
    overlay->SetData(at, markerId, show);
    overlay->OnAction();
}

void GameplayController::HideHiddenObject() {
    if (HiddenObject* overlay = UIController::Instance()->hiddenObject.Get()) overlay->OnDisableObject();
}

void GameplayController::OnEnterPortal() {
    HideHiddenObject();
    if (PlayerController* cat = playerController.Get()) cat->gameObject()->SetActive(false);
    if (playerShadow) playerShadow->gameObject()->SetActive(false);
    if (PetController* pet = petController.Get(); pet && !DataManager::Instance()->playerData.PET_SKIN.empty())
        pet->gameObject()->SetActive(false);
    engine::Tweens::DelayedCall(PORTAL_FADE, [this] {
        gameObject()->SetActive(false);
        GameplayTravelController::Instance()->OnInit();
    }).SetLink(this);
}

Object* GameplayController::SpawnLevelObject(const engine::GameObject& tmpl, float at) {
    if (!obTrf) return nullptr;
    engine::GameObject* spawned = SmartPool::Instance()->Spawn(&tmpl, obTrf->gameObject());
    Object* object = spawned->GetComponent<Object>();
    if (!object) return nullptr;
    object->InitData(at);
    objects.emplace_back(object);
    return object;
}

void GameplayController::DisableActiveObjects() {
    for (engine::Ref<Object>& ref : objects) {
        Object* object = ref.Get();
        if (object && object->isActiveAndEnabled()) object->OnDisableObject();
    }
}

void GameplayController::FixedUpdate() {
    MoveMoon();
}

void GameplayController::MoveRelativeToThePlayer(float speed) {
    float dt = engine::Time::fixedDeltaTime();
    roadPos.x -= dt * speed;
    decoPos.x -= HOUSES_RATE * dt * speed;
    movingBgPos.x -= TALL_BUILDINGS_RATE * dt * speed;
    float keep = engine::math::Clamp01(dt);
    Follow(obTrf, roadPos, keep);
    Follow(decoTrf, decoPos, keep);
    Follow(movingBgTrf, movingBgPos, keep);
    RecyclePieces(decos, curDecoIndex, HOUSES_OVERLAP, true);
    RecyclePieces(movingBgs, curBgIndex, PIECE_OVERLAP, false);
    RecyclePieces(roads, curRoadIndex, PIECE_OVERLAP, false);
}

void GameplayController::RecyclePieces(std::vector<engine::Ref<engine::SpriteRenderer>>& pieces,
                                       std::int32_t& index, float overlap, bool localZ) {
    if (pieces.empty()) return;
    engine::SpriteRenderer* first = pieces[0].Get();
    if (!first) return;
    float width = first->size().x * first->transform()->lossyScale().x;
    // A layer without art has nothing to line up.
    if (width <= 0) return;
    auto count = static_cast<std::int32_t>(pieces.size());
    engine::SpriteRenderer* piece = pieces[static_cast<size_t>(index % count)].Get();
    engine::SpriteRenderer* next = pieces[static_cast<size_t>((index + 1) % count)].Get();
    if (!piece || !next) return;
    engine::Transform* t = piece->transform();
    if (t->position().x >= -width) return;
    engine::Vec3 anchor = first->transform()->position();
    float z = localZ ? first->transform()->localPosition().z : anchor.z;
    t->SetPosition({next->transform()->position().x + width + overlap, anchor.y, z});
    index = (index + 1) % count;
}

void GameplayController::MoveMoon() {
    if (!moonTrf || !moonTrf->gameObject()->activeInHierarchy()) return;
    moonPos.x -= speedMoveSun;
    float keep = engine::math::Clamp01(engine::Time::fixedDeltaTime());
    engine::Vec3 p = moonPos + (moonTrf->localPosition() - moonPos) * keep;
    p.z = 0;
    if (p.x < -StreetLayout::MOON_WRAP) {
        p.x = StreetLayout::MOON_WRAP;
        moonPos = p;
    }
    moonTrf->SetLocalPosition(p);
}

void GameplayController::SetDistanceTraveled(float v) {
    roadPos = {-v, 0, 0};
    if (!obTrf) return;
    engine::Vec3 world = obTrf->position();
    obTrf->SetLocalPosition({-v, world.y, world.z});
    engine::SpriteRenderer* first = roads.size() >= 2 ? roads[0].Get() : nullptr;
    engine::SpriteRenderer* second = roads.size() >= 2 ? roads[1].Get() : nullptr;
    if (!first || !second) return;
    engine::Vec3 a = first->transform()->position();
    a.x = -(v + first->size().x);
    first->transform()->SetPosition(a);
    engine::Vec3 b = second->transform()->position();
    b.x = a.x + second->size().x;
    second->transform()->SetPosition(b);
    curRoadIndex = 0;
}

void GameplayController::Update() {
    ResumeOnTap();
}

void GameplayController::ResumeOnTap() {
    if (!hasLose || !isContinue || !engine::Engine::Get().input().GetPointerDown()) return;
    hasLose = false;
    isPlaying = true;
    if (engine::Text* hint = UIController::Instance()->continueTxtIcon.Get()) {
        engine::Tweens::Kill(hint);
        hint->gameObject()->SetActive(false);
    }
    // The tap that resumes is not also a jump or a sit: the cat ignores presses until then.
    engine::Tweens::DelayedCall(
        CONTINUE_TAP_GRACE, [this] { isContinue = false; }, true)
        .SetLink(this);
}

void GameplayController::OnPlayerLose(bool byEnemy) {
    if (hasLose) return;
    loseByEnemy = byEnemy;
    hasLose = true;
    isPlaying = false;
    PlayerController* cat = playerController.Get();
    Enermy* watcher = enermy.Get();
    if (byEnemy) {
        if (watcher) watcher->SetAnimation("found", false);
        if (cat) cat->SetAnimation("cry", true);
        if (PetController* pet = petController.Get()) pet->SetAnimation("cry", true, false, false);
    } else {
        if (cat) {
            if (engine::ParticleSystem* effect = cat->Vfx()) effect->Stop();
            cat->SetAnimation("hit", false);
        }
        if (PetController* pet = petController.Get()) pet->SetAnimation("hit", false, false, false);
        // A continue granted meanwhile (the popup was opened by other means) wants no popup.
        engine::Tweens::DelayedCall(FAIL_POPUP_DELAY, [this] {
            if (hasLose && !isContinue) ShowFailPopup();
        }).SetLink(this);
    }
    SoundController* sound = SoundController::Instance();
    if (cat) {
        if (engine::AudioSource* source = cat->audioSource.Get()) source->Stop();
        cat->ResetVehicleBonusSpeed();
    }
    sound->PlayOneShotClipByName(SoundController::PLAYER_DEAD);
    if (cat) sound->PlayObjectSound(cat->audioSource.Get(), SoundController::BOSS_LOSE, false);
    sound->PauseBGM();
    if (watcher) {
        watcher->SetActiveFovs(false);
        watcher->StopEnemyAttack();
        watcher->PauseAudioSource();
    }
    Vibration::Vibrate(Vibration::HIT_MS);
    DataManager::Instance()->TrackGameEvent(EventType::DetectByEnemy, 1);
    SkylarkController::Instance()->TrackEvent("level_lose", "level", LevelParameter(curLevelData));
}

void GameplayController::OnContinue() {
    if (PlayerController* cat = playerController.Get()) cat->SetAnimation("stand", true, true, true);
    if (PetController* pet = petController.Get()) pet->SetAnimation("stand", true, true, true);
    Enermy* watcher = enermy.Get();
    if (watcher) watcher->SetAnimation("idle", false);
    if (!loseByEnemy) {
        if (obTrf) obTrf->SetPosition(obTrf->position() + backPosContinue);
        roadPos += backPosContinue;
        if (decoTrf) decoTrf->SetPosition(decoTrf->position() + backPosContinue * HOUSES_RATE);
        decoPos += backPosContinue * HOUSES_RATE;
        if (movingBgTrf)
            movingBgTrf->SetPosition(movingBgTrf->position() + backPosContinue * TALL_BUILDINGS_RATE);
        movingBgPos += backPosContinue * TALL_BUILDINGS_RATE;
    }
    if (watcher) watcher->StartEnemyAttack(curLevelData, 0);
    SoundController::Instance()->PlayBgMusicByName(SoundController::GAMEPLAY, true);
    isContinue = true;
    if (engine::Text* hint = UIController::Instance()->continueTxtIcon.Get()) {
        hint->gameObject()->SetActive(true);
        Ultils::FadeVfx(hint);
    }
    if (PlayerController* cat = playerController.Get()) {
        if (engine::ParticleSystem* effect = cat->Vfx()) effect->Play();
    }
}

void GameplayController::OnPlayerFinish() {
    if (GameplayBtnPanel* hints = UIController::Instance()->gameplayBtnPanel.Get()) hints->Hide();
    isPlaying = false;
    hasFinish = true;
    HideHiddenObject();
    DataManager* data = DataManager::Instance();
    data->canShowRatePopup = true;
    SkylarkController::Instance()->TrackEvent("level_win", "level", LevelParameter(curLevelData));
    SoundController::Instance()->PlayBgMusicByName(SoundController::WIN, true);
    PlayerController* cat = playerController.Get();
    if (cat) {
        if (engine::AudioSource* source = cat->audioSource.Get()) source->Stop();
    }
    Enermy* watcher = enermy.Get();
    if (watcher) watcher->SetActiveFovs(false);
    DisableActiveObjects();
    if (watcher) watcher->OnDisableObject();
    auto walkOn = [](engine::Transform* t) {
        return engine::Tweens::MoveX(t, t->position().x + FINISH_WALK, FINISH_WALK_TIME);
    };
    if (playerShadow) walkOn(playerShadow);
    PetController* pet = petController.Get();
    if (pet) walkOn(pet->transform());
    if (cat) {
        walkOn(cat->transform()).OnComplete([this] {
            if (PlayerController* c = playerController.Get()) c->SetAnimation("win", true);
            if (PetController* p = petController.Get()) p->SetAnimation("win", true, false, false);
            StartRoutine(CameraFocusPlayer());
        });
        if (engine::ParticleSystem* effect = cat->Vfx()) effect->Stop();
    }
}

engine::Routine GameplayController::CameraFocusPlayer() {
    engine::Camera* camera = Ultils::MainCam();
    PlayerController* cat = playerController.Get();
    if (!camera || !cat) co_return;
    engine::Tween move = engine::Tweens::Move(camera->transform(),
                                              cat->transform()->position() + FINISH_CAMERA_OFFSET, ZOOM_TIME);
    while (move.IsActive()) {
        camera->orthographicSize -= ZOOM_STEP;
        co_await engine::WaitForSeconds{ZOOM_INTERVAL};
    }
    if (WinPanel* win = UIController::Instance()->winPanel.Get()) win->Show();
}

void GameplayController::ShowFailPopup() {
    UIController* ui = UIController::Instance();
    BasePanel* popup = DataManager::Instance()->gameplayMode == GameplayMode::Endless
                           ? ui->failEndlessPopup.Get()
                           : static_cast<BasePanel*>(ui->failPopup.Get());
    if (popup) popup->Show();
}

engine::Routine GameplayController::StartTut(TutType type) {
    const std::vector<Milestone>& placements = curLevelData.Milestone();
    if (placements.empty()) co_return;
    float first =
        std::min_element(placements.begin(), placements.end(), [](const Milestone& a, const Milestone& b) {
            return a.distance < b.distance;
        })->distance;
    float at = type == TutType::Jump ? first - JUMP_HINT_BEFORE : first + HIDE_HINT_AFTER;
    co_await engine::WaitUntil([this, at] { return DistanceTraveled() >= at; });
    TutPanel* panel = UIController::Instance()->tutPanel.Get();
    if (!panel) co_return;
    panel->Show(type);
    if (type == TutType::Jump) co_return;
    Enermy* watcher = enermy.Get();
    if (!watcher) co_return;
    co_await engine::WaitUntil([watcher] { return watcher->IsScaning(); });
    while (watcher->IsScaning()) {
        PlayerController* cat = playerController.Get();
        co_await engine::WaitUntil([panel, cat] { return !panel->IsShowing() && (!cat || cat->isMoving); });
        if (!watcher->IsScaning()) co_return;
        panel->Show(type);
    }
}

bool GameplayController::IsCompleteNewLevel() const {
    const DataManager* data = DataManager::Instance();
    return curLevelData.map == data->playerData.map && curLevelData.level == data->CurPlayerLevel();
}

void GameplayController::SetPlayerScore() {
    if (DataManager::Instance()->gameplayMode != GameplayMode::Endless) return;
    SetEndlessScore(endlessScore + 1);
}

}  // namespace game
