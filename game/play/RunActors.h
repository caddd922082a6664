#pragma once

#include <cstdint>

namespace game {

/// The actors of a level run, as flags that combine: `RunActors::Cat | RunActors::Watcher`.
enum class RunActors : std::uint8_t { None = 0, Cat = 1, Pet = 2, Watcher = 4, All = 7 };

constexpr RunActors operator|(RunActors a, RunActors b) {
    return static_cast<RunActors>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}

/// `all` less `some`.
constexpr RunActors Except(RunActors all, RunActors some) {
    return static_cast<RunActors>(static_cast<std::uint8_t>(all) & ~static_cast<std::uint8_t>(some));
}

constexpr bool Has(RunActors set, RunActors one) {
    return (static_cast<std::uint8_t>(set) & static_cast<std::uint8_t>(one)) != 0;
}

/// Who falls silent while a run is frozen: the cat alone, or the watcher and the music too.
enum class Silence : std::uint8_t { Cat, All };

}  // namespace game
