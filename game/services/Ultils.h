#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/Random.h"

namespace engine {
class Button;
class Camera;
class Text;
class Texture;
class Transform;
struct RectInt;
struct Sprite;
}  // namespace engine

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

    /// The scene's main camera, looked up again whenever the one it holds is gone.
    static engine::Camera* MainCam();
    /// A sprite showing `rect` (texture pixels) of `texture`, pivot at its bottom-left.
    static std::shared_ptr<const engine::Sprite> GetSprite(std::shared_ptr<engine::Texture> texture,
                                                           const engine::RectInt& rect);
    /// Blinks a label for ever: opaque white to clear and back, 1 s each way. Nothing
    /// without a label.
    static void FadeVfx(engine::Text* image);
    /// A ready button pulses (to 0.9 and back, 1 s each way, for ever); an unusable one
    /// stands still at full size.
    static void ReadyBtn(engine::Button* btn);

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
