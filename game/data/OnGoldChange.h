#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace game {

/// The notification raised after every change of gold: callbacks without arguments, called
/// in the order they were added. A callback may add or remove callbacks while it runs; one
/// removed during a raise is not called after its removal, one added is first called on
/// the next raise.
class OnGoldChange {
public:
    using Handle = std::uint64_t;

    /// Adds `callback`; keep the handle to remove it (screens subscribe while open).
    Handle Add(std::function<void()> callback);
    /// Removes the callback of `handle`; unknown handles are ignored.
    void Remove(Handle handle);
    void Raise();

private:
    bool Has(Handle handle) const;

    std::vector<std::pair<Handle, std::function<void()>>> callbacks;
    Handle nextHandle = 1;
};

}  // namespace game
