#include "game/ui/LoadingScenceController.h"

#include <memory>
#include <vector>

#include "engine/PreloadPixels.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/routine/Waits.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "game/data/DataManager.h"
#include "game/feedback/SoundController.h"
#include "game/foundation/RequiredChild.h"
#include "game/foundation/Scenes.h"
#include "game/play/LevelSprites.h"
#include "game/services/AdsController.h"

namespace game {

void LoadingScenceController::VisitFields(engine::FieldVisitor& v) { v.Field("timeLoad", timeLoad); }

void LoadingScenceController::Awake() {
    BindRequired(*gameObject(), "loadingScenceBar", loadingScenceBar);
    BindRequired(*gameObject(), "loadingIcon", loadingIcon);
}

void LoadingScenceController::Start() { StartRoutine(LoadScene()); }

engine::Routine LoadingScenceController::LoadScene() {
    // The first use of the sound manager also brings up the data manager and the catalogue,
    // so both exist before "Gameplay" starts.
    SoundController::Instance()->PlayBgMusicByName(SoundController::MENU, true);
    std::shared_ptr<engine::AsyncOperation> load = engine::Engine::Get().scenes().LoadSceneAsync(GAMEPLAY_SCENE);
    load->allowSceneActivation = false;
    // The street the home screen opens on is decoded a picture a frame while the bar fills,
    // not all at once on its first frame.
    std::vector<std::shared_ptr<const engine::Sprite>> street =
        RegionStreetSprites(DataManager::Instance()->Record().map);
    size_t decoded = 0;
    // The wait comes before the step down, so the last fill drawn is below 1.
    for (float remaining = timeLoad; remaining > 0; remaining -= engine::Time::deltaTime()) {
        ShowProgress(1 - remaining / timeLoad);
        if (decoded < street.size()) engine::PreloadPixels(*street[decoded++]);
        co_await engine::NextFrame{};
    }
    // Marks, in the log, where the bar's wait ends and the home screen's making begins.
    engine::Log::Info("Loading done");
    AdsController* ads = AdsController::Instance();
    if (ads->IsInterstitialReady()) {
        ads->ShowInterstitial();
    } else {
        ads->ShowAppOpenAd();
    }
    load->allowSceneActivation = true;
}

void LoadingScenceController::ShowProgress(float fill) {
    engine::Image* bar = loadingScenceBar.Get();
    if (!bar) return;
    bar->fillAmount = fill;
    if (engine::RectTransform* icon = loadingIcon) {
        icon->anchoredPosition.x = fill * bar->rectTransform()->size().x;
    }
}

}  // namespace game
