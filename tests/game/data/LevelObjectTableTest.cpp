/*
 * Checks the table in which DataManager keeps level object templates, keyed by the id in their
 * object component. The first tests write small template files and look at what loading makes of
 * them, including what it logs. The last one loads the shipped data and compares the table with
 * the ids the USA levels place. Files and the log capture have to be in place before
 * DataManager::Instance() is called, or the load would miss them.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/EngineComponents.h"
#include "engine/core/GameObject.h"
#include "engine/platform/LogCapture.h"
#include "game/play/objects/Object.h"
#include "support/GameDataFixture.h"
#include "support/RunFixture.h"

namespace {

using game::DataManager;

class LevelObjectTableTest : public testsupport::GameDataFixture {
protected:
    // Component types are registered before a template is read, because the templates name their
    // components by text.
    void SetUp() override {
        GameDataFixture::SetUp();
        engine::RegisterEngineComponents();
    }
    // Writes a template with a single ObstacleObject; the file name doubles as the object's name,
    // so a test can tell which file won an id.
    void Template(const std::string& file, int id) {
        content.Write("Objects/" + file + ".json", R"({"name": ")" + file +
                                                       R"(", "components": [{"type": "ObstacleObject", "fields": {"id": )" +
                                                       std::to_string(id) + "}}]}");
    }
};

TEST_F(LevelObjectTableTest, TemplatesAreKeyedByTheirIdAndAMissingIdIsLogged) {
    Template("a_bin", 200);
    Template("b_cone", 100);
    content.Write("Objects/c_not_an_object.json", R"({"name": "plain", "components": []})");
    engine::LogCapture log;
    DataManager* data = DataManager::Instance();
    // Three files give two entries: the one without an object component has no id to be keyed by.
    EXPECT_EQ(data->objects.size(), 2u);
    ASSERT_NE(data->GetObject(200), nullptr);
    EXPECT_EQ(data->GetObject(200)->name, "a_bin");
    EXPECT_EQ(data->GetObject(7), nullptr);
    EXPECT_TRUE(log.Contains("dont exist npc id 7"));
}

TEST_F(LevelObjectTableTest, ASecondTemplateWithAnIdAlreadyTakenIsLoggedAndLeftOut) {
    Template("a_bin", 200);
    Template("b_also_200", 200);
    engine::LogCapture log;
    DataManager* data = DataManager::Instance();
    // The first template keeps the id; the later one is named in the log with the one it clashed
    // with.
    EXPECT_EQ(data->GetObject(200)->name, "a_bin");
    EXPECT_TRUE(log.Contains("Objects/b_also_200: object id 200 is already used by Objects/a_bin"));
}

using ShippedLevelObjectsTest = testsupport::RunFixture;

TEST_F(ShippedLevelObjectsTest, EveryObjectTheUsaLevelsPlaceHasATemplate) {
    engine::LogCapture log;
    DataManager* data = DataManager::Instance();
    EXPECT_FALSE(log.Contains("already used")) << "two templates share an id";
    std::set<int> missing;
    for (game::Level& level : *data->RegionLevels(game::MapRegion::USA)) {
        for (const game::Milestone& m : level.Milestone()) {
            // Ids 404 and 405 may be placed without having a template; any other id needs one.
            if (m.id != 404 && m.id != 405 && !data->objects.count(m.id)) missing.insert(m.id);
        }
    }
    EXPECT_TRUE(missing.empty()) << "first missing id: " << (missing.empty() ? 0 : *missing.begin());
    // These three must be present whether or not a USA level places them.
    for (int marker : {0, 306, 212}) EXPECT_TRUE(data->objects.count(marker)) << marker;
    for (const auto& [id, tmpl] : data->objects) EXPECT_EQ(tmpl->GetComponent<game::Object>()->id, id);
}

}  // namespace
