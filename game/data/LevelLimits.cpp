/*
 * Checks one level against `LevelLimits` and words the first breach as a single line.
 * `CheckLevelLimits` tests the total distance, then the placements, then the scans, and stops at
 * the first problem. The helpers return "" for no problem, and the level number is put in front
 * only at the end.
 */
#include "game/data/LevelLimits.h"

#include <map>
#include <sstream>

namespace game {
namespace {

// Stream formatting keeps the text short: 10000 prints as "10000", where `std::to_string` would
// give "10000.000000".
std::string Number(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

std::string CheckPlacements(Level& level) {
    // The raw strings are counted before `Milestone()` parses them, so an oversized list is
    // refused without that work.
    if (level.object.size() > LevelLimits::MAX_PLACEMENTS)
        return std::to_string(level.object.size()) + " placements, more than " +
               std::to_string(LevelLimits::MAX_PLACEMENTS);
    std::map<float, std::size_t> atSpot;
    for (const game::Milestone& placed : level.Milestone()) {
        if (placed.distance < 0 || placed.distance > LevelLimits::MAX_TOTAL_DISTANCE)
            return "a placement at " + Number(placed.distance) + ", out of range [0, " +
                   Number(LevelLimits::MAX_TOTAL_DISTANCE) + "]";
        // A new key starts at 0, so the eighth placement at one distance passes and the ninth is
        // refused.
        if (++atSpot[placed.distance] > LevelLimits::MAX_AT_ONE_SPOT)
            return "more than " + std::to_string(LevelLimits::MAX_AT_ONE_SPOT) + " placements at " +
                   Number(placed.distance);
    }
    return "";
}

std::string CheckScans(Level& level) {
    if (level.enermyDataString.size() > LevelLimits::MAX_SCANS)
        return std::to_string(level.enermyDataString.size()) + " scans, more than " +
               std::to_string(LevelLimits::MAX_SCANS);
    for (const std::vector<float>& scan : level.EnermyData()) {
        if (scan.size() > LevelLimits::MAX_SCAN_NUMBERS)
            return "a scan of " + std::to_string(scan.size()) + " numbers, more than " +
                   std::to_string(LevelLimits::MAX_SCAN_NUMBERS);
        if (scan[0] < 0 || scan[0] > LevelLimits::MAX_TOTAL_DISTANCE)
            return "a scan at " + Number(scan[0]) + ", out of range [0, " +
                   Number(LevelLimits::MAX_TOTAL_DISTANCE) + "]";
        // Starts at 1 because the first number is a distance, held to the street's bound above.
        for (std::size_t i = 1; i < scan.size(); ++i) {
            if (scan[i] < -LevelLimits::MAX_SCAN_VALUE || scan[i] > LevelLimits::MAX_SCAN_VALUE)
                return "a scan number " + Number(scan[i]) + " out of range [-" +
                       Number(LevelLimits::MAX_SCAN_VALUE) + ", " + Number(LevelLimits::MAX_SCAN_VALUE) + "]";
        }
    }
    return "";
}

}  // namespace

std::string CheckLevelLimits(Level& level) {
    std::string problem;
    // Written as a negated range so that NaN, which fails both comparisons, is refused too.
    if (!(level.totalDistance >= 0 && level.totalDistance <= LevelLimits::MAX_TOTAL_DISTANCE)) {
        problem = "totalDistance " + Number(level.totalDistance) + " is out of range [0, " +
                  Number(LevelLimits::MAX_TOTAL_DISTANCE) + "]";
    }
    if (problem.empty()) problem = CheckPlacements(level);
    if (problem.empty()) problem = CheckScans(level);
    return problem.empty() ? "" : "level " + std::to_string(level.level) + ": " + problem;
}

}  // namespace game
