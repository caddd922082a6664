/*
 * Sorts a street's milestones by distance and hands them out one at a time through a Next() and
 * Wait() loop. Next() first carries out what the finished wait was for, then searches for the next
 * milestone that counts and stores its index, template and due distance. Wait() reads that due
 * distance, and the following Next() places the object or calls the marker.
 */
#include "game/play/MilestonePlacer.h"

#include <algorithm>

#include "game/data/DataManager.h"

namespace game {

MilestonePlacer::MilestonePlacer(const std::vector<Milestone>& milestones, PlacementRules rules, Distance distance,
                                 Spawn spawn)
    : rules_(std::move(rules)), distance_(std::move(distance)), spawn_(std::move(spawn)) {
    const float start = distance_();
    for (const Milestone& m : milestones) {
        // With offset 100 and the cat at 121, a milestone at 20 counts as 120 and is left out.
        if (!rules_.skipPassed || m.distance + rules_.offset >= start) order_.push_back(m);
    }
    std::stable_sort(order_.begin(), order_.end(),
                     [](const Milestone& a, const Milestone& b) { return a.distance < b.distance; });
}

bool MilestonePlacer::Next() {
    if (hasWaiting_) Act();
    hasWaiting_ = false;
    while (next_ < order_.size()) {
        const std::size_t index = next_++;
        const Milestone& m = order_[index];
        const float at = m.distance + rules_.offset;
        const engine::GameObject* tmpl = nullptr;
        if (IsMarker(m.id)) {
            due_ = at;
        } else {
            tmpl = DataManager::Instance()->GetObject(m.id);
            if (!tmpl || (rules_.filter && !rules_.filter(m, *tmpl))) continue;
            if (rules_.skipPassed && at < distance_()) continue;
            // An object at 50 with lead 7 is due at 43; a marker has no lead.
            due_ = at - rules_.lead;
        }
        waiting_ = index;
        tmpl_ = tmpl;
        at_ = at;
        hasWaiting_ = true;
        return true;
    }
    return false;
}

void MilestonePlacer::Act() {
    const Milestone& m = order_[waiting_];
    if (!tmpl_) {
        if (rules_.onMarker) rules_.onMarker(m, at_);
        return;
    }
    Object* placed = spawn_(*tmpl_, m, at_);
    // The span starts at the placed milestone itself, not at the one after it.
    if (placed && rules_.onPlaced) rules_.onPlaced(*placed, m, std::span<const Milestone>(order_).subspan(waiting_));
}

bool MilestonePlacer::IsMarker(std::int32_t id) const {
    return std::find(rules_.markers.begin(), rules_.markers.end(), id) != rules_.markers.end();
}

}  // namespace game
