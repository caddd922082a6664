/*
 * Fills the street while the cat runs, as routines that sleep between milestones. Both modes build
 * a PlacementRules, hand it to a MilestonePlacer that spawns objects ahead of the cat, then wait
 * until the street's length has been run. A normal level does this once and finishes; endless mode
 * loops, drawing a new street each time and shifting its distances by endlessLvStart. Marker
 * milestones bring up the interface's overlay instead of an object.
 */
#include "game/play/GameplayController.h"

#include <algorithm>
#include <span>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/routine/Waits.h"
#include "game/data/DataManager.h"
#include "game/foundation/SmartPool.h"
#include "game/play/Enermy.h"
#include "game/play/MilestonePlacer.h"
#include "game/play/objects/AutoActivationObject.h"
#include "game/play/objects/HiddenObject.h"
#include "game/play/objects/Object.h"
#include "game/play/objects/PortalObject.h"
#include "game/play/objects/SpecialObject.h"
#include "game/ui/UIController.h"

// Placement: the level's objects, the endless streets, the special item and the hint overlay.

namespace game {
namespace {

/// Endless mode: objects appear a little earlier, and a pause separates two streets.
constexpr float ENDLESS_SPAWN_LEAD = 8.0f;
constexpr float ENDLESS_PAUSE = 1.0f;
// Endless streets use this id where normal levels use HINT_NEAR_ID; both show the overlay for
// HIDDEN_SHOW_DISTANCE.
constexpr std::int32_t ENDLESS_HINT_NEAR_ID = 403;

}  // namespace

// The level is taken by value on purpose: the lambdas below hold references to it across
// suspensions, and the copy lives as long as the routine does.
engine::Routine GameplayController::GenerateObstacle(Level level) {
    if (Enermy* watcher = enermy.Get()) watcher->StartEnemyAttack(level, 0);
    PlaceSpecialItem(level);
    PlacementRules rules;
    rules.lead = SPAWN_LEAD;
    rules.skipPassed = true;
    rules.markers = {HINT_NEAR_ID, HINT_TO_END_ID};
    rules.onMarker = [this, &level](const Milestone& m, float at) {
        // The second marker's overlay lasts to the finish: on a level of 100 units, with the cat
        // at 60, it shows for 40 more.
        ShowHiddenObject(m.id, at, m.id == HINT_NEAR_ID ? HIDDEN_SHOW_DISTANCE : level.totalDistance - DistanceTraveled());
    };
    rules.filter = [&level](const Milestone& m, const engine::GameObject&) {
        // A gift box is left out once this level's gift has been collected; other milestones pass.
        return m.id != GIFT_BOX_ID || !DataManager::Instance()->HasLevelCollectedGift(level);
    };
    rules.onPlaced = [this](Object& placed, const Milestone&, std::span<const Milestone> rest) {
        if (auto* trap = placed.gameObject()->GetComponent<AutoActivationObject>()) StartRoutine(trap->OnActive());
        if (auto* portal = placed.gameObject()->GetComponent<PortalObject>(); portal && portal->inPortal)
            NotePortal(rest, *portal, 0);
    };
    // The rules are moved into the placer, so they must all be set before this line.
    MilestonePlacer placer(
        level.Milestone(), std::move(rules), [this] { return DistanceTraveled(); },
        [this](const engine::GameObject& tmpl, const Milestone&, float at) {
            return street.Spawn(tmpl, at);
        });
    while (placer.Next()) co_await placer.Wait();
    if (const engine::GameObject* finish = DataManager::Instance()->GetObject(FINISH_ID);
        finish && street.obTrf) {
        // Not from the pool: the finish of a level is never handed to another.
        engine::GameObject* line = engine::Instantiate(*finish, street.obTrf->gameObject());
        if (Object* object = line->GetComponent<Object>()) object->InitData(level.totalDistance);
    }
    // The finish is decided by distance, not by touching the line, so the level also ends when no
    // finish object could be placed.
    co_await engine::WaitUntil([this, &level] { return DistanceTraveled() >= level.totalDistance; });
    OnPlayerFinish();
}

// A region takes part once its level is above 1. With all three still at 1 the routine ends
// without placing anything.
engine::Routine GameplayController::GenerateObjectEndlessMode(bool goOnWithStreet) {
    const PlayerData& record = DataManager::Instance()->Record();
    std::vector<MapRegion> regions;
    if (record.usaLevel > 1) regions.push_back(MapRegion::USA);
    if (record.franceLevel > 1) regions.push_back(MapRegion::FRANCE);
    if (record.japanLevel > 1) regions.push_back(MapRegion::JAPAN);
    if (regions.empty()) co_return;
    for (bool drawNext = !goOnWithStreet;; drawNext = true) {
        // A continue granted in the pause between two streets lays out the next one as if
        // the cat had never been caught.
        co_await engine::WaitUntil([this] { return !hasLose(); });
        // On the way back from a portal the first pass skips this, so curEndlessLv and
        // endlessLvStart still describe the street that was left, and its remaining objects land
        // where they belong.
        if (drawNext) {
            // Taken before the draw, which logs it, and before `offset` is copied from it. The cat
            // has run on during the pause, so a street starts beyond the end of the last one.
            endlessLvStart = DistanceTraveled();
            if (!DrawEndlessLevel(regions)) co_return;
        }
        if (Enermy* watcher = enermy.Get()) watcher->StartEnemyAttack(curEndlessLv, endlessLvStart);
        const float offset = endlessLvStart;
        PlacementRules rules;
        rules.offset = offset;
        rules.lead = ENDLESS_SPAWN_LEAD;
        // Back from a bonus street, what lies behind the exit stays behind.
        rules.skipPassed = !drawNext;
        rules.markers = {ENDLESS_HINT_NEAR_ID, HINT_TO_END_ID};
        rules.onMarker = [this, offset](const Milestone& m, float at) {
            // Distance run on this street is the total less its start. On an 80-unit street begun
            // at 120, a cat at 150 has run 30, so the overlay lasts 50.
            const float show = m.id == ENDLESS_HINT_NEAR_ID
                                   ? HIDDEN_SHOW_DISTANCE
                                   : curEndlessLv.totalDistance - (DistanceTraveled() - offset);
            ShowHiddenObject(m.id, at, show);
        };
        // Gift boxes are never placed.
        rules.filter = [](const Milestone& m, const engine::GameObject& tmpl) {
            // The id alone does not drop a milestone: a template of the obstacle type, or one
            // without an Object, still passes.
            const Object* kind = tmpl.GetComponent<Object>();
            return m.id != GIFT_BOX_ID || !kind || kind->type == ObjType::obstacle;
        };
        rules.onPlaced = [this, offset](Object& placed, const Milestone&, std::span<const Milestone> rest) {
            if (auto* portal = placed.gameObject()->GetComponent<PortalObject>(); portal && portal->inPortal)
                NotePortal(rest, *portal, offset);
        };
        MilestonePlacer placer(
            curEndlessLv.Milestone(), std::move(rules), [this] { return DistanceTraveled(); },
            [this](const engine::GameObject& tmpl, const Milestone&, float at) {
                Object* spawned = street.Spawn(tmpl, at);
                const Object* kind = tmpl.GetComponent<Object>();
                // Only obstacles set their traps.
                if (spawned && kind && kind->type == ObjType::obstacle) {
                    if (auto* trap = spawned->gameObject()->GetComponent<AutoActivationObject>())
                        StartRoutine(trap->OnActive());
                }
                return spawned;
            });
        while (placer.Next()) co_await placer.Wait();
        // A street of 80 units begun at 120 ends when the total distance reaches 200.
        const float end = curEndlessLv.totalDistance + offset;
        co_await engine::WaitUntil([this, end] { return DistanceTraveled() >= end; });
        // A scan or sweep begun on this street ends with it.
        if (Enermy* watcher = enermy.Get()) watcher->EndStreetScans();
        SetPlayerScore();
        street.DisableActiveObjects();
        co_await engine::WaitForSeconds{ENDLESS_PAUSE};
    }
}

// Draws in two stages, so each region is equally likely however many levels it offers. `regions`
// must not be empty, since the draw indexes straight into it.
bool GameplayController::DrawEndlessLevel(const std::vector<MapRegion>& regions) {
    DataManager* data = DataManager::Instance();
    engine::Random& random = engine::Engine::Get().random();
    const MapRegion region = regions[static_cast<size_t>(random.Range(0, static_cast<int>(regions.size())))];
    std::vector<std::int32_t> reached;
    if (const LevelTable* table = data->RegionLevels(region)) {
        for (const Level& lv : *table) {
            // The player's current level is included: at level 4, levels 1 to 4 of the table can
            // be drawn.
            if (lv.level >= 1 && lv.level <= data->GetCurLevel(region)) reached.push_back(lv.level);
        }
    }
    if (reached.empty()) return false;
    // Looked up, not chosen: the region of normal play stays the player's.
    curEndlessLv = *data->FindLevel(reached[static_cast<size_t>(random.Range(0, static_cast<int>(reached.size())))],
                                    region);
    char line[64];
    std::snprintf(line, sizeof line, "endless street %d_%d from %.1f", static_cast<int>(region), curEndlessLv.level,
                  endlessLvStart);
    engine::Log::Info(line);
    return true;
}

void GameplayController::PlaceSpecialItem(const Level& level) {
    engine::Random& random = engine::Engine::Get().random();
    // 34 of the 99 possible draws pass, about 34 percent.
    if (random.Range(0, SPECIAL_DRAW_OUT_OF) >= SPECIAL_DRAW_BELOW) return;
    std::vector<const engine::GameObject*> candidates;
    for (const auto& [id, tmpl] : DataManager::Instance()->objects) {
        const SpecialObject* special = tmpl->GetComponent<SpecialObject>();
        if (special && special->type == ObjType::special && special->regionItem == level.map)
            candidates.push_back(tmpl);
    }
    if (candidates.empty()) return;
    const engine::GameObject* chosen = candidates[random.Range(0, static_cast<int>(candidates.size()))];
    // Spawned as soon as the run starts, not SPAWN_LEAD ahead of the cat as milestones are. On a
    // level of 100 units it lies somewhere between 7 and 100.
    street.Spawn(*chosen, random.Range(SPECIAL_FROM, level.totalDistance));
}

void GameplayController::ShowHiddenObject(std::int32_t markerId, float at, float show) {
    HiddenObject* overlay = UIController::Instance()->hiddenObject.Get();
    if (!overlay) return;
    // The one overlay serves every marker, so its data is replaced before it is started.
    overlay->SetData(at, markerId, show);
    overlay->OnAction();
}

// Called at the finish, so an overlay meant to last to the end does not stay over the win.
void GameplayController::HideHiddenObject() {
    if (HiddenObject* overlay = UIController::Instance()->hiddenObject.Get()) overlay->OnDisableObject();
}

}  // namespace game
