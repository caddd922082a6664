/*
 * Parses level selections such as USA:1-12,Japan:58-60 and compares the parts in the order
 * written, or checks that a text is refused with a one-line message.
 */
#include "app/check/LevelSelection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using game::MapRegion;

// A whole region reads as 1 to 0, where the last of 0 means that no end was given. Bonus and
// endless parts carry the USA region, so only the flags tell them from its normal levels.
struct Expected {
    MapRegion region;
    int first, last;
    bool bonus = false;
    bool endless = false;
};

void ExpectParts(const std::string& text, const std::vector<Expected>& expected) {
    SCOPED_TRACE(text);
    std::string error;
    std::optional<app::LevelSelection> selection = app::ParseLevelSelection(text, error);
    // Stops before an empty optional is dereferenced; it leaves this helper only, so later calls
    // in the same test still run.
    ASSERT_TRUE(selection) << error;
    ASSERT_EQ(selection->parts.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(selection->parts[i].region, expected[i].region);
        EXPECT_EQ(selection->parts[i].first, expected[i].first);
        EXPECT_EQ(selection->parts[i].last, expected[i].last);
        EXPECT_EQ(selection->parts[i].bonus, expected[i].bonus);
        EXPECT_EQ(selection->parts[i].endless, expected[i].endless);
    }
}

TEST(LevelSelectionTest, ReadsRegionsAndLevelRangesInAnyCase) {
    ExpectParts("all", {{MapRegion::USA, 1, 0}, {MapRegion::FRANCE, 1, 0}, {MapRegion::JAPAN, 1, 0}});
    ExpectParts("France", {{MapRegion::FRANCE, 1, 0}});
    ExpectParts("japan:4", {{MapRegion::JAPAN, 4, 4}});
    ExpectParts("USA:1-12,Japan:58-60", {{MapRegion::USA, 1, 12}, {MapRegion::JAPAN, 58, 60}});
    ExpectParts("Bonus,bonus:3,USA:6", {{MapRegion::USA, 1, 0, true}, {MapRegion::USA, 3, 3, true}, {MapRegion::USA, 6, 6}});
    // Endless alone reads as 5 to 5, a single level like endless:12, and not as an open range.
    ExpectParts("Endless,endless:12", {{MapRegion::USA, 5, 5, false, true}, {MapRegion::USA, 12, 12, false, true}});
}

TEST(LevelSelectionTest, RefusesWhatIsNoRegionOrNoLevelWithOneLine) {
    for (const char* text : {"", "mars", "USA:", "USA:0", "USA:5-2", "USA:1-", "USA:x", "USA:1,", "France:2.5", "bonus:",
                             "endless:", "endless:0", "endless:1-3"}) {
        std::string error;
        EXPECT_FALSE(app::ParseLevelSelection(text, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

}  // namespace
