// Loads the content tables shipped in assets/Data and checks what assets/README.md promises about
// them: keys, references between tables, the level object ids, and the pacing of each layout.

#include "engine/platform/Resources.h"
#include "game/data/Catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using game::AchievementType;
using game::ItemType;
using game::ItemUnlockType;
using game::MapRegion;

// What a level object id stands for.
enum class Kind {
    Finish,
    GiftBox,
    PortalIn,
    PortalOut,
    Coins,
    Rocket,
    Special,
    Jump,
    Rolling,
    Cover,
    StartMarker,
    Slip,
    Slide,
    SlowZone,
    FastZone,
    Switch,
    Trap,
    Bird,
    Car,
    LevelHint,
    EndlessHint,
};

// The id table of assets/README.md.
struct IdGroup {
    // One kind may own several ids; the tests reason about kinds and never about single ids.
    Kind kind;
    std::vector<std::int32_t> ids;
};

// An id belongs in one group only, because KindOf stops at the first match. Ranges are no guide:
// 212 lies among the cover ids but is a start marker. An id missing here makes Placements fail
// every test that meets it.
const IdGroup ID_TABLE[] = {
    {Kind::Finish, {0}},
    {Kind::GiftBox, {1}},
    {Kind::PortalIn, {3}},
    {Kind::PortalOut, {4}},
    {Kind::Coins, {10, 11, 12, 13, 14}},
    {Kind::Rocket, {20}},
    {Kind::Special, {30, 31, 32}},
    {Kind::Jump, {100, 101, 102, 103, 110, 111, 120, 121}},
    {Kind::Rolling, {150, 151}},
    {Kind::Cover, {200, 201, 202, 220, 221, 222, 240, 241, 242}},
    {Kind::StartMarker, {212, 306}},
    {Kind::Slip, {300}},
    {Kind::Slide, {301}},
    {Kind::SlowZone, {310}},
    {Kind::FastZone, {311}},
    {Kind::Switch, {320}},
    {Kind::Trap, {330}},
    {Kind::Bird, {340}},
    {Kind::Car, {350}},
    {Kind::EndlessHint, {403}},
    {Kind::LevelHint, {404, 405}},
};

// Gives nullopt for an id in no group, such as 2, and leaves it to the caller to report it.
std::optional<Kind> KindOf(std::int32_t id) {
    for (const IdGroup& group : ID_TABLE) {
        if (std::find(group.ids.begin(), group.ids.end(), id) != group.ids.end()) return group.kind;
    }
    return std::nullopt;
}

// Kinds the game places on its own, or reads differently in a level run: never in a level's list.
bool ListedInLevels(Kind kind) {
    // Names what is forbidden, so a kind added to the enum is allowed in levels until it is listed
    // here.
    return kind != Kind::Special && kind != Kind::StartMarker && kind != Kind::EndlessHint;
}

// A bonus street has no watcher and runs on the level's controller switched off: nothing that
// ends, pauses or redirects a run.
bool ListedInBonusStreets(Kind kind) {
    // Names what is allowed, the other way round from ListedInLevels: a new kind is refused on
    // bonus streets until it is added.
    return kind == Kind::Coins || kind == Kind::FastZone || kind == Kind::SlowZone;
}

// Something a seated cat can hide behind.
bool HidesTheCat(Kind kind) {
    return kind == Kind::Cover || kind == Kind::Switch || kind == Kind::Trap;
}

// Both kinds count towards the jump spacing, but a rolling obstacle meets the cat earlier than its
// placement says; the spacing test corrects for that with ROLL_LEAD.
bool MustBeJumped(Kind kind) {
    return kind == Kind::Jump || kind == Kind::Rolling;
}

// The pacing the layouts are made for.
constexpr float RUN_SPEED = 5.0f;        // units per second
// Two seconds of running at RUN_SPEED.
constexpr float START_CLEAR = 10.0f;     // units before the first object, to get going
// 1.2 seconds of running, measured between the points where the obstacles meet the cat, not
// between their placements.
constexpr float JUMP_GAP = 6.0f;         // least distance between two obstacles to jump, units
// Leaves the player 0.4 seconds to spare at RUN_SPEED.
constexpr float HIDE_MARGIN = 2.0f;      // cover lies this far short of where the cat gets by the cone
constexpr float BEHIND_TRIGGER = 1.0f;   // cover at most this far before the trigger still hides a seated cat
// One second of running after the cone of the previous scan has come down.
constexpr float NEXT_SCAN_GAP = 5.0f;    // units past where the previous scan could catch the cat
constexpr float SWEEP_GAP = 8.0f;        // longest stretch without cover during a sweep, units
constexpr float RIDE_LENGTH = 30.0f;     // longest rocket ride, units
// Decides when a rolling obstacle starts to move, and so which cover lies too close before it.
constexpr float SPAWN_AHEAD = 7.0f;      // objects come onto the street this far ahead of the cat
constexpr float SEAT_PAST_COVER = 2.0f;  // farthest a hiding cat sits past its cover, units
constexpr float ROLL_LEAD = 2.0f;        // a rolling obstacle meets the cat this much before its place
constexpr float HIDE_HINT_OFFSET = 1.5f;  // the hiding hint shows this far past the first object
constexpr float EXIT_CLEAR = 6.0f;       // open street after an exit portal, while the screen fades in

// Labels for messages, indexed together with game::MAP_REGIONS, so both must keep the order USA,
// France, Japan.
constexpr const char* REGION_FILES[] = {"UsaLevelData", "FranceLevelData", "JapanLevelData"};

struct Placement {
    Kind kind;
    float distance;
};

// One watcher scan: the distance at which it starts, the seconds until the cone comes down, and a
// number whose value selects the behaviour. Above 0 it is timed, 0 and -2 are feints, and any
// other negative number, such as -1, is a sweep, so a scan falls into exactly one of the three
// groups.
struct Scan {
    float trigger;
    float wake;
    float kind;

    bool IsTimed() const { return kind > 0.0f; }
    bool IsFeint() const { return kind == 0.0f || kind == -2.0f; }
    bool IsSweep() const { return !IsTimed() && !IsFeint(); }
};

class ShippedContent : public testing::Test {
protected:
    // A table that does not load is a fatal failure here, and GoogleTest then skips the test body,
    // so the tests may take a loaded catalogue for granted.
    void SetUp() override {
        const engine::Resources resources(TIPTOE_ASSETS_DIR);
        const game::ContentSource source = [&](std::string_view name) {
            return resources.ReadText("Data/" + std::string(name));
        };
        std::string error;
        ASSERT_TRUE(catalogue.LoadTables(source, &error)) << error;
    }

    /// Every level of every region, with a label for messages.
    std::vector<std::pair<std::string, game::Level*>> Levels() {
        // The pointers lead into the catalogue's own tables and hold as long as the fixture leaves
        // those unchanged. They are not const because Placements and Scans take a mutable level.
        std::vector<std::pair<std::string, game::Level*>> all;
        for (std::size_t r = 0; r < game::MAP_REGIONS.size(); ++r) {
            for (game::Level& level : *catalogue.RegionLevels(game::MAP_REGIONS[r])) {
                all.emplace_back(std::string(REGION_FILES[r]) + " level " + std::to_string(level.level),
                                 &level);
            }
        }
        return all;
    }

    game::Catalogue catalogue;
};

/// The level's placements by distance (equal distances in list order), each with its kind; an id
/// outside the table fails the test and is left out.
std::vector<Placement> Placements(game::Level& level) {
    // Callers rely on the sorted result: front() is the first object the cat meets, and
    // DistancesOf passes the order on. ADD_FAILURE does not stop the test, so one run reports
    // every unknown id of a level.
    std::vector<Placement> placed;
    for (const game::Milestone& m : level.Milestone()) {
        const std::optional<Kind> kind = KindOf(m.id);
        if (!kind) {
            ADD_FAILURE() << "object id " << m.id << " at " << m.distance << " is not in the id table";
            continue;
        }
        placed.push_back({*kind, m.distance});
    }
    std::stable_sort(placed.begin(), placed.end(),
                     [](const Placement& a, const Placement& b) { return a.distance < b.distance; });
    return placed;
}

// Keeps the order of the list instead of sorting, so a scan listed too early shows up when
// neighbours are compared. A scan with fewer than three numbers fails the test and is left out,
// which keeps the indexing below within bounds; numbers after the third are ignored.
std::vector<Scan> Scans(game::Level& level) {
    std::vector<Scan> scans;
    for (const std::vector<float>& numbers : level.EnermyData()) {
        if (numbers.size() < 3) {
            ADD_FAILURE() << "a scan needs trigger, wake and kind; this one has " << numbers.size()
                          << " numbers";
            continue;
        }
        scans.push_back({numbers[0], numbers[1], numbers[2]});
    }
    return scans;
}

// Keeps the order of its input, so a list from Placements gives ascending distances. The plain
// function pointer accepts the kind predicates above as well as lambdas, provided these capture
// nothing.
std::vector<float> DistancesOf(const std::vector<Placement>& placed, bool (*wanted)(Kind)) {
    std::vector<float> found;
    for (const Placement& p : placed) {
        if (wanted(p.kind)) found.push_back(p.distance);
    }
    return found;
}

// Both ends belong to the range. An empty list gives false, which passes a check for obstacles but
// fails a check for cover.
bool AnyWithin(const std::vector<float>& distances, float from, float to) {
    return std::any_of(distances.begin(), distances.end(), [&](float d) { return d >= from && d <= to; });
}

// Asking for each number from 1 to Count finds gaps: 60 levels numbered 1 to 59 and 61 fail at 60.
// The level's own map is compared as well, because the win rewards are looked up by it.
TEST_F(ShippedContent, EveryRegionHasItsLevelsNumberedOnFromOne) {
    // France opens after the hundredth USA level.
    constexpr std::size_t LEAST_LEVELS[] = {100, 60, 60};
    for (std::size_t r = 0; r < game::MAP_REGIONS.size(); ++r) {
        const game::LevelTable& table = *catalogue.RegionLevels(game::MAP_REGIONS[r]);
        EXPECT_GE(table.Count(), LEAST_LEVELS[r]) << REGION_FILES[r];
        for (std::int32_t n = 1; n <= static_cast<std::int32_t>(table.Count()); ++n)
            EXPECT_NE(table.Find(n), nullptr) << REGION_FILES[r] << " has no level " << n;
        for (const game::Level& level : table) {
            EXPECT_EQ(int(level.map), int(game::MAP_REGIONS[r]))
                << REGION_FILES[r] << " level " << level.level;
        }
    }
    EXPECT_GE(catalogue.bonusLv.size(), 8u);
}

// Compares the parsed lists with the raw strings they come from, so a string that yields no entry
// makes the sizes differ. The other tests see parsed entries only and would pass over a dropped
// object or scan, which makes this one their foundation.
TEST_F(ShippedContent, EveryStringOfEveryLevelReads) {
    std::vector<game::Level*> all;
    for (auto& [name, level] : Levels())
        all.push_back(level);
    for (game::Level& level : catalogue.bonusLv)
        all.push_back(&level);
    for (game::Level* level : all) {
        SCOPED_TRACE("level " + std::to_string(level->level) + " of map " + std::to_string(int(level->map)));
        EXPECT_EQ(level->Milestone().size(), level->object.size()) << "a placement string does not read";
        EXPECT_EQ(level->EnermyData().size(), level->enermyDataString.size())
            << "a scan string does not read";
    }
}

// Walks the sorted placements once, counting finishes, gift boxes and entry portals and
// remembering the portal distances. The finish must match totalDistance exactly, without
// tolerance, and skips the check on the start clearance, which is meant for objects on the way.
TEST_F(ShippedContent, LevelsPlaceOnlyListedObjectsAndEndAtTheFinish) {
    for (auto& [name, level] : Levels()) {
        SCOPED_TRACE(name);
        const std::vector<Placement> placed = Placements(*level);
        ASSERT_FALSE(placed.empty());
        int finishes = 0, gifts = 0, entries = 0;
        std::optional<float> entry, exit;
        for (const Placement& p : placed) {
            EXPECT_TRUE(ListedInLevels(p.kind))
                << "the game places the object at " << p.distance << " itself";
            EXPECT_LE(p.distance, level->totalDistance) << "beyond the finish";
            if (p.kind == Kind::Finish) {
                ++finishes;
                EXPECT_EQ(p.distance, level->totalDistance)
                    << "the finish stands at the level's total distance";
                continue;
            }
            EXPECT_GE(p.distance, START_CLEAR) << "too close to the start";
            if (p.kind == Kind::GiftBox) ++gifts;
            if (p.kind == Kind::PortalIn) {
                ++entries;
                entry = p.distance;
            }
            if (p.kind == Kind::PortalOut) exit = p.distance;
        }
        EXPECT_EQ(finishes, 1);
        EXPECT_LE(gifts, 1);
        EXPECT_LE(entries, 1) << "a second portal would find the bonus run still marked as playing";
        EXPECT_EQ(entry.has_value(), exit.has_value()) << "an entry portal comes with its exit point";
        // If one of the two is absent, the check above has already reported it, and there is
        // nothing to compare.
        if (entry && exit) {
            EXPECT_GT(*exit, *entry) << "the exit point lies after the entry portal";
        }
    }
}

TEST_F(ShippedContent, ObstaclesLeaveRoomToJumpAndToSeeThemComing) {
    for (auto& [name, level] : Levels()) {
        SCOPED_TRACE(name);
        const std::vector<Placement> placed = Placements(*level);
        // Where each obstacle meets the cat.
        std::vector<float> jumps;
        // Spacing is taken where obstacles meet the cat. A jump at 33 and a rolling obstacle at 40
        // stand 7 apart, but the second arrives at 38, which leaves 5 and fails JUMP_GAP.
        for (const Placement& p : placed) {
            if (MustBeJumped(p.kind))
                jumps.push_back(p.distance - (p.kind == Kind::Rolling ? ROLL_LEAD : 0.0f));
        }
        // The lead can swap neighbours: a jump at 39 and a rolling obstacle at 40 become 39 and
        // 38. Unsorted, the difference would be negative.
        std::sort(jumps.begin(), jumps.end());
        for (std::size_t i = 1; i < jumps.size(); ++i) {
            EXPECT_GE(jumps[i] - jumps[i - 1], JUMP_GAP)
                << "obstacles at " << jumps[i - 1] << " and " << jumps[i];
        }
        // A rocket at 50 claims 50 to 80, both ends included, and jumps are taken at their meeting
        // points here too.
        for (float rocket : DistancesOf(placed, [](Kind k) { return k == Kind::Rocket; })) {
            EXPECT_FALSE(AnyWithin(jumps, rocket, rocket + RIDE_LENGTH))
                << "an obstacle in the ride from " << rocket;
        }
        // Back from a bonus street the screen fades in from black: nothing to jump or hide from
        // until the player can see the street again.
        for (float exit : DistancesOf(placed, [](Kind k) { return k == Kind::PortalOut; })) {
            EXPECT_FALSE(AnyWithin(jumps, exit, exit + EXIT_CLEAR)) << "an obstacle just past the exit at " << exit;
            // Feints count as well: any scan that starts in the stretch behind the exit is
            // refused, whatever its kind.
            for (const Scan& scan : Scans(*level)) {
                EXPECT_FALSE(scan.trigger >= exit && scan.trigger <= exit + EXIT_CLEAR)
                    << "the watcher wakes just past the exit at " << exit;
            }
        }
        // A rolling obstacle that came out while the cat waits out a scan would roll into it.
        const std::vector<float> cover = DistancesOf(placed, HidesTheCat);
        // An obstacle at 60 comes out when the cat is at 53. A hiding cat may sit 2 units past its
        // cover, so cover anywhere from 51 to 60 could hold the cat while the obstacle rolls.
        for (float rolling : DistancesOf(placed, [](Kind k) { return k == Kind::Rolling; })) {
            EXPECT_FALSE(AnyWithin(cover, rolling - SPAWN_AHEAD - SEAT_PAST_COVER, rolling))
                << "the obstacle rolling from " << rolling << " comes out while the cat hides";
        }
    }
}

// Follows each scan along the street: is there cover to reach before the cone, is the cat free to
// use it, and does the next scan come late enough? A last scan that sweeps adds the demand that
// cover continues up to the finish.
TEST_F(ShippedContent, CoverAnswersEveryScan) {
    for (auto& [name, level] : Levels()) {
        SCOPED_TRACE(name);
        const std::vector<Placement> placed = Placements(*level);
        const std::vector<Scan> scans = Scans(*level);
        const std::vector<float> cover = DistancesOf(placed, HidesTheCat);
        const std::vector<float> rockets = DistancesOf(placed, [](Kind k) { return k == Kind::Rocket; });
        // Without a scan, scans.back() below would be undefined, so the level is reported and
        // left.
        if (scans.empty()) {
            ADD_FAILURE() << "every level has a watcher that wakes";
            continue;
        }
        for (std::size_t i = 0; i < scans.size(); ++i) {
            const Scan& s = scans[i];
            SCOPED_TRACE("scan at " + std::to_string(s.trigger));
            EXPECT_GT(s.trigger, 0.0f);
            EXPECT_LT(s.trigger, level->totalDistance);
            EXPECT_GE(s.wake, 2.0f) << "at least a second between waking and the cone";
            EXPECT_LE(s.kind, 6.0f);
            // Where the cat has got, running on, when the cone comes down.
            const float reach = s.trigger + RUN_SPEED * s.wake;
            // With a trigger at 50 and a wake of 2 seconds the cat gets to 60, so cover must lie
            // between 49 and 58. A feint needs none.
            if (!s.IsFeint()) {
                EXPECT_TRUE(AnyWithin(cover, s.trigger - BEHIND_TRIGGER, reach - HIDE_MARGIN))
                    << "no cover in reach";
            }
            // The rocket's own distance is left out and the end of the ride is included: with a
            // rocket at 50, a scan may start at 50 but not again until past 80.
            for (float rocket : rockets) {
                EXPECT_FALSE(s.trigger > rocket && s.trigger <= rocket + RIDE_LENGTH)
                    << "wakes during a ride";
            }
            // Only the last scan may be a sweep. For the others the gap counts from where the cat
            // has got to: a scan at 50 with 2 seconds of wake reaches 60, so the next may start at
            // 65 at the earliest.
            if (i + 1 < scans.size()) {
                EXPECT_FALSE(s.IsSweep()) << "a sweep lasts to the finish; later scans are never used";
                EXPECT_GE(scans[i + 1].trigger, reach + NEXT_SCAN_GAP) << "the next scan would be skipped";
            }
        }
        // Measures the gaps from cover to cover, with the finish as the last stop. For a sweep at
        // 80 with cover at 84 and 91 and the finish at 100, the gaps are 7 and 9, and the second
        // fails. The way to the first cover needs no check here, because the loop above has
        // already demanded cover in reach.
        if (scans.back().IsSweep()) {
            std::vector<float> stops;
            std::copy_if(cover.begin(), cover.end(), std::back_inserter(stops),
                         [&](float d) { return d >= scans.back().trigger - BEHIND_TRIGGER; });
            stops.push_back(level->totalDistance);
            for (std::size_t i = 1; i < stops.size(); ++i) {
                EXPECT_LE(stops[i] - stops[i - 1], SWEEP_GAP) << "open street from " << stops[i - 1];
            }
        }
    }
}

TEST_F(ShippedContent, TutorialLevelsStartWithWhatTheirHintPointsAt) {
    game::LevelTable& usa = *catalogue.RegionLevels(MapRegion::USA);
    ASSERT_NE(usa.Find(1), nullptr);
    ASSERT_NE(usa.Find(2), nullptr);
    const std::vector<Placement> hiding = Placements(*usa.Find(1));
    const std::vector<Scan> hidingScans = Scans(*usa.Find(1));
    const std::vector<Placement> jumping = Placements(*usa.Find(2));
    // Guards the front() calls below, which are undefined on an empty list.
    ASSERT_FALSE(hiding.empty() || hidingScans.empty() || jumping.empty());
    EXPECT_EQ(hiding.front().kind, Kind::Cover);
    // With the first cover at 20 the hint shows at 21.5, so the first scan must start no later
    // than that.
    EXPECT_LE(hidingScans.front().trigger, hiding.front().distance + HIDE_HINT_OFFSET)
        << "the watcher must be awake when the hiding hint stops the cat";
    EXPECT_EQ(jumping.front().kind, Kind::Jump);
}

// At RUN_SPEED the limits of 15 and 25 seconds mean streets of 75 to 125 units. The watcher check
// looks at the raw strings, so even a scan that does not read counts as one. No object may stand
// at the very end, unlike in a level, where the finish does.
TEST_F(ShippedContent, BonusStreetsHoldOnlyHarmlessObjects) {
    std::set<std::int32_t> numbers;
    for (game::Level& level : catalogue.bonusLv) {
        SCOPED_TRACE("bonus level " + std::to_string(level.level));
        EXPECT_TRUE(numbers.insert(level.level).second) << "bonus level numbers are unique";
        EXPECT_TRUE(level.enermyDataString.empty()) << "no watcher on a bonus street";
        const float seconds = level.totalDistance / RUN_SPEED;
        EXPECT_GE(seconds, 15.0f) << "long enough to be worth the detour";
        EXPECT_LE(seconds, 25.0f) << "short enough not to keep the cat from its level";
        for (const Placement& p : Placements(level)) {
            EXPECT_TRUE(ListedInBonusStreets(p.kind)) << "object at " << p.distance;
            EXPECT_LT(p.distance, level.totalDistance) << "the exit portal stands at the end";
        }
    }
}

TEST_F(ShippedContent, EveryLevelHasItsWinReward) {
    std::set<std::pair<MapRegion, std::int32_t>> rewarded;
    std::map<MapRegion, const game::WindRewardData*> last;
    for (const game::WindRewardData& reward : catalogue.windRewardDatas) {
        EXPECT_TRUE(rewarded.insert({reward.map, reward.level}).second)
            << "a second entry for level " << reward.level << " of map " << int(reward.map)
            << " is never read";
        EXPECT_GT(reward.gold, 0);
        // Later entries overwrite earlier ones, so this ends up holding each region's last entry
        // in table order, not the one with the highest number.
        last[reward.map] = &reward;
    }
    for (auto& [name, level] : Levels()) {
        EXPECT_TRUE(rewarded.count({level->map, level->level})) << name;
    }
    for (MapRegion region : game::MAP_REGIONS) {
        // Must stop the test: indexing the map with an absent region would insert a null pointer,
        // which the comparison below would follow.
        ASSERT_TRUE(last.count(region));
        const game::Level* highest = catalogue.RegionLevels(region)->Highest();
        // Table order matters because of the fallback: an entry for level 12 appended after the
        // one for the region's highest level would fail here, although every level has its reward.
        EXPECT_EQ(last[region]->level, highest->level) << "the fallback entry is the region's last level";
    }
}

TEST_F(ShippedContent, ItemsAreUniqueAndUnlockCoherently) {
    std::set<std::int32_t> ids;
    std::set<std::string> names;
    // Counts are kept apart by unlock type, so a level item and a login item may both stand at 5,
    // but two level items may not.
    std::map<ItemUnlockType, std::set<std::int32_t>> counts;
    std::int32_t allLevels = 0;
    // Level items count across all regions: with 100, 60 and 60 levels the highest usable count is
    // 220.
    for (MapRegion region : game::MAP_REGIONS)
        allLevels += catalogue.GetLevelCount(region);
    for (const game::ItemData& item : catalogue.itemDatas) {
        SCOPED_TRACE(item.name);
        EXPECT_TRUE(ids.insert(item.id).second) << "id " << item.id << " twice";
        EXPECT_TRUE(names.insert(item.name).second) << "name twice";
        EXPECT_FALSE(item.displayname.empty());
        // The checks go through int because an enum read from a table can hold a number that has
        // no enumerator.
        EXPECT_GE(int(item.type), 1);
        EXPECT_LE(int(item.type), 5);
        EXPECT_GE(int(item.fx), 0);
        EXPECT_LE(int(item.fx), 2);
        switch (item.unlocktype) {
            case ItemUnlockType::Level:
                // The win screen's progress bar divides by the gap to the next level item.
                EXPECT_TRUE(counts[item.unlocktype].insert(item.count).second)
                    << "two level items at " << item.count;
                EXPECT_GE(item.count, 1);
                EXPECT_LE(item.count, allLevels) << "more levels than there are";
                break;
            case ItemUnlockType::DailyLogin:
                EXPECT_TRUE(counts[item.unlocktype].insert(item.count).second)
                    << "two login items at " << item.count;
                EXPECT_GE(item.count, 1);
                break;
            case ItemUnlockType::Shop:
                EXPECT_GT(item.count, 0) << "a price";
                break;
            case ItemUnlockType::GiftBox:
                EXPECT_NE(int(item.type), int(ItemType::Deco)) << "a gift box cannot show a decoration";
                break;
            // Also catches unlock numbers the game does not know, since those match none of the
            // cases above.
            default:
                EXPECT_TRUE(game::IsOwnedFromStart(item.unlocktype) ||
                            item.unlocktype == ItemUnlockType::Achiement)
                    << "unlock type " << int(item.unlocktype);
        }
    }
}

TEST_F(ShippedContent, StartingItemsAreOwnedFromTheStart) {
    struct Start {
        const char* name;
        ItemType type;
    };
    for (const Start& start : {Start{"cat_1", ItemType::PlayerSkin}, Start{"boss_1", ItemType::EnermySkin}}) {
        // Looks the item up by name, then checks the iterator before using it; end() must not be
        // followed.
        const auto found = std::find_if(catalogue.itemDatas.begin(), catalogue.itemDatas.end(),
                                        [&](const game::ItemData& i) { return i.name == start.name; });
        ASSERT_NE(found, catalogue.itemDatas.end()) << start.name;
        EXPECT_TRUE(game::IsOwnedFromStart(found->unlocktype)) << start.name;
        EXPECT_EQ(int(found->type), int(start.type)) << start.name;
    }
    // The cat house centres its view on the cat of item 101.
    ASSERT_NE(catalogue.FindItem(101), nullptr);
    EXPECT_EQ(catalogue.FindItem(101)->name, "cat_1");
}

// Checks the link between achievements and items from both sides. Each item reward must exist, be
// marked as earned by achievement and be paid only once, and each item so marked must be paid by
// some achievement. Counter numbers run downwards from 0 to WatchAds, which is why the range
// checks look reversed.
TEST_F(ShippedContent, AchievementsCoverEveryCounterAndRewardRealItems) {
    std::set<std::int32_t> ids, types, rewarded;
    for (const game::AchievementData& a : catalogue.achievements) {
        SCOPED_TRACE("achievement " + std::to_string(a.id));
        EXPECT_TRUE(ids.insert(a.id).second) << "id twice";
        types.insert(int(a.eventType));
        EXPECT_LE(int(a.eventType), 0) << "a counter nothing counts";
        EXPECT_GE(int(a.eventType), int(AchievementType::WatchAds)) << "a counter nothing counts";
        EXPECT_GT(a.value, 0);
        EXPECT_FALSE(a.detail.empty());
        // For coins the reward is an amount, so the item checks below do not apply; otherwise it
        // is an item id.
        if (a.rewardType == game::AchievementRewardType::Coin) {
            EXPECT_GT(a.reward, 0);
            continue;
        }
        const game::ItemData* item = catalogue.FindItem(a.reward);
        ASSERT_NE(item, nullptr) << "item " << a.reward << " does not exist";
        EXPECT_EQ(int(item->unlocktype), int(ItemUnlockType::Achiement)) << item->name;
        EXPECT_TRUE(rewarded.insert(a.reward).second) << "item " << a.reward << " rewarded twice";
    }
    // Counts down, as the counters do, and demands that no number in the range is left without an
    // achievement.
    for (int type = 0; type >= int(AchievementType::WatchAds); --type) {
        EXPECT_TRUE(types.count(type)) << "no achievement watches counter " << type;
    }
    for (const game::ItemData& item : catalogue.itemDatas) {
        if (item.unlocktype == ItemUnlockType::Achiement) {
            EXPECT_TRUE(rewarded.count(item.id)) << item.name << " can never be earned";
        }
    }
}

// The count a task's text asks for: its first number, or the one a word stands for ("a video",
// "your first pet", "twice"). "Finish every street" asks for the whole region.
std::int32_t CountInText(const std::string& text) {
    // A digit wins over a word, and stoi stops at the first character that is no digit: "Jump on 5
    // objects" gives 5, while "1,000" would give 1, so the texts must write large numbers without
    // separators. With neither a digit nor "twice" the answer is 1.
    const std::size_t digit = text.find_first_of("0123456789");
    if (digit != std::string::npos) return std::stoi(text.substr(digit));
    return text.find("twice") != std::string::npos ? 2 : 1;
}

TEST_F(ShippedContent, AchievementsAndEventsAskForWhatTheirTextsSay) {
    const std::map<AchievementType, std::pair<MapRegion, std::string>> regions = {
        {AchievementType::FinishMapUsa, {MapRegion::USA, "USA"}},
        {AchievementType::FinishMapFrance, {MapRegion::FRANCE, "France"}},
        {AchievementType::FinishMapJapan, {MapRegion::JAPAN, "Japan"}},
    };
    // Collections can be no larger than what the catalogue holds of their kind.
    const std::map<AchievementType, std::set<ItemType>> collected = {
        {AchievementType::CollectionCatSkin, {ItemType::PlayerSkin}},
        {AchievementType::CollectionDogSkin, {ItemType::EnermySkin}},
        {AchievementType::CollectionDogAcc, {ItemType::EnermyAcc}},
        {AchievementType::CollectionPet, {ItemType::Pet}},
        {AchievementType::CollectionDecor, {ItemType::Deco}},
        {AchievementType::CollectionSkin, {ItemType::PlayerSkin, ItemType::EnermySkin}},
    };
    // Each achievement passes up to three checks: a region counter must name its region in the
    // text, the value must agree with the text, and a collection must not ask for more than
    // exists. CollectionSkin counts cat and watcher skins together, so its limit is the sum of
    // both.
    for (const game::AchievementData& a : catalogue.achievements) {
        SCOPED_TRACE("achievement " + std::to_string(a.id) + ": " + a.detail);
        const auto region = regions.find(a.eventType);
        if (region != regions.end()) {
            EXPECT_NE(a.detail.find(region->second.second), std::string::npos) << "names another region";
        }
        // This wording holds no number, so the value is compared with the region's level count
        // instead. It therefore has to change whenever levels are added to that region.
        if (a.detail.find("every street") != std::string::npos) {
            ASSERT_NE(region, regions.end());
            EXPECT_EQ(a.value, catalogue.GetLevelCount(region->second.first));
        } else {
            EXPECT_EQ(a.value, CountInText(a.detail));
        }
        const auto kinds = collected.find(a.eventType);
        // Counters that collect nothing, such as watched ads, have no upper limit in the
        // catalogue.
        if (kinds == collected.end()) continue;
        const auto held =
            std::count_if(catalogue.itemDatas.begin(), catalogue.itemDatas.end(),
                          [&](const game::ItemData& i) { return kinds->second.count(i.type) > 0; });
        EXPECT_LE(a.value, held) << "more than the catalogue holds";
    }
    for (const game::EventData& e : catalogue.eventsData) {
        SCOPED_TRACE("event " + std::to_string(e.id) + ": " + e.detail);
        EXPECT_EQ(e.value, CountInText(e.detail));
    }
}

TEST_F(ShippedContent, EventsFillEveryDifficulty) {
    std::set<std::int32_t> ids;
    std::map<std::int32_t, int> perDifficulty;
    // Tallies events by difficulty while checking each one; the map starts an unseen difficulty at
    // 0.
    for (const game::EventData& e : catalogue.eventsData) {
        SCOPED_TRACE("event " + std::to_string(e.id));
        EXPECT_TRUE(ids.insert(e.id).second) << "id twice";
        EXPECT_NE(e.id, 0) << "0 is the id of the \"Complete Campaign\" bonus";
        EXPECT_GE(int(e.type), 0);
        EXPECT_LE(int(e.type), int(game::EventType::UseRocket));
        EXPECT_GT(e.value, 0);
        EXPECT_GT(e.reward, 0);
        EXPECT_FALSE(e.detail.empty());
        ++perDifficulty[e.diff];
    }
    // Indexing also inserts a difficulty that no event has, with a count of 0. After this loop the
    // keys 1 to 3 are certain to exist, so a size of 3 proves that there is no other; checked
    // before the loop, the size could be 3 with a wrong set of keys.
    for (std::int32_t diff : {1, 2, 3})
        EXPECT_GE(perDifficulty[diff], 2) << "difficulty " << diff;
    EXPECT_EQ(perDifficulty.size(), 3u) << "only difficulties 1 to 3 are ever drawn";
}

}  // namespace
