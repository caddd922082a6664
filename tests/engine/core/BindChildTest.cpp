/*
 * Checks that BindChild finds a descendant by name and fills a component, object or transform
 * field, and that a failed bind leaves the field null and logs one line. Both tests work on the
 * small tree that SetUp builds and walk a table of cases. Each case gets its own LogCapture, so
 * the lines of one cannot be counted for the next.
 */
#include "engine/core/BindChild.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/RectTransform.h"
#include "engine/platform/LogCapture.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;

// Empty components, as only their types and registered names matter here. Marker sits on "okBtn",
// while Icon is on no object.
struct Marker : engine::Behaviour {};
struct Icon : engine::Behaviour {};

class BindChildTest : public testsupport::EngineFixture {
protected:
    // Runs once, before the first SetUp, so the types are registered before any object carries
    // them.
    static void SetUpTestSuite() {
        engine::ComponentTypes::Register<Marker>("Marker");
        engine::ComponentTypes::Register<Icon>("Icon");
    }
    // "bare" has a rect transform but no Marker, and "worldChild" is made without the Rect kind,
    // so each can be found by name and still fail a bind that asks for what it lacks.
    void SetUp() override {
        panel = GameObject::Create("panel", nullptr, GameObject::TransformKind::Rect);
        GameObject* row = GameObject::Create("row", panel, GameObject::TransformKind::Rect);
        GameObject::Create("okBtn", row, GameObject::TransformKind::Rect)->AddComponent<Marker>();
        GameObject::Create("bare", row, GameObject::TransformKind::Rect);
        GameObject::Create("worldChild", panel);
    }
    GameObject* panel = nullptr;
};

TEST_F(BindChildTest, BindsADescendantByNameOrLogsOneLineNamingTheRootAndTheChild) {
    // Looked up with FindDeep, so the expected values do not depend on the function under test.
    GameObject* okBtn = panel->FindDeep("okBtn");
    GameObject* bare = panel->FindDeep("bare");
    GameObject* worldChild = panel->FindDeep("worldChild");
    // The fields are shared by the cases, which makes their order matter. The first case fills
    // marker and the second expects null, so a failed bind has to clear what the field held
    // before. The same goes for object and rect.
    engine::Ref<Marker> marker;
    engine::Ref<Icon> icon;
    engine::Ref<GameObject> object;
    engine::Transform* transform = nullptr;
    engine::RectTransform* rect = nullptr;
    // Each bind returns what the field holds afterwards.
    struct Case {
        const char* what;
        std::function<const void*()> bind;
        const void* bound;
        std::vector<std::string> errors;
    };
    // The article in the message follows the type's name: "a Marker" but "an Icon".
    const Case cases[] = {
        {"a component two levels down", [&] { engine::BindChild(*panel, "okBtn", marker); return marker.Get(); },
         okBtn->GetComponent<Marker>(), {}},
        {"a missing component child", [&] { engine::BindChild(*panel, "cancelBtn", marker); return marker.Get(); },
         nullptr, {"panel: no child 'cancelBtn' with a Marker"}},
        {"a child without the component", [&] { engine::BindChild(*panel, "bare", marker); return marker.Get(); },
         nullptr, {"panel: no child 'bare' with a Marker"}},
        {"another missing component", [&] { engine::BindChild(*panel, "logo", icon); return icon.Get(); }, nullptr,
         {"panel: no child 'logo' with an Icon"}},
        {"the object itself", [&] { engine::BindChild(*panel, "bare", object); return object.Get(); }, bare, {}},
        {"a missing object", [&] { engine::BindChild(*panel, "column", object); return object.Get(); }, nullptr,
         {"panel: no child 'column'"}},
        {"a transform", [&] { engine::BindChild(*panel, "worldChild", transform); return transform; },
         worldChild->transform(), {}},
        {"a rect transform", [&] { engine::BindChild(*panel, "bare", rect); return rect; }, bare->rectTransform(),
         {}},
        {"a world object as a rect transform", [&] { engine::BindChild(*panel, "worldChild", rect); return rect; },
         nullptr, {"panel: no child 'worldChild' with a RectTransform"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::LogCapture log;
        EXPECT_EQ(c.bind(), c.bound);
        EXPECT_EQ(log.Errors(), c.errors);
    }
}

TEST_F(BindChildTest, AMissingChildIsNamedAfterTheTemplateFileItsRootBelongsTo) {
    // The panel came from a file; its row (a copy made later) did not, and is named after
    // the panel's file. A copy of the panel keeps the file.
    panel->templateFile = "UI/Panels/Panel.json";
    GameObject* row = panel->FindDeep("row");
    // Copied after templateFile is set; a copy made earlier would have no file to name.
    GameObject* copy = engine::Instantiate(*panel);
    engine::Ref<Marker> marker;
    struct Case {
        const char* what;
        const GameObject* root;
        const char* line;
    };
    const Case cases[] = {
        {"the template's root", panel, "UI/Panels/Panel.json: panel: no child 'cancelBtn' with a Marker"},
        {"an object inside it", row, "UI/Panels/Panel.json: row: no child 'cancelBtn' with a Marker"},
        {"a copy of the template", copy, "UI/Panels/Panel.json: panel: no child 'cancelBtn' with a Marker"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::LogCapture log;
        EXPECT_FALSE(engine::BindChild(*c.root, "cancelBtn", marker));
        EXPECT_EQ(log.Errors(), std::vector<std::string>{c.line});
    }
    // The copy has its own "okBtn", so the bind succeeds and returns true, where the failures
    // above returned false.
    EXPECT_TRUE(engine::BindChild(*copy, "okBtn", marker));
}

}  // namespace
