#include "game/ui/UIController.h"

#include "engine/core/BindChild.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Input.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/DataManager.h"
#include "game/foundation/Scenes.h"
#include "game/play/SoundController.h"
#include "game/play/objects/HiddenObject.h"
#include "game/ui/panels/EndlessModePanel.h"
#include "game/ui/panels/FailEndlessPopup.h"
#include "game/ui/panels/FailPopup.h"
#include "game/ui/panels/GameplayBtnPanel.h"
#include "game/ui/panels/HomeScreenPanel.h"
#include "game/ui/panels/RewardPanel.h"
#include "game/ui/panels/QuitPopup.h"
#include "game/ui/panels/TopbarPanel.h"
#include "game/ui/panels/TutPanel.h"
#include "game/ui/panels/UnlockItemPopup.h"
#include "game/ui/panels/WinPanel.h"

namespace game {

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
    engine::BindChild(root, "rewardPanel", rewardPanel);
    engine::BindChild(root, "winPanel", winPanel);
    engine::BindChild(root, "tutPanel", tutPanel);
    engine::BindChild(root, "gameplayBtnPanel", gameplayBtnPanel);
    engine::BindChild(root, "failPopup", failPopup);
    engine::BindChild(root, "unlockItemPopup", unlockItemPopup);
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

}  // namespace game
