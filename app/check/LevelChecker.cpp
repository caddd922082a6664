#include "app/check/LevelChecker.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/check/LevelBot.h"
#include "app/check/LevelSelection.h"
#include "engine/EngineComponents.h"
#include "engine/EngineSystems.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/LogCapture.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Random.h"
#include "engine/platform/Resources.h"
#include "game/GameComponents.h"
#include "game/data/DataManager.h"
#include "game/foundation/Scenes.h"
#include "game/play/GameplayController.h"
#include "game/play/PlayerController.h"

namespace app {
namespace {

constexpr double FRAME = 1.0 / 60.0;
/// The same street every time unless --seed says otherwise (special items are drawn).
constexpr uint32_t DEFAULT_SEED = 1;
/// A run is given up when it takes longer than this many game seconds per unit of street,
/// plus a minute for pauses: the cat runs 5 units a second.
constexpr double SECONDS_PER_UNIT = 1.0;
constexpr double SPARE_SECONDS = 60.0;

/// A folder for one level's record, removed again when the level has been played.
class ScratchFolder {
public:
    explicit ScratchFolder(int index) {
        path_ = std::filesystem::temp_directory_path() /
                ("tiptoe-check-" + std::to_string(::getpid()) + "-" + std::to_string(index));
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

struct Outcome {
    bool won = false;
    std::string how;  ///< what ended the run
};

void PrintErrors(const std::vector<std::string>& errors, std::ostream& out) {
    for (const std::string& line : errors) out << "  [error] " << line << "\n";
}

std::string Units(float distance) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", distance);
    return text;
}

/// Where the record says the player stands: `level` of `region` is next to play.
void PutPlayerAt(game::MapRegion region, int level) {
    game::PlayerData& record = game::DataManager::Instance()->playerData;
    record.map = region;
    switch (region) {
        case game::MapRegion::USA: record.usaLevel = level; break;
        case game::MapRegion::FRANCE: record.franceLevel = level; break;
        case game::MapRegion::JAPAN: record.japanLevel = level; break;
    }
}

/// The run from the start button to its end, the bot at the pointer.
Outcome PlayRun(engine::Engine& engine, double maxSeconds) {
    game::GameplayController* run = game::GameplayController::Instance();
    run->isPlaying = true;
    run->OnStartGame();
    LevelBot bot(engine);
    const float total = run->curLevelData.totalDistance;
    for (double played = 0; played < maxSeconds; played += FRAME) {
        bot.Step();
        engine.Frame(FRAME);
        const std::string at = Units(run->DistanceTraveled()) + " of " + Units(total);
        if (run->hasFinish) return {true, "won at " + at};
        if (run->hasLose) {
            return {false, (run->loseByEnemy ? "seen by the watcher at " : "ran into an obstacle at ") + at};
        }
        game::PlayerController* cat = run->playerController.Get();
        if (!cat || !cat->gameObject()->activeInHierarchy()) return {false, "went into a portal at " + at};
    }
    return {false, "still running after " + std::to_string(static_cast<int>(maxSeconds)) + " s, at " +
                       Units(run->DistanceTraveled()) + " of " + Units(total)};
}

/// One level in a game of its own, so that nothing carries over from the level before.
Outcome PlayLevelAlone(const Options& options, game::MapRegion region, int level, int index) {
    ScratchFolder folder(index);
    engine::Engine engine;
    if (options.assetsDir) engine.resources().SetRoot(*options.assetsDir);
    engine.random().Seed(options.seed.value_or(DEFAULT_SEED));
    engine::PreferenceStore store(folder.path());
    engine.SetPreferences(&store);
    engine::SystemsConfig config;
    config.assetsDir = engine.resources().Root();
    config.size = {options.width, options.height};
    engine::EngineSystems systems(engine, config);
    engine::RegisterEngineComponents();
    game::RegisterGameComponents();
    game::RegisterScenes(engine.scenes());

    PutPlayerAt(region, level);
    engine.scenes().LoadScene(game::GAMEPLAY_SCENE);
    engine.Frame(FRAME);
    engine.Frame(FRAME);
    const game::Level& played = game::GameplayController::Instance()->curLevelData;
    if (played.level != level || played.map != region) return {false, "the street did not load"};
    Outcome outcome = PlayRun(engine, played.totalDistance * SECONDS_PER_UNIT + SPARE_SECONDS);
    engine.scenes().UnloadAll();
    return outcome;
}

/// PlayLevelAlone with the game's error lines kept in `errors` for the report (they often tell
/// why a level was lost: a missing template), its other lines dropped.
Outcome PlayLevel(const Options& options, game::MapRegion region, int level, int index,
                  std::vector<std::string>& errors) {
    engine::LogCapture log;
    Outcome outcome = PlayLevelAlone(options, region, level, index);
    errors = log.Errors();
    return outcome;
}

std::vector<int> LevelsFound(const LevelSelection::Part& part, const Options& options) {
    engine::Engine engine;
    if (options.assetsDir) engine.resources().SetRoot(*options.assetsDir);
    engine::RegisterEngineComponents();
    game::RegisterGameComponents();
    std::vector<int> numbers;
    game::LevelTable* table = game::DataManager::Instance()->RegionLevels(part.region);
    if (table) {
        for (const game::Level& level : *table) {
            if (level.level >= part.first && (part.last == 0 || level.level <= part.last))
                numbers.push_back(level.level);
        }
    }
    std::sort(numbers.begin(), numbers.end());
    engine.scenes().UnloadAll();
    return numbers;
}

/// The level numbers of `part` that the catalogue has, ascending; `errors` gets the game's error
/// lines on the way (broken content).
std::vector<int> LevelsOf(const LevelSelection::Part& part, const Options& options,
                          std::vector<std::string>& errors) {
    engine::LogCapture log;
    std::vector<int> numbers = LevelsFound(part, options);
    errors = log.Errors();
    return numbers;
}

}  // namespace

int CheckLevels(const Options& options, std::ostream& out) {
    std::string error;
    std::optional<LevelSelection> selection = ParseLevelSelection(*options.checkLevels, error);
    if (!selection) {
        std::fprintf(stderr, "tiptoe: %s\n", error.c_str());
        return 2;
    }
    int passed = 0, failed = 0;
    for (const LevelSelection::Part& part : selection->parts) {
        const std::string region(game::MapRegionName(part.region));
        std::vector<std::string> errors;
        std::vector<int> levels = LevelsOf(part, options, errors);
        if (levels.empty()) {
            out << region << ": no such levels\n";
            PrintErrors(errors, out);
            ++failed;
        }
        for (int level : levels) {
            Outcome outcome = PlayLevel(options, part.region, level, passed + failed, errors);
            (outcome.won ? passed : failed)++;
            out << region << " " << level << (outcome.won ? " passed: " : " failed: ") << outcome.how << "\n";
            PrintErrors(errors, out);
            out << std::flush;
        }
    }
    out << passed << " passed, " << failed << " failed\n";
    return failed == 0 ? 0 : 1;
}

}  // namespace app
