/*
 * Checks how JSON text becomes a template, an object hierarchy that stays asleep until Instantiate
 * copies it. TemplateLibrary::Parse handles one text by itself; a library object reads files
 * through Resources, keeps what it loaded and builds in the files that others place as children.
 * Tests of good input inspect the template or a copy, and tests of mistakes compare the error,
 * which leads with the file. Component types are looked up by name, so they must be registered
 * before a text that uses them is parsed.
 */
#include <gtest/gtest.h>

#include "engine/EngineComponents.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/platform/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/serial/TemplateLibrary.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

using engine::GameObject;

namespace {

// A small component with a number, a string and a structured field, so that the tests can see
// values of different kinds arrive from JSON.
struct Spinner : engine::Behaviour {
    float speed = 1;
    std::string sprite;
    engine::Color tint;
    // The visitor gets each member by reference under its JSON name, which is how a parsed value
    // lands in the component. A member left out here could not be set from a file.
    void VisitFields(engine::FieldVisitor& v) override {
        v.Field("speed", speed);
        v.Field("sprite", sprite);
        v.Field("tint", tint);
    }
};

class TemplateLibraryTest : public testsupport::EngineFixture {
protected:
    // GoogleTest runs this once for each suite name. PlacedTemplateTest is an alias of this class
    // but a suite of its own, so Spinner is registered twice under one name when both run in one
    // process.
    static void SetUpTestSuite() { engine::ComponentTypes::Register<Spinner>("Spinner"); }

    // The path only labels messages; the text comes from the argument and no such file is needed.
    // The error is cleared first so that a message from an earlier case cannot satisfy a later
    // check.
    std::unique_ptr<GameObject> Parse(const std::string& text) {
        error.clear();
        return engine::TemplateLibrary::Parse(text, "Objects/test.json", &error);
    }
    std::string error;
};

TEST_F(TemplateLibraryTest, BuildsTheHierarchyWithFieldsAndCopiesComeAlive) {
    // "SPEED" is written in capitals on purpose: it must still reach the field visited as "speed".
    // The position gives no z, which is expected to end up as 0.
    auto t = Parse(R"({
        "name": "coin", "position": {"x": 2, "y": 1},
        "components": [{"type": "Spinner", "fields": {"SPEED": 3.5, "sprite": "Sprites/coin",
                                                      "tint": {"r": 1, "g": 0.5, "b": 0, "a": 1}}}],
        "children": [{"name": "shine", "active": false},
                     {"name": "label", "rect": {"sizeDelta": {"x": 300, "y": 80}}}]
    })");
    ASSERT_TRUE(t) << error;
    EXPECT_EQ(t->name, "coin");
    EXPECT_EQ(t->transform()->localPosition(), (engine::Vec3{2, 1, 0}));
    ASSERT_EQ(t->childCount(), 2u);
    EXPECT_FALSE(t->GetChild(0)->activeSelf());
    // The "rect" entry is what gives this child a RectTransform; its size is read from there.
    ASSERT_NE(t->GetChild(1)->rectTransform(), nullptr);
    EXPECT_EQ(t->GetChild(1)->rectTransform()->sizeDelta, (engine::Vec2{300, 80}));

    GameObject* copy = engine::Instantiate(*t);
    auto* spinner = copy->GetComponent<Spinner>();
    ASSERT_NE(spinner, nullptr);
    EXPECT_FLOAT_EQ(spinner->speed, 3.5f);
    EXPECT_EQ(spinner->sprite, "Sprites/coin");
    EXPECT_FLOAT_EQ(spinner->tint.g, 0.5f);
    EXPECT_TRUE(spinner->isActiveAndEnabled());
    EXPECT_FALSE(t->GetComponent<Spinner>()->isActiveAndEnabled());  // the template sleeps
}

TEST_F(TemplateLibraryTest, MistakesAreErrorsNamingTheFileAndThePlace) {
    struct Case {
        const char* text;
        const char* starts;
    };
    const Case cases[] = {
        {R"({"name": "a", "components": [{"type": "Spinnr"}]})",
         "Objects/test.json: root.components[0]: unknown component type 'Spinnr'"},
        {R"({"name": "a", "children": [{"components": [{"type": "Spinner", "fields": {"sped": 1}}]}]})",
         "Objects/test.json: root.children[0].components[0] (Spinner): "},
        {R"({"name": "a", "colour": 3})", "Objects/test.json: "},
        {R"({"name": "a", "components": [{"type": "Spinner", "fields": {"speed": "fast"}}]})",
         "Objects/test.json: root.components[0] (Spinner): "},
        {R"({"name": )", "Objects/test.json: "},
        // Line breaks written into keys and names by the file stay escapes, so the line stays one.
        {R"({"name": "a", "comp\nonents": []})", R"(Objects/test.json: key "comp\nonents": unknown key)"},
        {R"({"name": "a", "components": [{"type": "Spin\r\nner"}]})",
         R"(Objects/test.json: root.components[0]: unknown component type 'Spin\r\nner')"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(Parse(c.text)) << c.text;
        // rfind with position 0 can match only at the very start, so this is a prefix test. Cases
        // that end in ": " leave the rest of the wording open.
        EXPECT_EQ(error.rfind(c.starts, 0), 0u) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos);
    }
}

TEST_F(TemplateLibraryTest, NullsAndMoreThanAnyTemplateHoldsAreRefusedNamingThePlace) {
    // Joins count copies of an entry into a JSON array: many("{}", 2) gives "[{},{}]".
    const auto many = [](const std::string& entry, int count) {
        std::string list;
        for (int i = 0; i < count; ++i)
            list += std::string(i ? "," : "") + entry;
        return "[" + list + "]";
    };
    // Ten children of a thousand children each: 10010 objects.
    const std::string tenThousandTen = many(R"({"name": "b", "children": )" + many("{}", 1000) + "}", 10);
    struct Case {
        std::string text;
        std::string error;
    };
    // Limits are checked at three levels: 64 components and 1000 children on one object, and 10000
    // objects in a file. In the last case each list keeps within 1000, so only the file's total
    // trips. The expected count is 10 + 9 * 1000 = 9010 after children[8] and 10010 at
    // children[9], which is the place named.
    const Case cases[] = {
        {R"({"name": "a", "components": [{"type": "Spinner", "fields": {"speed": null}}]})",
         R"(Objects/test.json: root.components[0] (Spinner): key "speed": null where a value is required)"},
        {R"({"name": null})", R"(Objects/test.json: key "name": null where a value is required)"},
        {R"({"name": "a", "components": )" + many(R"({"type": "Spinner"})", 100000) + "}",
         "Objects/test.json: root: 100000 components, more than 64"},
        {R"({"name": "a", "children": )" + many("{}", 1001) + "}",
         "Objects/test.json: root: 1001 children, more than 1000"},
        {R"({"name": "a", "children": )" + tenThousandTen + "}",
         "Objects/test.json: root.children[9]: 10010 objects in the file, more than 10000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        EXPECT_FALSE(Parse(c.text));
        // The whole message is compared here, so the counts, the limits and the place must all be
        // exact.
        EXPECT_EQ(error, c.error);
    }
}

TEST_F(TemplateLibraryTest, EngineComponentsAreKnownByName) {
    // SetUpTestSuite adds only Spinner, so the engine's own types are registered before Parse has
    // to look them up.
    engine::RegisterEngineComponents();
    auto t = Parse(R"({"name": "bin", "components": [
        {"type": "CircleCollider2D", "fields": {"radius": 0.25, "isTrigger": true, "layer": 3}},
        {"type": "PolygonCollider2D", "enabled": false,
         "fields": {"points": [{"x": 0, "y": 0}, {"x": 1, "y": 0}, {"x": 0, "y": 1}]}}]})");
    ASSERT_TRUE(t) << error;
    auto* circle = t->GetComponent<engine::CircleCollider2D>();
    ASSERT_NE(circle, nullptr);
    EXPECT_FLOAT_EQ(circle->radius, 0.25f);
    EXPECT_TRUE(circle->isTrigger);
    EXPECT_EQ(circle->layer, 3);
    auto* polygon = t->GetComponent<engine::PolygonCollider2D>();
    ASSERT_NE(polygon, nullptr);
    EXPECT_EQ(polygon->points.size(), 3u);
    // "enabled" stands beside "type", not among the fields, and sets the component's own switch.
    EXPECT_FALSE(polygon->enabled());
}

TEST_F(TemplateLibraryTest, SpriteRendererTakesItsSpriteAndLookAndCopiesKeepThem) {
    engine::RegisterEngineComponents();
    auto t = Parse(R"({"name": "tower", "components": [{"type": "SpriteRenderer", "fields": {
        "sprite": "Sprites/crate", "color": {"r": 1, "g": 0.5, "b": 0.25, "a": 0.8},
        "flipX": true, "sortingOrder": -90}}]})");
    ASSERT_TRUE(t) << error;
    // The values are read from a copy, not from the template, so both the parsing and the copying
    // have to keep them.
    auto* sprite = engine::Instantiate(*t)->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->spriteName(), "Sprites/crate");
    EXPECT_EQ(sprite->color, (engine::Color{1, 0.5f, 0.25f, 0.8f}));
    EXPECT_TRUE(sprite->flipX);
    // The text does not mention flipY, so it must keep its default while flipX beside it changes.
    EXPECT_FALSE(sprite->flipY);
    EXPECT_EQ(sprite->sortingOrder, -90);
}

TEST_F(TemplateLibraryTest, LoadsFromTheContentFolderOnceAndReportsMissingFiles) {
    tiptoe_test::TempFolder folder;
    folder.Write("Objects/a.json", R"({"name": "a"})");
    folder.Write("Objects/b.json", R"({"name": "b"})");
    engine::Resources resources(folder.Path());
    engine::TemplateLibrary library(resources);

    std::vector<const GameObject*> all;
    ASSERT_TRUE(library.LoadFolder("Objects", all, &error)) << error;
    ASSERT_EQ(all.size(), 2u);
    // The files are expected in name order, so "b" comes second.
    EXPECT_EQ(all[1]->name, "b");
    // The same pointer shows that Load returns the template LoadFolder already built and does not
    // parse the file again.
    EXPECT_EQ(library.Load("Objects/a"), all[0]);
    EXPECT_EQ(library.Load("Objects/zzz", &error), nullptr);
    EXPECT_EQ(error, "Objects/zzz.json: no such template");
}


using Files = std::initializer_list<std::pair<const char*, const char*>>;

/// A content folder of template files (path -> text) with a library reading it.
struct Content {
    // The list is borrowed for the call only, so its texts go to disk here and are not kept. By
    // then resources and library already exist, which works because templates are read at Load.
    explicit Content(Files files) {
        for (const auto& [path, text] : files) folder.Write(path, text);
    }
    // The order of these members matters: resources is built from the folder's path and library
    // from resources. Destruction runs the other way, so the folder goes last.
    tiptoe_test::TempFolder folder;
    engine::Resources resources{folder.Path()};
    engine::TemplateLibrary library{resources};
};

using PlacedTemplateTest = TemplateLibraryTest;

TEST_F(PlacedTemplateTest, AChildEntryPlacesAnotherFileWholeInItsPlace) {
    Content content({
        {"UI/screen.json", R"({"name": "screen", "rect": {}, "children": [
            {"name": "before", "rect": {}},
            {"template": "UI/Panels/popup"},
            {"name": "after", "rect": {}}]})"},
        {"UI/Panels/popup.json", R"({"name": "popup", "active": false,
            "rect": {"anchoredPosition": {"x": 5, "y": 7}},
            "components": [{"type": "Spinner", "fields": {"speed": 3}}],
            "children": [{"name": "okBtn", "rect": {}}]})"},
    });
    const GameObject* screen = content.library.Load("UI/screen", &error);
    ASSERT_TRUE(screen) << error;
    // The placed file takes exactly one slot, between its neighbours, and brings its own name,
    // active flag, rect, components and children with it.
    ASSERT_EQ(screen->childCount(), 3u);
    EXPECT_EQ(screen->GetChild(0)->name, "before");
    EXPECT_EQ(screen->GetChild(2)->name, "after");
    const GameObject* popup = screen->GetChild(1);
    EXPECT_EQ(popup->name, "popup");
    EXPECT_FALSE(popup->activeSelf());
    ASSERT_NE(popup->rectTransform(), nullptr);
    EXPECT_EQ(popup->rectTransform()->anchoredPosition, (engine::Vec2{5, 7}));
    ASSERT_NE(popup->GetComponent<Spinner>(), nullptr);
    EXPECT_FLOAT_EQ(popup->GetComponent<Spinner>()->speed, 3);
    EXPECT_NE(popup->Find("okBtn"), nullptr);

    GameObject* copy = engine::Instantiate(*screen);
    // The popup's file says it is inactive, and the copy keeps that, so it has to be switched on
    // before its Spinner can count as active.
    copy->Find("popup")->SetActive(true);
    EXPECT_TRUE(copy->Find("popup")->GetComponent<Spinner>()->isActiveAndEnabled()) << "the copy comes alive";
}

TEST_F(PlacedTemplateTest, FilesPlacedLevelsDownAndMoreThanOnceAreBuiltInTheirOrder) {
    // Two rows of two cells each: cell.json is placed four times in all, through a file that is
    // itself placed twice. Placing a file again beside itself is allowed; only placing it inside
    // itself is a mistake.
    Content content({
        {"UI/screen.json", R"({"name": "screen", "children": [{"template": "UI/row"}, {"template": "UI/row"}]})"},
        {"UI/row.json", R"({"name": "row", "children": [{"template": "UI/cell"}, {"name": "gap"}, {"template": "UI/cell"}]})"},
        {"UI/cell.json", R"({"name": "cell", "components": [{"type": "Spinner", "fields": {"speed": 2}}]})"},
    });
    const GameObject* screen = content.library.Load("UI/screen", &error);
    ASSERT_TRUE(screen) << error;
    ASSERT_EQ(screen->childCount(), 2u);
    // Both rows are checked, since a second placement that came out empty or out of order would
    // not show in the first.
    for (size_t r = 0; r < 2; ++r) {
        const GameObject* row = screen->GetChild(r);
        ASSERT_EQ(row->childCount(), 3u);
        EXPECT_EQ(row->GetChild(1)->name, "gap");
        EXPECT_FLOAT_EQ(row->GetChild(2)->GetComponent<Spinner>()->speed, 2);
    }
    EXPECT_EQ(content.library.Load("UI/cell"), content.library.Load("UI/cell")) << "each file is kept once";
}

TEST_F(PlacedTemplateTest, PlacementMistakesNameEveryFileOnTheWay) {
    struct Case {
        const char* what;
        Files files;
        const char* message;
    };
    // Each file on the way adds its name and the place of the entry that led onward, so a message
    // reads from the loaded file down to the mistake. In the loop case screen leads to loop and
    // loop back to screen, and the chain ends there. The torn text is nine characters long, so its
    // end is reported at column 10.
    const Case cases[] = {
        {"a missing file",
         {{"UI/screen.json", R"({"name": "screen", "children": [{"template": "UI/gone"}]})"}},
         "UI/screen.json: root.children[0]: UI/gone.json: no such template"},
        {"a mistake inside the placed file",
         {{"UI/screen.json", R"({"name": "screen", "children": [{"template": "UI/bad"}]})"},
          {"UI/bad.json", R"({"name": "bad", "components": [{"type": "Spinnr"}]})"}},
         "UI/screen.json: root.children[0]: UI/bad.json: root.components[0]: unknown component type 'Spinnr'"},
        {"an entry that also lays the copy out",
         {{"UI/screen.json", R"({"name": "screen", "children": [{"template": "UI/ok", "name": "other"}]})"},
          {"UI/ok.json", R"({"name": "ok"})"}},
         "UI/screen.json: root.children[0]: an entry that names a template sets nothing else"},
        {"a file placing itself through another",
         {{"UI/screen.json", R"({"name": "screen", "children": [{"template": "UI/loop"}]})"},
          {"UI/loop.json", R"({"name": "loop", "children": [{"template": "UI/screen"}]})"}},
         "UI/screen.json: root.children[0]: UI/loop.json: root.children[0]: UI/screen.json: placed inside itself"},
        {"malformed text two files down, after a sound sibling",
         {{"UI/screen.json", R"({"name": "screen", "children": [{"template": "UI/ok"}, {"template": "UI/mid"}]})"},
          {"UI/ok.json", R"({"name": "ok"})"},
          {"UI/mid.json", R"({"name": "mid", "children": [{"template": "UI/ok"}, {"template": "UI/torn"}]})"},
          {"UI/torn.json", R"({"name": )"}},
         "UI/screen.json: root.children[1]: UI/mid.json: root.children[1]: UI/torn.json: parse error at line 1, "
         "column 10: syntax error while parsing value - unexpected end of input; expected '[', '{', or a literal"},
        {"a root that names a template",
         {{"UI/screen.json", R"({"template": "UI/ok"})"}, {"UI/ok.json", R"({"name": "ok"})"}},
         "UI/screen.json: root: only children can name a template"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh folder and library for each case, because the cases reuse names such as
        // UI/screen and a library keeps what it has loaded.
        Content content(c.files);
        EXPECT_EQ(content.library.Load("UI/screen", &error), nullptr);
        EXPECT_EQ(error, c.message);
    }
    // The static Parse has no library to find UI/ok in, so a child that names a template is
    // refused with an error of its own, not as a missing file.
    EXPECT_FALSE(Parse(R"({"name": "screen", "children": [{"template": "UI/ok"}]})"));
    EXPECT_EQ(error, "Objects/test.json: root.children[0]: template 'UI/ok' cannot be placed outside a library");
}

}  // namespace
