#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/routine/Waits.h"
#include "engine/serial/TemplateLibrary.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/data/DataManager.h"
#include "game/feedback/SoundController.h"
#include "game/feedback/Vibration.h"
#include "game/foundation/SmartPool.h"
#include "game/ui/UIController.h"
#include "game/ui/panels/TopbarPanel.h"

namespace game {
namespace {

/// Seconds of the burst that scatters each flying coin before it heads for the counter.
constexpr float COIN_BURST_TIME = 0.5f;
/// The burst's reach each way, canvas world units (screen pixels), upper bound excluded.
constexpr int COIN_BURST_REACH = 50;
/// Each coin's flight time is the asked duration give or take this, seconds.
constexpr float COIN_FLIGHT_SPREAD = 0.5f;
constexpr int64_t COIN_VIBRATE_MS = 50;

void Write(const engine::Ref<engine::Text>& label, std::int64_t value) {
    if (engine::Text* text = label.Get()) text->text = std::to_string(value);
}

engine::Routine CountGold(engine::Ref<engine::Text> txtGold, std::int32_t before, std::int32_t target,
                          std::function<void()> callback) {
    float current = static_cast<float>(before);
    const bool increase = before < target;
    // A step fixed from the first frame makes any amount take about half a second.
    const float step = engine::Time::deltaTime() * std::abs(static_cast<float>(target) - before) * 2;
    // With game time frozen the step is 0 and the count would never end: it jumps to the end.
    while (step > 0 && (increase ? current < target : current > target)) {
        current += increase ? step : -step;
        Write(txtGold, static_cast<std::int64_t>(current));
        co_await engine::NextFrame{};
    }
    Write(txtGold, target);
    if (callback) callback();
}

}  // namespace

void UIController::PlayChangeGoldEffect(engine::Text* txtGold, std::function<void()> callback) {
    DataManager* data = DataManager::Instance();
    StartRoutine(CountGold(txtGold, data->GoldBefore, data->Gold(), std::move(callback)));
}

void UIController::SpawnGold(engine::Transform* startPos, engine::Transform* des, float duration,
                             std::int32_t count, std::function<void()> callback) {
    std::string error;
    const engine::GameObject* coinTemplate = engine::Engine::Get().templates().Load(goldPrefab, &error);
    if (!coinTemplate) engine::Log::Error(error);
    engine::Random& random = engine::Engine::Get().random();
    engine::Ref<engine::GameObject> destination = des ? des->gameObject() : nullptr;
    for (std::int32_t i = 0; coinTemplate && startPos && i < count; ++i) {
        engine::Vec3 p = startPos->position();
        int dx = random.Range(-COIN_BURST_REACH, COIN_BURST_REACH);
        int dy = random.Range(-COIN_BURST_REACH, COIN_BURST_REACH);
        engine::GameObject* coin = SmartPool::Instance()->Spawn(coinTemplate, gameObject()->parent());
        coin->SetAsLastSibling();
        float flight = random.Range(duration - COIN_FLIGHT_SPREAD, duration + COIN_FLIGHT_SPREAD);
        coin->name = std::to_string(i);
        coin->transform()->SetPosition({p.x, p.y, 0});
        // Coin tweens belong to the coin and end with it; the landing is looked up again.
        engine::Tweens::Move(coin->transform(), engine::Vec3{p.x + dx, p.y + dy, 0}, COIN_BURST_TIME)
            .OnComplete([coin, flight, destination, callback] {
                engine::Transform* landing = destination ? destination->transform() : coin->transform();
                engine::Vec3 end = landing->position();
                engine::Tweens::Move(coin->transform(), end, flight).OnComplete([coin, callback] {
                    if (coin->name == "0" && callback) callback();
                    Vibration::Vibrate(COIN_VIBRATE_MS);
                    SmartPool::Instance()->Despawn(coin);
                });
            });
    }
    SoundController::Instance()->PlayOneShotClipByName(SoundController::CLAIM_COIN);
}

void UIController::ClaimGold(std::int32_t amount, engine::Transform* from, std::function<void()> then) {
    TopbarPanel* topbar = topbarPanel.Get();
    ClaimGold(amount, from, topbar ? topbar->goldTxt.Get() : nullptr, topbar ? topbar->goldPos : nullptr,
              std::move(then));
}

void UIController::ClaimGold(std::int32_t amount, engine::Transform* from, engine::Text* counter,
                             engine::Transform* destination, std::function<void()> then, std::int32_t coins) {
    DataManager* data = DataManager::Instance();
    data->AddGold(amount);
    const std::int32_t before = data->GoldBefore;
    const std::int32_t after = data->Gold();
    engine::Ref<engine::Text> goldTxt = counter;
    // The counter shows the gold the coins have not brought yet.
    Write(goldTxt, before);
    engine::Ref<UIController> self(this);
    SpawnGold(from ? from : transform(), destination, CLAIM_FLIGHT_TIME, coins,
              [self, goldTxt, before, after, then = std::move(then)] {
                  if (UIController* ui = self.Get()) ui->StartRoutine(CountGold(goldTxt, before, after, then));
              });
}

}  // namespace game
