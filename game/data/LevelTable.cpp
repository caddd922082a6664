/*
 * Stores levels in a vector and maps their numbers to positions in it. Positions, unlike pointers,
 * survive the vector's reallocation.
 */
#include "game/data/LevelTable.h"

#include <utility>

namespace game {

bool LevelTable::Add(Level level) {
    // The size before the append is the new level's index, so this must precede `push_back`.
    if (!indexByNumber.emplace(level.level, levels.size()).second) return false;
    levels.push_back(std::move(level));
    return true;
}

Level* LevelTable::Find(std::int32_t number) {
    const auto found = indexByNumber.find(number);
    return found == indexByNumber.end() ? nullptr : &levels[found->second];
}

const Level* LevelTable::Find(std::int32_t number) const { return const_cast<LevelTable*>(this)->Find(number); }

Level* LevelTable::Highest() { return indexByNumber.empty() ? nullptr : &levels[indexByNumber.rbegin()->second]; }

}  // namespace game
