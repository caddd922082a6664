/*
 * Keeps callbacks under increasing handles and calls them on `Raise`. A removed handle is not
 * issued again, so a stale one cannot remove a later callback.
 */
#include "game/data/OnGoldChange.h"

#include <algorithm>

namespace game {

OnGoldChange::Handle OnGoldChange::Add(std::function<void()> callback) {
    callbacks.emplace_back(nextHandle, std::move(callback));
    return nextHandle++;
}

void OnGoldChange::Remove(Handle handle) {
    std::erase_if(callbacks, [&](const auto& entry) { return entry.first == handle; });
}

void OnGoldChange::Raise() {
    // A snapshot, because callbacks may change the list while they run.
    const auto snapshot = callbacks;
    for (const auto& [handle, callback] : snapshot) {
        // Looks in the live list, not the snapshot, to skip callbacks removed meanwhile.
        if (Has(handle)) callback();
    }
}

bool OnGoldChange::Has(Handle handle) const {
    return std::any_of(callbacks.begin(), callbacks.end(), [&](const auto& entry) { return entry.first == handle; });
}

}  // namespace game
