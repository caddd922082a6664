/*
 * Exercises the controller against file-backed analytics and remote config, both working in a
 * temporary folder. Events go in through TrackEvent and are read back as JSON lines from disk. For
 * the config, a test installs a service, adds the controller, sets its defaults and runs a few
 * frames, after which the fetch has ended and the typed value can be asked for. The services must
 * be in place before the controller uses them, so the fixture sets up analytics and each config
 * test replaces remoteConfig first.
 */
#include "game/services/SkylarkController.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Clock.h"
#include "engine/platform/LogCapture.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/services/FileAnalytics.h"
#include "engine/services/FileRemoteConfig.h"
#include "engine/services/Services.h"
#include "game/data/AdsConfig.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

namespace {

using game::SkylarkController;
using nlohmann::json;

constexpr std::int64_t NOW = 1766484000;

// Reads the file from the start on every call and parses each line by itself. A file that can't be
// opened gives an empty list, while a line that is not whole JSON, even an empty one, makes parse
// throw and fails the test.
std::vector<json> ReadLines(const std::filesystem::path& file) {
    std::vector<json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        lines.push_back(json::parse(line));
    return lines;
}

class SkylarkControllerTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        store = std::make_unique<engine::PreferenceStore>(folder.Path());
        engine.SetPreferences(store.get());
        // A fixed time lets the tests compare the stamps in the file exactly.
        engine.clock().SetUnixSeconds(NOW);
        engine.services().analytics =
            std::make_unique<engine::FileAnalytics>(AnalyticsFile(), engine.clock());
    }
    std::filesystem::path AnalyticsFile() const { return folder.Path() / engine::FileAnalytics::FILE_NAME; }

    tiptoe_test::TempFolder folder;
    std::unique_ptr<engine::PreferenceStore> store;
};

TEST_F(SkylarkControllerTest, EachEventIsOneJsonLineInTheDataFolder) {
    SkylarkController* analytics = SkylarkController::Instance();
    analytics->TrackEvent("level_start", "level", "0_1");
    // Moving the clock between two events shows that the stamp is taken when the event is tracked:
    // the first keeps 1766484000 and the second gets 1766484040.
    engine.clock().SetUnixSeconds(NOW + 40);
    analytics->TrackEvent("level_win", "level", "0_1");
    analytics->TrackEvent("coins", "amount", 25);
    analytics->TrackEvent("app_open");

    std::vector<json> lines = ReadLines(AnalyticsFile());
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], json::parse(R"({"time":1766484000,"event":"level_start","params":{"level":"0_1"}})"));
    EXPECT_EQ(lines[1]["time"], NOW + 40);
    EXPECT_EQ(lines[1]["event"], "level_win");
    EXPECT_EQ(lines[2]["params"], json::parse(R"({"amount":25})"));
    // An event tracked without a parameter still carries an empty object, so readers of the file
    // find the key on that line too.
    EXPECT_EQ(lines[3]["params"], json::object());
}

TEST_F(SkylarkControllerTest, EventsOfEarlierRunsAreKeptAndTextIsEscaped) {
    // The temporary stream closes at the end of this statement, so the earlier line is on disk
    // before the controller appends its own.
    std::ofstream(AnalyticsFile()) << R"({"time":1,"event":"earlier","params":{}})"
                                   << "\n";
    // A raw line break in the name would split the record in two, and ReadLines would then fail on
    // the halves. Two parsed lines therefore prove the escaping.
    SkylarkController::Instance()->TrackEvent("quote\"and\nline", "level", "0_1");
    std::vector<json> lines = ReadLines(AnalyticsFile());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "earlier");
    EXPECT_EQ(lines[1]["event"], "quote\"and\nline");
}

TEST_F(SkylarkControllerTest, AFetchGivesTheFilesValuesOrLeavesTheDefaults) {
    struct Case {
        const char* name;
        const char* file;  ///< nullptr: no file given
        std::int32_t time;
        const char* logged;
    };
    // The expected time tells where the value came from: 45 is the file's, 30 the default's, and
    // -1 means no record came back at all. The last row shows that a fetch may complete and still
    // deliver text that can't be read as a record; the default does not step in there.
    const Case cases[] = {
        {"no file", nullptr, 30, "Fetch failed!"},
        {"a value", R"({"AdsConfig": "{\"level\":0,\"time\":45}"})", 45, "FetchComplete"},
        {"not an object", "[1, 2]", 30, "Fetch failed!"},
        {"a value that is no string", R"({"AdsConfig": {"time": 45}})", 30, "is not a string"},
        {"another key's value that is no string", R"({"Other": 5, "AdsConfig": "{\"level\":0,\"time\":45}"})", 45,
         "FetchComplete"},
        {"a value that is no record", R"({"AdsConfig": "soon"})", -1, "FetchComplete"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<std::filesystem::path> file;
        if (c.file) {
            file = folder.Path() / "remote.json";
            std::ofstream(*file) << c.file;
        }
        engine.services().remoteConfig = std::make_unique<engine::FileRemoteConfig>(file);
        engine::LogCapture log;
        auto* controller = engine::GameObject::Create("Skylark")->AddComponent<SkylarkController>();
        // The defaults are set before any frame runs, so they are there when the controller starts
        // its fetch.
        controller->defaultParams = {{"AdsConfig", R"({"level":0,"time":30})"}};
        Frames(3);
        EXPECT_TRUE(controller->keysGenerated);
        EXPECT_TRUE(log.Contains(c.logged));
        std::optional<game::AdsConfig> config = controller->GetRemoteConfig<game::AdsConfig>("AdsConfig");
        EXPECT_EQ(config ? config->time : -1, c.time);
        // One entry is expected in every case, also when the file holds a second key: only the key
        // named in the defaults is kept.
        EXPECT_EQ(controller->remoteConfigs.size(), 1u);
        controller->InitRemoteConfig();
        Frames(3);
        EXPECT_EQ(controller->remoteConfigs.size(), 1u) << "a second start overwrites, adds nothing";
        // The controller goes before the next case, and the frame after it lets the removal take
        // effect.
        engine::Destroy(controller->gameObject());
        Frames(1);
    }
}

TEST_F(SkylarkControllerTest, AConfigFileThatIsNoSmallRegularFileFailsTheFetchAtOnce) {
    struct Case {
        const char* name;
        // A function rather than a path, so that a case's file is made only when its turn comes.
        // Two cases write the same remote.json and would otherwise overwrite each other before
        // being read.
        std::function<std::filesystem::path()> make;
    };
    const auto file = [this](const std::string& text) {
        const std::filesystem::path path = folder.Path() / "remote.json";
        std::ofstream(path) << text;
        return path;
    };
    const Case cases[] = {
        {"an endless device", [] { return std::filesystem::path("/dev/zero"); }},
        {"a FIFO no one writes",
         [this] {
             const std::filesystem::path path = folder.Path() / "remote.fifo";
             // Opening a FIFO for reading normally blocks until someone opens it for writing, so a
             // plain open would hang the test here.
             EXPECT_EQ(mkfifo(path.c_str(), 0644), 0);
             return path;
         }},
        {"a folder", [this] { return folder.Path(); }},
        {"a file past the cap",
         [&] {
             // The key and the closing characters come on top of the filler, so the file is 17
             // bytes over the limit while still being well-formed JSON.
             return file(R"({"AdsConfig": ")" + std::string(engine::FileRemoteConfig::MAX_FILE_BYTES, 'x') +
                         "\"}");
         }},
        {"nesting no parser may follow", [&] { return file(std::string(100000, '{')); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine.services().remoteConfig = std::make_unique<engine::FileRemoteConfig>(c.make());
        engine::LogCapture log;
        auto* controller = engine::GameObject::Create("Skylark")->AddComponent<SkylarkController>();
        controller->defaultParams = {{"AdsConfig", R"({"level":0,"time":30})"}};
        Frames(3);
        EXPECT_TRUE(log.Contains("Fetch failed!"));
        const std::vector<std::string> errors = log.Errors();
        // Counts the error lines that mention the remote config: none would leave the failure
        // unexplained, and several would repeat it.
        EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                                [](const std::string& line) {
                                    return line.find("remote config") != std::string::npos;
                                }),
                  1)
            << "one line says why";
        std::optional<game::AdsConfig> config = controller->GetRemoteConfig<game::AdsConfig>("AdsConfig");
        EXPECT_EQ(config ? config->time : -1, 30);
        engine::Destroy(controller->gameObject());
        Frames(1);
    }
}

TEST_F(SkylarkControllerTest, ADeepRemoteValueIsNoRecordAndLeavesTheCallerToDecide) {
    std::filesystem::path path = folder.Path() / "remote.json";
    // The brackets sit inside a JSON string, so the file itself is shallow. The depth is met only
    // when the value is parsed as a record.
    std::ofstream(path) << R"({"AdsConfig": ")" << std::string(100000, '[') << "\"}";
    engine.services().remoteConfig = std::make_unique<engine::FileRemoteConfig>(path);
    auto* controller = engine::GameObject::Create("Skylark")->AddComponent<SkylarkController>();
    controller->defaultParams = {{"AdsConfig", R"({"level":0,"time":30})"}};
    Frames(3);
    // The result is empty rather than the default of 30, so a caller must check it before use.
    EXPECT_FALSE(controller->GetRemoteConfig<game::AdsConfig>("AdsConfig"));
}

}  // namespace
