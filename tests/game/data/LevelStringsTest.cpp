/*
 * Pins down how the text in level data becomes numbers: ParsePlacement reads one placed object,
 * ParseScan a list of floats, and game::Level applies them to its string lists. The tables of
 * cases run twice, under the default locale and under one with a decimal comma, and must give the
 * same results. The Level tests add which strings are dropped and when the parsed list is kept.
 */
#include "game/data/LevelStrings.h"

#include "tests/support/CommaLocale.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

// The text puts the distance first and the id second, while Milestone takes the id first: "12.5_3"
// is id 3 at distance 12.5.
struct PlacementCase {
    const char* text;
    std::optional<game::Milestone> expected;
};

// Either decimal mark is accepted, and spaces around a number are ignored. An id may carry a zero
// fraction, so "4_2.00" is 2 but "4_2.5" is refused. Parts after the second are ignored. A
// missing, malformed, non-finite or overflowing number refuses the whole placement.
const PlacementCase PLACEMENTS[] = {
    {"12.5_3", game::Milestone{3, 12.5f}},
    {"7,25_40", game::Milestone{40, 7.25f}},
    {"4.0_2", game::Milestone{2, 4.0f}},
    {"4_2.00", game::Milestone{2, 4.0f}},
    {"4_2,0", game::Milestone{2, 4.0f}},
    {"9_405_extra_parts", game::Milestone{405, 9.0f}},
    {" 1.5 _ 7 ", game::Milestone{7, 1.5f}},
    {"-2_1", game::Milestone{1, -2.0f}},
    {"4_2.5", std::nullopt},
    {"4_2.05", std::nullopt},
    {"12.5", std::nullopt},
    {"_3", std::nullopt},
    {"3_", std::nullopt},
    {"x_3", std::nullopt},
    {"1.2.3_3", std::nullopt},
    {"5_3x", std::nullopt},
    {"nan_3", std::nullopt},
    {"inf_3", std::nullopt},
    {"1e99_3", std::nullopt},
    {"5_99999999999", std::nullopt},
    {"", std::nullopt},
};

struct ScanCase {
    const char* text;
    std::vector<float> expected;
};

// Unlike a placement, a scan drops the parts it cannot read and keeps the rest: "5_x_3" gives 5
// and 3.
const ScanCase SCANS[] = {
    {"5_x_3", {5.0f, 3.0f}},
    {"1.5_2,25_-3", {1.5f, 2.25f, -3.0f}},
    {"5__3_", {5.0f, 3.0f}},
    {"7", {7.0f}},
    {"x_y", {}},
    {"", {}},
};

void ExpectAllCasesRead() {
    for (const PlacementCase& c : PLACEMENTS) {
        const auto parsed = game::ParsePlacement(c.text);
        ASSERT_EQ(parsed.has_value(), c.expected.has_value()) << '"' << c.text << '"';
        if (!parsed) continue;
        EXPECT_EQ(parsed->id, c.expected->id) << c.text;
        // Exact comparison works because the expected fractions, such as 12.5 and 7.25, are exact
        // in binary.
        EXPECT_EQ(parsed->distance, c.expected->distance) << c.text;
    }
    for (const ScanCase& c : SCANS) EXPECT_EQ(game::ParseScan(c.text), c.expected) << '"' << c.text << '"';
}

TEST(LevelStrings, PlacementsAndScansRead) { ExpectAllCasesRead(); }

TEST(LevelStrings, ReadTheSameUnderACommaDecimalLocale) {
    const tests::CommaLocale comma;
    ExpectAllCasesRead();
}

TEST(Level, PlacementsAreBuiltOnFirstUseAndRebuiltWhileEmpty) {
    game::Level level;
    level.object = {"2_10", "bad", "1,5_11"};
    // "bad" is dropped without leaving a gap, so "1,5_11" ends up at index 1.
    ASSERT_EQ(level.Milestone().size(), 2u);
    EXPECT_EQ(level.Milestone()[1].id, 11);
    level.object.push_back("3_12");
    EXPECT_EQ(level.Milestone().size(), 2u) << "parsed once, then kept";

    game::Level empty;
    EXPECT_TRUE(empty.Milestone().empty());
    empty.object = {"4_1"};
    EXPECT_EQ(empty.Milestone().size(), 1u) << "a level that gave nothing is parsed again";
}

TEST(Level, ScansSkipStringsWithoutNumbers) {
    game::Level level;
    level.enermyDataString = {"5_x_3", "none", "1"};
    // "none" adds no row at all, not an empty one, so row numbers can differ from string numbers.
    EXPECT_EQ(level.EnermyData(), (std::vector<std::vector<float>>{{5.0f, 3.0f}, {1.0f}}));
}

}  // namespace
