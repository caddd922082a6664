#include "app/check/LevelChecker.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/ScratchFolder.h"
#include "app/check/ForkedJobs.h"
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
#include "engine/render/SpriteLibrary.h"
#include "game/GameComponents.h"
#include "game/GameScenes.h"
#include "game/data/DataManager.h"
#include "game/foundation/Scenes.h"
#include "game/play/GameplayController.h"
#include "game/play/GameplayTravelController.h"
#include "game/play/PlayerController.h"
#include "game/play/objects/PortalObject.h"

namespace app {
namespace {

constexpr double FRAME = 1.0 / 60.0;
/// The same street every time unless --seed says otherwise (special items are drawn).
constexpr uint32_t DEFAULT_SEED = 1;
/// A run is given up when it takes longer than this many game seconds per unit of street,
/// plus a minute for pauses: the cat runs 5 units a second.
constexpr double SECONDS_PER_UNIT = 1.0;
constexpr double SPARE_SECONDS = 60.0;
/// What a bonus run may take on top, fades and the start tap included.
constexpr double BONUS_RUN_SECONDS = 60.0;
/// What an endless street is given, in units of street: the longest levels are about this long.
constexpr double ENDLESS_STREET_UNITS = 300.0;
struct Outcome {
    bool won = false;
    std::string how;  ///< what ended the run
};

std::string Units(float distance) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", distance);
    return text;
}

/// How many entry portals the level places with an exit after them: the ones that lead to
/// a bonus street.
int EntryPortals(game::Level level) {
    const auto& templates = game::DataManager::Instance()->objects;
    std::vector<game::Milestone> placements = level.Milestone();
    std::stable_sort(
        placements.begin(), placements.end(),
        [](const game::Milestone& a, const game::Milestone& b) { return a.distance < b.distance; });
    int count = 0;
    for (auto m = placements.begin(); m != placements.end(); ++m) {
        auto found = templates.find(m->id);
        const auto* portal =
            found != templates.end() ? found->second->GetComponent<game::PortalObject>() : nullptr;
        const auto exit = [&m](const game::Milestone& e) { return e.id == m->id + 1; };
        if (portal && portal->inPortal && std::any_of(m + 1, placements.end(), exit)) ++count;
    }
    return count;
}

/// Counts the bonus runs a level run goes through: each time the bonus street comes on.
class BonusRunCounter {
public:
    void Frame() {
        const bool on = engine::FindObjectOfType<game::GameplayTravelController>() != nullptr;
        if (on && !wasOn_) ++count_;
        wasOn_ = on;
    }
    int count() const { return count_; }

private:
    bool wasOn_ = false;
    int count_ = 0;
};

std::string Milliseconds(float seconds) { return std::to_string(static_cast<int>(std::lround(seconds * 1000))); }

/// ", narrowest window N ms (kind); cover N, jump N ms" for what the bot met, or nothing.
std::string NarrowestWindow(const LevelBot& bot) {
    const LevelBot::Window& window = bot.Narrowest();
    if (window.kind.empty()) return "";
    std::string kinds;
    for (const auto& [kind, seconds] : bot.NarrowestOfEachKind())
        kinds += (kinds.empty() ? "; " : ", ") + kind + " " + Milliseconds(seconds);
    return ", narrowest window " + Milliseconds(window.seconds) + " ms (" + window.kind + ")" + kinds + " ms";
}

/// The run from the start button to its end, the bot at the pointer.
Outcome PlayRun(engine::Engine& engine, double maxSeconds, LevelBot::Lateness lateness) {
    game::GameplayController* run = game::GameplayController::Instance();
    run->StartRun();
    LevelBot bot(engine, LevelBot::Aim::Win, lateness);
    BonusRunCounter bonus;
    const float total = run->curLevelData.totalDistance;
    const int portals = EntryPortals(run->curLevelData);
    const auto bonusRuns = [&] {
        return portals == 0
                   ? std::string()
                   : ", bonus run " + std::to_string(bonus.count()) + " of " + std::to_string(portals);
    };
    maxSeconds += portals * BONUS_RUN_SECONDS;
    for (double played = 0; played < maxSeconds; played += FRAME) {
        bot.Step();
        engine.Frame(FRAME);
        bonus.Frame();
        const std::string at = Units(run->DistanceTraveled()) + " of " + Units(total);
        if (run->hasFinish()) return {bonus.count() == portals, "won at " + at + bonusRuns() + NarrowestWindow(bot)};
        if (run->hasLose()) {
            return {false, (run->loseByEnemy() ? "seen by the watcher at " : "ran into an obstacle at ") + at +
                               bonusRuns() + NarrowestWindow(bot)};
        }
    }
    return {false, "still running after " + std::to_string(static_cast<int>(maxSeconds)) + " s, at " +
                       Units(run->DistanceTraveled()) + " of " + Units(total) + bonusRuns()};
}

/// A bonus street on its own: the cat goes through an entry portal from the home screen and
/// the bot plays the street behind it to its exit.
Outcome PlayBonusStreet(engine::Engine& engine, int number) {
    game::GameplayController* run = game::GameplayController::Instance();
    game::GameplayTravelController* travel = game::GameplayTravelController::Instance();
    travel->nextBonusLevel = number;
    run->portalInId = game::GameplayController::ENTRY_PORTAL_ID;
    run->OnEnterPortal();
    LevelBot bot(engine);
    double started = -1;
    for (double played = 0; played < BONUS_RUN_SECONDS; played += FRAME) {
        bot.Step();
        engine.Frame(FRAME);
        if (travel->isPlaying() && started < 0) started = played;
        const float total = travel->curLevelData.totalDistance;
        const std::string at = Units(travel->DistanceTraveled()) + " of " + Units(total);
        if (travel->hasFinish()) {
            return {true, "reached the exit at " + at + " in " + Units(static_cast<float>(played - started)) +
                              " s"};
        }
    }
    return {false, "still running after " + std::to_string(static_cast<int>(BONUS_RUN_SECONDS)) + " s, at " +
                       Units(travel->DistanceTraveled())};
}

/// An endless run over every level of every region, the bot at the pointer, until it has
/// crossed `streets` streets or is caught.
Outcome PlayEndless(engine::Engine& engine, int streets) {
    // Every region stands at its last level and the run starts in the first: USA comes
    // last, the region the record is left in.
    game::DataManager* data = game::DataManager::Instance();
    for (auto region = game::MAP_REGIONS.rbegin(); region != game::MAP_REGIONS.rend(); ++region) {
        const game::LevelTable* table = data->RegionLevels(*region);
        int last = 1;
        for (const game::Level& level : table ? *table : game::LevelTable{}) last = std::max(last, level.level);
        data->MovePlayerTo(*region, last);
    }
    game::GameplayController* run = game::GameplayController::Instance();
    run->StartRun(game::GameplayMode::Endless);
    LevelBot bot(engine);
    std::string crossed;
    int begun = 0;
    float start = -1;
    const double maxSeconds = streets * (SECONDS_PER_UNIT * ENDLESS_STREET_UNITS + BONUS_RUN_SECONDS) + SPARE_SECONDS;
    const auto street = [&] {
        return std::string(game::MapRegionName(run->curEndlessLv.map)) + " " + std::to_string(run->curEndlessLv.level);
    };
    for (double played = 0; played < maxSeconds; played += FRAME) {
        bot.Step();
        engine.Frame(FRAME);
        if (run->endlessLvStart != start) {
            start = run->endlessLvStart;
            if (++begun > streets) {
                return {true, "crossed " + std::to_string(streets) + " streets (" + crossed + "), score " +
                                  std::to_string(run->EndlessScore())};
            }
            crossed += (crossed.empty() ? "" : ", ") + street();
        }
        if (run->hasLose()) {
            return {false, (run->loseByEnemy() ? "seen by the watcher on " : "ran into an obstacle on ") + street() +
                               " at " + Units(run->DistanceTraveled() - start) + " of " +
                               Units(run->curEndlessLv.totalDistance) + ", street " + std::to_string(begun)};
        }
    }
    return {false, "still running after " + std::to_string(static_cast<int>(maxSeconds)) + " s, on " + street()};
}

/// The images decoded for one level, kept for the next: every level shows the same streets.
std::shared_ptr<engine::SpriteLibrary> SharedSprites(const std::filesystem::path& assets) {
    static std::shared_ptr<engine::SpriteLibrary> sprites;
    if (!sprites || sprites->root() != assets) sprites = std::make_shared<engine::SpriteLibrary>(assets);
    return sprites;
}

/// One level (or bonus street) in a game of its own, so that nothing but decoded images
/// carries over from the level before.
Outcome PlayLevelAlone(const Options& options, const LevelSelection::Part& part, int level, int index) {
    const game::MapRegion region = part.bonus ? game::MapRegion::USA : part.region;
    ScratchFolder folder("check-" + std::to_string(index));
    engine::Engine engine;
    if (options.assetsDir) engine.resources().SetRoot(*options.assetsDir);
    engine.random().Seed(options.seed.value_or(DEFAULT_SEED));
    engine::PreferenceStore store(folder.path());
    engine.SetPreferences(&store);
    engine::SystemsConfig config;
    config.assetsDir = engine.resources().Root();
    config.size = {options.width, options.height};
    config.sprites = SharedSprites(config.assetsDir);
    engine::EngineSystems systems(engine, config);
    engine::RegisterEngineComponents();
    game::RegisterGameComponents();
    game::RegisterScenes(engine.scenes());

    game::DataManager::Instance()->MovePlayerTo(region, part.bonus ? 1 : level);
    engine.scenes().LoadScene(game::GAMEPLAY_SCENE);
    engine.Frame(FRAME);
    engine.Frame(FRAME);
    const game::Level& played = game::GameplayController::Instance()->curLevelData;
    if (part.endless) {
        Outcome outcome = PlayEndless(engine, level);
        engine.scenes().UnloadAll();
        return outcome;
    }
    if (part.bonus) {
        Outcome outcome = PlayBonusStreet(engine, level);
        engine.scenes().UnloadAll();
        return outcome;
    }
    if (played.level != level || played.map != region) return {false, "the street did not load"};
    const LevelBot::Lateness lateness{static_cast<float>(options.reactionMs) / 1000,
                                      static_cast<float>(options.jitterMs) / 1000,
                                      options.seed.value_or(DEFAULT_SEED)};
    Outcome outcome = PlayRun(engine, played.totalDistance * SECONDS_PER_UNIT + SPARE_SECONDS, lateness);
    engine.scenes().UnloadAll();
    return outcome;
}

/// The game's error lines, indented to stand under the line of the level they came from.
std::string ErrorLines(const std::vector<std::string>& errors) {
    std::string lines;
    for (const std::string& line : errors) lines += "  [error] " + line + "\n";
    return lines;
}

/// PlayLevelAlone with the game's error lines kept in `errors` for the report (they often tell
/// why a level was lost: a missing template), its other lines dropped.
Outcome PlayLevel(const Options& options, const LevelSelection::Part& part, int level, int index,
                  std::vector<std::string>& errors) {
    engine::LogCapture log;
    Outcome outcome = PlayLevelAlone(options, part, level, index);
    errors = log.Errors();
    return outcome;
}

std::vector<int> LevelsFound(const LevelSelection::Part& part, const Options& options) {
    engine::Engine engine;
    if (options.assetsDir) engine.resources().SetRoot(*options.assetsDir);
    if (part.endless) return {part.first};
    engine::RegisterEngineComponents();
    game::RegisterGameComponents();
    std::vector<int> numbers;
    const auto take = [&](const game::Level& level) {
        if (level.level >= part.first && (part.last == 0 || level.level <= part.last))
            numbers.push_back(level.level);
    };
    if (part.bonus) {
        for (const game::Level& level : game::DataManager::Instance()->bonusLv)
            take(level);
    } else if (game::LevelTable* table = game::DataManager::Instance()->RegionLevels(part.region)) {
        for (const game::Level& level : *table)
            take(level);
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

/// A level to play, or a part of the selection that names none.
struct Entry {
    const LevelSelection::Part* part;
    int level = 0;  ///< 0: the part has no such levels
    /// For a part with no levels: the game's error lines while looking (broken content).
    std::vector<std::string> errors = {};
};

std::string RegionName(const LevelSelection::Part& part) {
    if (part.endless) return "ENDLESS";
    return part.bonus ? "BONUS" : std::string(game::MapRegionName(part.region));
}

std::string LevelLine(const Entry& entry, const Outcome& outcome) {
    return RegionName(*entry.part) + " " + std::to_string(entry.level) + (outcome.won ? " passed: " : " failed: ") +
           outcome.how + "\n";
}

}  // namespace

int CheckLevels(const Options& options, std::ostream& out) {
    std::string error;
    std::optional<LevelSelection> selection = ParseLevelSelection(*options.checkLevels, error);
    if (!selection) {
        std::fprintf(stderr, "tiptoe: %s\n", error.c_str());
        return 2;
    }
    std::vector<Entry> entries;
    for (const LevelSelection::Part& part : selection->parts) {
        std::vector<std::string> errors;
        std::vector<int> levels = LevelsOf(part, options, errors);
        if (levels.empty()) entries.push_back({&part, 0, errors});
        for (int level : levels) entries.push_back({&part, level});
    }
    auto play = [&](size_t job) -> JobResult {
        const Entry& entry = entries[job];
        if (entry.level == 0) {
            return {false, RegionName(*entry.part) + ": no such levels\n" + ErrorLines(entry.errors)};
        }
        std::vector<std::string> errors;
        Outcome outcome = PlayLevel(options, *entry.part, entry.level, static_cast<int>(job), errors);
        return {outcome.won, LevelLine(entry, outcome) + ErrorLines(errors)};
    };
    auto lost = [&](size_t job, const std::string& why) -> JobResult {
        return {false, LevelLine(entries[job], {false, "the check stopped: " + why})};
    };
    int passed = 0, failed = 0;
    auto report = [&](size_t, const JobResult& result) {
        (result.ok ? passed : failed)++;
        out << result.text << std::flush;
    };
    RunJobs(entries.size(), options.jobs.value_or(ProcessorCount()), play, lost, report);
    out << passed << " passed, " << failed << " failed\n";
    return failed == 0 ? 0 : 1;
}

}  // namespace app
