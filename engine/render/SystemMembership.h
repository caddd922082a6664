#pragma once

#include <cstdint>

namespace engine {

/// Where a component stands in a system it joined: the system, and the order in which it
/// joined (ties in drawing order go to the earlier). A copy of the component (Instantiate)
/// has joined nothing, so copying yields an empty membership and components can keep
/// their defaulted copy constructors.
template <class System>
struct SystemMembership {
    System* system = nullptr;
    uint64_t order = 0;

    SystemMembership() = default;
    SystemMembership(const SystemMembership&) {}
    SystemMembership& operator=(const SystemMembership&) = delete;
};

}  // namespace engine
