/*
 * Copies the stretches between matches into a new string in one left-to-right pass, so text joined
 * by a deletion is not searched again.
 */
#include "game/data/ResourceKey.h"

namespace game {

std::string ResourceKey(std::string_view name, std::string_view removed) {
    // An empty match is found at 0 and removes nothing, so the loop below would not end.
    if (removed.empty()) return std::string(name);
    std::string key;
    key.reserve(name.size());
    while (true) {
        const auto at = name.find(removed);
        key += name.substr(0, at);
        if (at == std::string_view::npos) return key;
        name.remove_prefix(at + removed.size());
    }
}

}  // namespace game
