/*
 * Builds the overlay and banner objects for the test adverts and makes the seeded draws that
 * decide whether a load fills and how long it takes. The full-screen adverts share one overlay,
 * whose active flag doubles as the record that an advert is showing. Both kinds of object come
 * from templates through one helper, and a template that fails to load yields nullptr for the
 * caller to handle.
 */
#include "engine/services/TestAdStage.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Log.h"
#include "engine/serial/TemplateLibrary.h"
#include "engine/services/TestAdvertScreen.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

GameObject* MakeSurvivor(std::string_view path) {
    std::string error;
    const GameObject* tmpl = Engine::Get().templates().Load(path, &error);
    if (!tmpl) {
        Log::Error(error);
        return nullptr;
    }
    GameObject* copy = Instantiate(*tmpl);
    Engine::Get().scenes().DontDestroyOnLoad(copy);
    return copy;
}

}  // namespace

TestAdStage::TestAdStage(TestAdSettings settings) : settings_(std::move(settings)), random_(settings_.seed) {}

float TestAdStage::DrawLatency() {
    return random_.Range(settings_.latency * 0.5f, settings_.latency * 1.5f);
}

bool TestAdStage::DrawFill() {
    // NoFill ends the test before Chance runs, so that mode uses up no fill draw.
    return settings_.mode != TestAdSettings::Mode::NoFill && random_.Chance(settings_.fillRate);
}

void TestAdStage::After(float seconds, std::function<void()> fn) {
    Tweens::DelayedCall(seconds, std::move(fn), true);
}

TestAdvertScreen* TestAdStage::Screen() {
    if (TestAdvertScreen* screen = screen_.Get()) return screen;
    GameObject* overlay = MakeSurvivor(settings_.advertTemplate);
    if (!overlay) return nullptr;
    // Switched off before the component is added, so the screen wakes only when Begin activates
    // it.
    overlay->SetActive(false);
    screen_ = overlay->AddComponent<TestAdvertScreen>();
    return screen_.Get();
}

bool TestAdStage::Showing() {
    TestAdvertScreen* screen = screen_.Get();
    return screen && screen->gameObject()->activeSelf();
}

GameObject* TestAdStage::MakeBanner() {
    return MakeSurvivor(settings_.bannerTemplate);
}

}  // namespace engine
