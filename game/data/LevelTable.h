#pragma once

#include "game/data/Level.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

namespace game {

/// The levels of one region: kept in file order (the level select lists them so) and found
/// by number. Pointers returned by `Find` stay valid until the table is changed.
class LevelTable {
public:
    /// Appends `level`; false, and nothing added, when its number is already taken.
    bool Add(Level level);

    /// The level numbered `number`, or nullptr.
    Level* Find(std::int32_t number);
    const Level* Find(std::int32_t number) const;

    /// The level with the highest number, or nullptr for an empty table.
    Level* Highest();

    std::size_t Count() const { return levels.size(); }
    auto begin() { return levels.begin(); }
    auto end() { return levels.end(); }
    auto begin() const { return levels.begin(); }
    auto end() const { return levels.end(); }

private:
    std::vector<Level> levels;
    std::map<std::int32_t, std::size_t> indexByNumber;
};

}  // namespace game
