/*
 * Wakes the shipped UI templates and reads the error log to learn whether each has the children
 * its code binds. Panels are tried one by one, then the two whole screens, and last the panels as
 * they are placed on the gameplay canvas. A child renamed or removed in a template shows up here
 * as a logged error.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/LogCapture.h"
#include "engine/serial/TemplateLibrary.h"
#include "game/foundation/InstantiateTemplate.h"
#include "game/services/SafeArea.h"
#include "game/ui/BasePanel.h"
#include "game/ui/GameplayUi.h"
#include "game/ui/StartUi.h"
#include "game/ui/UIController.h"
#include "game/ui/panels/WinPanel.h"
#include "support/RunFixture.h"

namespace {

using engine::GameObject;

/// The shipped panel templates against the code that binds them: a panel's Awake binds
/// every child its code names and logs the ones it cannot find, so waking each template
/// checks it against the panel's own list of names.
class PanelTemplatesTest : public testsupport::RunFixture {
protected:
    // Filled by LoadFolder and printed when loading fails.
    std::string error;
};

constexpr const char* PANELS_FOLDER = "UI/Panels";

TEST_F(PanelTemplatesTest, EveryPanelTemplateHasTheChildrenItsCodeBinds) {
    std::vector<const GameObject*> panels;
    ASSERT_TRUE(engine.templates().LoadFolder(PANELS_FOLDER, panels, &error)) << error;
    // With an empty folder the loop below would pass without checking a thing.
    ASSERT_FALSE(panels.empty());
    for (const GameObject* panel : panels) {
        SCOPED_TRACE(panel->name);
        // Opened anew for each panel and before the copy is made, so that it hears the errors of
        // this panel's Awake and no other's.
        engine::LogCapture log;
        GameObject* copy = engine::Instantiate(*panel);
        // Makes sure the copy wakes even if its template is stored inactive.
        copy->SetActive(true);
        EXPECT_NE(copy->GetComponent<game::BasePanel>(), nullptr) << "a panel template carries its panel";
        EXPECT_EQ(log.Errors(), std::vector<std::string>{});
        engine::Destroy(copy);
    }
}

TEST_F(PanelTemplatesTest, TheScreensWakeWithEveryChildTheirCodeBinds) {
    for (const char* screen : {game::GAMEPLAY_UI_TEMPLATE, game::START_UI_TEMPLATE}) {
        SCOPED_TRACE(screen);
        engine::LogCapture log;
        ASSERT_NE(game::InstantiateTemplate(screen), nullptr);
        EXPECT_EQ(log.Errors(), std::vector<std::string>{});
    }
}

TEST_F(PanelTemplatesTest, TheCanvasPlacesEveryPanelTemplateForTheHub) {
    GameObject* canvas = game::InstantiateTemplate(game::GAMEPLAY_UI_TEMPLATE);
    ASSERT_NE(canvas, nullptr);
    std::vector<const GameObject*> panels;
    ASSERT_TRUE(engine.templates().LoadFolder(PANELS_FOLDER, panels, &error)) << error;
    for (const GameObject* panel : panels) {
        // The search is by name, so the copy on the canvas has to keep the name of its template.
        const GameObject* placed = canvas->FindDeep(panel->name);
        ASSERT_NE(placed, nullptr) << panel->name << " is on the canvas";
        EXPECT_NE(placed->GetComponentInParent<game::SafeArea>(), nullptr) << panel->name << " keeps to the safe area";
        EXPECT_NE(placed->GetComponent<game::BasePanel>(), nullptr) << panel->name;
    }
    game::UIController* ui = game::UIController::Instance();
    // Compares object identity, so a hub field that pointed at some other winPanel would fail even
    // if it looked the same.
    EXPECT_EQ(ui->winPanel->gameObject(), canvas->FindDeep("winPanel")) << "the hub reads the placed copies";
}

}  // namespace
