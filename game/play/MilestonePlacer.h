#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/routine/Waits.h"
#include "game/data/Level.h"

namespace engine {
class GameObject;
}

namespace game {

class Object;

/// How a run places the milestones of one street.
struct PlacementRules {
    /// Added to every milestone's distance: an endless street starts where the last one ended.
    float offset = 0;
    /// How far ahead of the cat an object appears, world units (off-screen right).
    float lead = 7;
    /// Leave out what the cat has passed: milestones behind it when placing starts, and an
    /// object whose turn comes once the cat is past it.
    bool skipPassed = false;
    /// Ids that are markers, not objects: the placer waits until the cat reaches one, then
    /// calls `onMarker` with it and its distance.
    std::vector<std::int32_t> markers;
    std::function<void(const Milestone&, float at)> onMarker;
    /// Says whether the object of a milestone is placed, given its template; all are when unset.
    std::function<bool(const Milestone&, const engine::GameObject& tmpl)> filter;
    /// Called with each object placed, its milestone and the milestones from that one on.
    std::function<void(Object& placed, const Milestone&, std::span<const Milestone> rest)> onPlaced;
};

/// Places a street's milestones just before the cat reaches them, in distance order (equal
/// distances in list order). Objects come from the level-object templates
/// (`DataManager::GetObject`; a missing one is logged there and skipped). The waiting is
/// the run's own routine, so any run controller uses it the same way:
///
///     MilestonePlacer placer(level.Milestone(), rules, [this] { return DistanceTraveled(); },
///                            [this](const engine::GameObject& t, const Milestone&, float at) {
///                                return SpawnLevelObject(t, at);
///                            });
///     while (placer.Next()) co_await placer.Wait();
class MilestonePlacer {
public:
    /// How far the cat has run, world units.
    using Distance = std::function<float()>;
    /// Puts a copy of `tmpl` on the street at distance `at` (`m`'s distance plus the offset);
    /// its Object, or nullptr when none was placed.
    using Spawn = std::function<Object*(const engine::GameObject& tmpl, const Milestone& m, float at)>;

    MilestonePlacer(const std::vector<Milestone>& milestones, PlacementRules rules, Distance distance, Spawn spawn);

    /// Does what the last wait was for, then finds the next milestone to wait for. False when
    /// the street is placed.
    bool Next();
    /// Lasts until the cat is where the next milestone is due.
    auto Wait() {
        return engine::WaitUntil([this] { return distance_() >= due_; });
    }

private:
    bool IsMarker(std::int32_t id) const;
    /// What the last wait was for: the marker's call, or the object's placing.
    void Act();

    std::vector<Milestone> order_;
    PlacementRules rules_;
    Distance distance_;
    Spawn spawn_;
    /// The next milestone to look at (index into `order_`).
    std::size_t next_ = 0;
    /// The milestone waited for, when `hasWaiting_`: its index, template (nullptr for a
    /// marker) and distance, and the distance the wait lasts until.
    bool hasWaiting_ = false;
    std::size_t waiting_ = 0;
    const engine::GameObject* tmpl_ = nullptr;
    float at_ = 0;
    float due_ = 0;
};

}  // namespace game
