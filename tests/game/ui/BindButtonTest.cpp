/*
 * Checks how a panel ties named child buttons to members, handlers and the tap sound. The test
 * panel binds two buttons in Awake, and presses are then judged by the clicks it noted and the
 * sounds heard.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/LogCapture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/feedback/SoundController.h"
#include "game/ui/BasePanel.h"
#include "support/RunFixture.h"

namespace {

using engine::GameObject;
using game::SoundController;

/// A panel with a tapping and a silent button; each click notes its button.
struct TwoButtonPanel : game::BasePanel {
    engine::Ref<engine::Button> okBtn;
    engine::Ref<engine::Button> buyBtn;
    std::vector<std::string> clicks;

    // The base class wakes first, and the bindings follow. Each one looks for a child by name, so
    // the children must exist by then.
    void Awake() override {
        BasePanel::Awake();
        BindButton("okBtn", okBtn, [this] { clicks.push_back("ok"); });
        BindButton("buyBtn", buyBtn, [this] { clicks.push_back("buy"); }, game::ButtonSound::Silent);
    }
};

class BindButtonTest : public testsupport::RunFixture {
protected:
    TwoButtonPanel* MakePanel(std::vector<const char*> buttons) {
        GameObject* object = GameObject::Create("shopPanel", nullptr, GameObject::TransformKind::Rect);
        for (const char* name : buttons) {
            GameObject* button = GameObject::Create(name, object, GameObject::TransformKind::Rect);
            button->AddComponent<engine::Image>();
            button->AddComponent<engine::Button>();
        }
        // The panel is added last because adding it runs Awake at once, which already searches for
        // the buttons built above.
        return object->AddComponent<TwoButtonPanel>();
    }
};

TEST_F(BindButtonTest, ABoundButtonTapsAndRunsItsHandlerAndASilentOneOnlyRunsIt) {
    LoadLevel(1);
    TwoButtonPanel* panel = MakePanel({"okBtn", "buyBtn"});
    // Sounds are compared with this count, so any heard while the level loaded do not matter.
    const int before = Heard(SoundController::BTN_TAP);
    panel->okBtn->Press();
    Frames(1);
    EXPECT_EQ(Heard(SoundController::BTN_TAP), before + 1);
    panel->buyBtn->Press();
    Frames(1);
    EXPECT_EQ(Heard(SoundController::BTN_TAP), before + 1);
    EXPECT_EQ(panel->clicks, (std::vector<std::string>{"ok", "buy"}));
}

TEST_F(BindButtonTest, AMissingButtonIsLoggedAndTheOtherStillWorks) {
    LoadLevel(1);
    // Capturing starts before the panel is made, since the missing button is reported during its
    // Awake.
    engine::LogCapture log;
    TwoButtonPanel* panel = MakePanel({"okBtn"});
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"shopPanel: no child 'buyBtn' with a Button"});
    EXPECT_FALSE(panel->buyBtn);
    panel->okBtn->Press();
    EXPECT_EQ(panel->clicks.size(), 1u);
}

}  // namespace
