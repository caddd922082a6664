#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/Random.h"

namespace engine {
class Transform;
}

namespace game {

/// Small helpers shared by the screens and the run: pop effects, time text, a coin toss,
/// a shuffle and the store link.
class Ultils {
public:
    /// `value` in decimal, with a leading zero up to 9: 7 → "07", 12 → "12".
    static std::string FormatNumberTime(int32_t value);

    /// Pops `target` in from nothing: up to 1.2 in 0.2 s, back to 1 in 0.1 s, on real
    /// time (it plays during a freeze), then `callBack`. Restarts a pop in progress.
    static void ScaleShowFx(engine::Transform* target, std::function<void()> callBack = {});
    /// Pops `btn` out: up to 1.2 in 0.2 s, down to 0 in 0.2 s, on real time; then
    /// `callBack`, then the object is deactivated.
    static void ScaleHideFx(engine::Transform* btn, std::function<void()> callBack = {});

    /// Shuffles in place (Fisher–Yates from the end) with the game's random source.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        engine::Random& random = engine::Engine::Get().random();
        for (size_t n = list.size(); n > 1;) {
            size_t k = static_cast<size_t>(random.Range(0, static_cast<int>(n)));
            --n;
            using std::swap;
            swap(list[k], list[n]);
        }
    }

    /// A coin toss.
    static bool Random();
    /// The game's page on the phone's store.
    static std::string GetUrlGameOnStore();
};

}  // namespace game
