/*
 * Binds the canvas's panels by name, then drives what concerns more than one of them: opening the
 * home screen, starting and restarting runs, the lost-run popup, the back key, the rating prompt
 * and the skin tab's badge. Awake must fill the refs before Start shows the home screen. A restart
 * spans a scene load: RestartRun leaves the mode in a static, ReturnHome reloads the scene, and
 * the Start that follows hands the mode to StartAgain.
 */
#include "game/ui/UIController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Input.h"
#include "engine/routine/Waits.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/DataManager.h"
#include "game/feedback/SoundController.h"
#include "game/foundation/RequiredChild.h"
#include "game/foundation/Scenes.h"
#include "game/play/Enermy.h"
#include "game/play/GameplayController.h"
#include "game/play/StreetLayout.h"
#include "game/play/objects/HiddenObject.h"
#include "game/ui/StreetCamera.h"
#include "game/ui/panels/AchievementPanel.h"
#include "game/ui/panels/CatHousePanel.h"
#include "game/ui/panels/DailyRewardPopup.h"
#include "game/ui/panels/DecoCollectionPopup.h"
#include "game/ui/panels/EndlessModePanel.h"
#include "game/ui/panels/EventPanel.h"
#include "game/ui/panels/FailEndlessPopup.h"
#include "game/ui/panels/FailPopup.h"
#include "game/ui/panels/GameplayBtnPanel.h"
#include "game/ui/panels/HomeScreenPanel.h"
#include "game/ui/panels/HomeTabBtn.h"
#include "game/ui/panels/HomeTabGroup.h"
#include "game/ui/panels/MapPanel.h"
#include "game/ui/panels/PausePopup.h"
#include "game/ui/panels/QuitPopup.h"
#include "game/ui/panels/RateUsPopup.h"
#include "game/ui/panels/RewardPanel.h"
#include "game/ui/panels/SelectLevelPanel.h"
#include "game/ui/panels/SettingPopup.h"
#include "game/ui/panels/SkinPanel.h"
#include "game/ui/panels/StartUnlockDailyPopup.h"
#include "game/ui/panels/StorePanel.h"
#include "game/ui/panels/TopbarPanel.h"
#include "game/ui/panels/TutPanel.h"
#include "game/ui/panels/UnlockItemPopup.h"
#include "game/ui/panels/WinPanel.h"

namespace game {

void UIController::VisitFields(engine::FieldVisitor& v) {
    // The panel refs are left out because Awake finds them by name.
    v.Field("dontDestroyOnLoad", dontDestroyOnLoad);
    v.Field("goldPrefab", goldPrefab);
}

void UIController::Awake() {
    Singleton::Awake();
    // The hub sits on a child of the canvas; its panels are below the canvas too.
    const engine::GameObject& root = gameObject()->parent() ? *gameObject()->parent() : *gameObject();
    canvasScaler = root.GetComponent<engine::Canvas>();
    BindRequired(root, "screenRect", screenRect);
    BindRequired(root, "topbarPanel", topbarPanel);
    BindRequired(root, "homeScreenPanel", homeScreenPanel);
    BindRequired(root, "rewardPanel", rewardPanel);
    BindRequired(root, "storePanel", storePanel);
    BindRequired(root, "winPanel", winPanel);
    BindRequired(root, "skinPanel", skinPanel);
    BindRequired(root, "tutPanel", tutPanel);
    BindRequired(root, "eventPanel", eventPanel);
    BindRequired(root, "endlessModePanel", endlessModePanel);
    BindRequired(root, "mapPanel", mapPanel);
    BindRequired(root, "selectLevelPanel", selectLevelPanel);
    BindRequired(root, "achievementPanel", achievementPanel);
    BindRequired(root, "catHousePanel", catHousePanel);
    BindRequired(root, "gameplayBtnPanel", gameplayBtnPanel);
    BindRequired(root, "failPopup", failPopup);
    BindRequired(root, "dailyRewardPopup", dailyRewardPopup);
    BindRequired(root, "unlockItemPopup", unlockItemPopup);
    BindRequired(root, "startUnlockDailyPopup", startUnlockDailyPopup);
    BindRequired(root, "settingPopup", settingPopup);
    BindRequired(root, "rateUsPopup", rateUsPopup);
    BindRequired(root, "failEndlessPopup", failEndlessPopup);
    BindRequired(root, "decoCollectionPopup", decoCollectionPopup);
    BindRequired(root, "quitPopup", quitPopup);
    BindRequired(root, "pausePopup", pausePopup);
    BindRequired(root, "hiddenObject", hiddenObject);
    BindRequired(root, "changeScenceVfx", changeScenceVfx);
    BindRequired(root, "homeTabGroup", homeTabGroup);
    BindRequired(root, "startIcon", startIcon);
    BindRequired(root, "continueTxtIcon", continueTxtIcon);
    // The model outlives the screens; these listeners go with this scene's interface.
    DataManager* data = DataManager::Instance();
    data->onLevelUnlockItemsChecked.AddListener(this, [this] { SetNotifiCollectionBtn(); });
    data->onDailyRewardItemChecked.AddListener(this, [this](const ItemData* unlocked) {
        // A null `unlocked` means there is no item to present: the popup is skipped, but the daily
        // badge below is refreshed either way.
        if (StartUnlockDailyPopup* popup = unlocked ? startUnlockDailyPopup.Get() : nullptr)
            popup->Show(*unlocked);
        if (HomeScreenPanel* home = homeScreenPanel.Get()) home->SetNotifiDailyBtn();
    });
}

void UIController::Start() {
    if (HomeScreenPanel* home = homeScreenPanel.Get()) home->Show();
    DataManager::Instance()->UpdateLevelUnlockItem();
    if (restartMode) {
        // StartAgain takes the mode by value, so the reset on the next line cannot disturb the
        // waiting routine. Without that reset, each later return to the home screen would start a
        // run again.
        StartRoutine(StartAgain(*restartMode));
        restartMode.reset();
        // A restart skips the rating prompt, which would otherwise open over the home screen whose
        // button is about to be pressed.
        return;
    }
    ShowRate();
}

void UIController::RestartRun() {
    // The mode has to be saved before the reload, since the member is static and is what carries
    // it across to the next Start.
    restartMode = DataManager::Instance()->gameplayMode;
    ReturnHome();
}

engine::Routine UIController::StartAgain(GameplayMode mode) {
    // The fresh street is laid out over the first frames; the home screen's start takes a
    // press once it is up, as in a player's first tap.
    co_await engine::WaitUntil{[this] {
        // The panel is looked up afresh on each check, so one that is still empty or hidden just
        // prolongs the wait.
        HomeScreenPanel* home = homeScreenPanel.Get();
        engine::Button* start = home ? home->startBtn.Get() : nullptr;
        return start && start->gameObject()->activeInHierarchy() && start->interactable();
    }};
    // The wait ends only once this panel and its start button exist, which is why neither is
    // tested again below.
    HomeScreenPanel* home = homeScreenPanel.Get();
    if (mode != GameplayMode::Endless) {
        home->startBtn->Press();
        co_return;
    }
    // Endless takes two steps: the home screen's endless button first, then the start button of
    // the endless panel. If that panel or its button is empty, the routine ends without pressing
    // start.
    home->OnBtnEndlessClicked();
    if (EndlessModePanel* endless = endlessModePanel.Get(); endless && endless->startBtn) endless->startBtn->Press();
}

void UIController::ShowRate() {
    DataManager* data = DataManager::Instance();
    if (data->Record().hasRated || !data->canShowRatePopup) return;
    const std::int32_t completed = data->LevelHasCompeted();
    // Up to 5 completed levels only 2 and 5 count; above that, only multiples of ten. So 0, 3, 8
    // and 15 give nothing, while 10 and 20 are due.
    const bool due = completed <= 5 ? completed == 2 || completed == 5 : completed % 10 == 0;
    if (RateUsPopup* popup = rateUsPopup.Get(); popup && due) popup->Show();
}

void UIController::SetNotifiCollectionBtn() {
    HomeTabGroup* tabs = homeTabGroup.Get();
    HomeTabBtn* skinTab = tabs ? tabs->skinBtn.Get() : nullptr;
    // An empty tab bar or an empty skin button ends here, since the badge has nowhere to show.
    if (!skinTab) return;
    skinTab->SetNotifi(DataManager::Instance()->IsCollectionWaiting());
}

void UIController::Update() {
    // GetAction is polled each frame, and nothing else happens in Update unless the back key is
    // reported.
    if (!engine::Engine::Get().input().GetAction(engine::KeyAction::Back)) return;
    // The search starts from the same root that Awake binds from: the hub's parent, or the hub
    // itself when it has none.
    OfferBack(gameObject()->parent() ? *gameObject()->parent() : *gameObject());
}

bool UIController::OfferBack(engine::GameObject& layer) {
    // Panels drawn later sit on top: the key goes down the stack until one takes it, and
    // into the layers (the safe area) that hold panels.
    for (size_t i = layer.childCount(); i-- > 0;) {
        engine::GameObject* child = layer.GetChild(i);
        if (!child->activeInHierarchy()) continue;
        BasePanel* panel = child->GetComponent<BasePanel>();
        // A child with a panel answers for its whole subtree. If it declines, its own children are
        // not searched and the loop moves on to the sibling drawn beneath it; only children
        // without a panel are descended into.
        if (panel ? panel->OnBack() : OfferBack(*child)) return true;
    }
    return false;
}

bool UIController::StartRun(GameplayMode mode, std::string_view watcherPose) {
    GameplayController* run = GameplayController::Instance();
    // The run is asked first because it may refuse; leaving here keeps the tab bar, the hints and
    // the camera as they were, and the caller must not close its screen.
    if (!run->StartRun(mode)) return false;
    if (Enermy* enermy = run->enermy.Get()) enermy->SetAnimation(watcherPose, false);
    if (HomeTabGroup* tabs = homeTabGroup.Get()) tabs->gameObject()->SetActive(false);
    if (GameplayBtnPanel* buttons = gameplayBtnPanel.Get()) buttons->Show();
    MoveCameraTo(StreetLayout::CAMERA_Y);
    return true;
}

void UIController::ShowFailPopup() {
    BasePanel* popup = DataManager::Instance()->gameplayMode == GameplayMode::Endless
                           ? failEndlessPopup.Get()
                           : static_cast<BasePanel*>(failPopup.Get());
    if (popup) popup->Show();
}

void UIController::ReturnHome() {
    SoundController::Instance()->PlayBgMusicByName(SoundController::MENU, true);
    // The load waits for the end of the frame, so code after a call to ReturnHome still runs in
    // the old scene.
    engine::Engine::Get().scenes().LoadScene(GAMEPLAY_SCENE);
}

}  // namespace game
