#include "game/ui/UIController.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#include "engine/core/BindChild.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/routine/Waits.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/serial/TemplateLibrary.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/DataManager.h"
#include "game/foundation/Scenes.h"
#include "game/foundation/SmartPool.h"
#include "game/play/SoundController.h"
#include "game/play/Vibration.h"
#include "game/play/objects/HiddenObject.h"
#include "game/ui/panels/EndlessModePanel.h"
#include "game/ui/panels/FailEndlessPopup.h"
#include "game/ui/panels/FailPopup.h"
#include "game/ui/panels/GameplayBtnPanel.h"
#include "game/ui/panels/HomeScreenPanel.h"
#include "game/ui/panels/QuitPopup.h"
#include "game/ui/panels/TopbarPanel.h"
#include "game/ui/panels/TutPanel.h"
#include "game/ui/panels/WinPanel.h"

namespace game {
namespace {

/// Seconds of the burst that scatters each flying coin before it heads for the counter.
constexpr float COIN_BURST_TIME = 0.5f;
/// The burst's reach each way, canvas world units (screen pixels), upper bound excluded.
constexpr int COIN_BURST_REACH = 50;
/// Each coin's flight time is the asked duration give or take this, seconds.
constexpr float COIN_FLIGHT_SPREAD = 0.5f;
constexpr int64_t COIN_VIBRATE_MS = 50;

engine::Routine CountGold(engine::Ref<engine::Text> txtGold, std::function<void()> callback) {
    DataManager* data = DataManager::Instance();
    const std::int32_t target = data->Gold();
    const std::int32_t before = data->GoldBefore;
    float current = static_cast<float>(before);
    const bool increase = before < target;
    // A step fixed from the first frame makes any amount take about half a second.
    const float step = engine::Time::deltaTime() * std::abs(static_cast<float>(target) - before) * 2;
    // With game time frozen the step is 0 and the count would never end: it jumps to the end.
    while (step > 0 && (increase ? current < target : current > target)) {
        current += increase ? step : -step;
        if (engine::Text* label = txtGold.Get()) label->text = std::to_string(static_cast<std::int64_t>(current));
        co_await engine::NextFrame{};
    }
    if (engine::Text* label = txtGold.Get()) label->text = std::to_string(target);
    if (callback) callback();
}

}  // namespace

void UIController::VisitFields(engine::FieldVisitor& v) {
    v.Field("dontDestroyOnLoad", dontDestroyOnLoad);
    v.Field("goldPrefab", goldPrefab);
}

void UIController::Awake() {
    Singleton::Awake();
    // The hub sits on a child of the canvas; its panels are its siblings.
    const engine::GameObject& root = gameObject()->parent() ? *gameObject()->parent() : *gameObject();
    engine::BindChild(root, "screenRect", screenRect);
    engine::BindChild(root, "topbarPanel", topbarPanel);
    engine::BindChild(root, "homeScreenPanel", homeScreenPanel);
    engine::BindChild(root, "winPanel", winPanel);
    engine::BindChild(root, "tutPanel", tutPanel);
    engine::BindChild(root, "gameplayBtnPanel", gameplayBtnPanel);
    engine::BindChild(root, "failPopup", failPopup);
    engine::BindChild(root, "quitPopup", quitPopup);
    engine::BindChild(root, "changeScenceVfx", changeScenceVfx);
    engine::BindChild(root, "continueTxtIcon", continueTxtIcon);
    engine::BindChild(root, "startIcon", startIcon);
    engine::BindChild(root, "hiddenObject", hiddenObject);
    engine::BindChild(root, "endlessModePanel", endlessModePanel);
    engine::BindChild(root, "failEndlessPopup", failEndlessPopup);
    // The home tabs come with their screen; until then the canvas has none and the field
    // stays empty.
    homeTabGroup = root.FindDeep("homeTabGroup");
}

void UIController::Start() {
    if (HomeScreenPanel* home = homeScreenPanel.Get()) home->Show();
    if (TopbarPanel* topbar = topbarPanel.Get()) topbar->Show();
    DataManager::Instance()->UpdateLevelUnlockItem();
}

void UIController::Update() {
    if (!engine::Engine::Get().input().GetAction(engine::KeyAction::Back)) return;
    // Panels drawn later sit on top: the key goes down the stack until one takes it.
    engine::GameObject* root = gameObject()->parent() ? gameObject()->parent() : gameObject();
    for (size_t i = root->childCount(); i-- > 0;) {
        engine::GameObject* child = root->GetChild(i);
        BasePanel* panel = child->activeInHierarchy() ? child->GetComponent<BasePanel>() : nullptr;
        if (panel && panel->OnBack()) return;
    }
}

void UIController::ReturnHome() {
    SoundController::Instance()->PlayBgMusicByName(SoundController::MENU, true);
    engine::Engine::Get().scenes().LoadScene(GAMEPLAY_SCENE);
}

void UIController::PlayChangeGoldEffect(engine::Text* txtGold, std::function<void()> callback) {
    StartRoutine(CountGold(txtGold, std::move(callback)));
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

}  // namespace game
