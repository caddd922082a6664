/*
 * Passes level fields to a visitor and turns the level's strings into records on demand, through
 * `ParsePlacement` and `ParseScan`.
 */
#include "game/data/Level.h"

#include "game/data/LevelStrings.h"

namespace game {

void BaseLevel::VisitFields(engine::FieldVisitor& v) {
    v.Field("level", level);
    v.Field("map", map);
}

void Milestone::VisitFields(engine::FieldVisitor& v) {
    v.Field("id", id);
    v.Field("distance", distance);
}

void Level::VisitFields(engine::FieldVisitor& v) {
    BaseLevel::VisitFields(v);
    v.Field("object", object);
    v.Field("milestone", milestone);
    v.Field("totalDistance", totalDistance);
    v.Field("enermyDataString", enermyDataString);
    v.Field("enermyData", enermyData);
}

const std::vector<Milestone>& Level::Milestone() {
    // Emptiness is the only sign that parsing is still due, so records already present win and
    // `object` is then ignored.
    if (milestone.empty()) {
        for (const std::string& placement : object) {
            if (auto parsed = ParsePlacement(placement)) milestone.push_back(*parsed);
        }
    }
    return milestone;
}

const std::vector<std::vector<float>>& Level::EnermyData() {
    if (enermyData.empty()) {
        for (const std::string& scan : enermyDataString) {
            std::vector<float> numbers = ParseScan(scan);
            // Scans without a readable number are dropped, so indices here can differ from those
            // in `enermyDataString`.
            if (!numbers.empty()) enermyData.push_back(std::move(numbers));
        }
    }
    return enermyData;
}

}  // namespace game
