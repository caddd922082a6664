/*
 * Feeds milestones to the placer and compares what it places, where, and how far the cat had run
 * by then. No run is played: the placer reads the distance through a callback, and the test itself
 * moves that distance on while a wait lasts. Markers and objects go into one list in the order
 * they come, so their order relative to each other is checked as well.
 */
#include "game/play/MilestonePlacer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineComponents.h"
#include "engine/core/GameObject.h"
#include "engine/platform/LogCapture.h"
#include "game/data/DataManager.h"
#include "game/play/objects/ObstacleObject.h"
#include "support/GameDataFixture.h"

namespace {

using game::Milestone;
using game::PlacementRules;

/// The placer driven the way a routine drives it, with the cat's distance moving on in
/// steps of 0.25 while a wait lasts.
class MilestonePlacerTest : public testsupport::GameDataFixture {
protected:
    // Equality compares the floats exactly. That works because the distance moves in quarters,
    // which a float holds without rounding.
    struct Placed {
        std::int32_t id;
        float at;
        float travelled;  ///< how far the cat had run when it was placed (or the marker reached)
        bool operator==(const Placed&) const = default;
    };

    void SetUp() override {
        GameDataFixture::SetUp();
        engine::RegisterEngineComponents();
        Template("bin", 200, 0);
        Template("gift", 1, 3);
    }
    // Milestones refer to templates by this id: 200 is the bin and 1 the gift. The tests use 404
    // as a marker and 77 as an id without a template.
    void Template(const std::string& file, int id, int type) {
        content.Write("Objects/" + file + ".json",
                      R"({"name": ")" + file + R"(", "components": [{"type": "ObstacleObject", "fields": {"id": )" +
                          std::to_string(id) + R"(, "type": )" + std::to_string(type) + "}}]}");
    }

    /// Places `milestones` under `rules` from `start`; markers and placements in order.
    std::vector<Placed> Place(std::vector<Milestone> milestones, PlacementRules rules, float start) {
        // Set before the placer is built, since the placer asks for the distance through the
        // callback.
        travelled = start;
        std::vector<Placed> seen;
        // `rules` is a copy, so the caller's rules keep their own marker handler. This has to be
        // set before the rules are moved into the placer.
        rules.onMarker = [&](const Milestone& m, float at) { seen.push_back({m.id, at, travelled}); };
        game::MilestonePlacer placer(milestones, std::move(rules), [this] { return travelled; },
                                     [&](const engine::GameObject&, const Milestone& m, float at) {
                                         seen.push_back({m.id, at, travelled});
                                         return engine::GameObject::Create("placed")
                                             ->AddComponent<game::ObstacleObject>();
                                     });
        // Each turn takes the next milestone and then waits for it. A wait that is ready at once
        // adds nothing, so several milestones can share one distance.
        while (placer.Next()) {
            auto wait = placer.Wait();
            while (!wait.await_ready()) travelled += 0.25f;
        }
        return seen;
    }

    float travelled = 0;
};

TEST_F(MilestonePlacerTest, ObjectsComeTheirLeadAheadInDistanceOrderAndMarkersWhenReached) {
    game::DataManager::Instance();
    struct Case {
        const char* what;
        PlacementRules rules;
        float start;
        std::vector<Placed> expected;
    };
    // Deliberately unsorted. By distance it is 5, 12, 20, 20, 30, and the marker 404 precedes the
    // gift because it is listed first.
    const std::vector<Milestone> street = {{200, 30}, {404, 20}, {200, 5}, {1, 20}, {200, 12}};
    // The offset shifts the whole street: with offset 100 and lead 8, the bin at 12 stands at 112
    // and is due at 104.
    auto rules = [](float offset, float lead, bool skipPassed) {
        PlacementRules r;
        r.offset = offset;
        r.lead = lead;
        r.skipPassed = skipPassed;
        r.markers = {404};
        return r;
    };
    PlacementRules noGift = rules(0, 7, true);
    // Turns down the gift; the marker at the same distance is still reported.
    noGift.filter = [](const Milestone& m, const engine::GameObject&) { return m.id != 1; };
    // With lead 7 from 0, the bin at 5 is due at once, the one at 12 at 5 and the one at 30 at 23.
    // The gift at 20 would be due at 13, but it comes after the marker, which holds the placer
    // until 20.
    const Case cases[] = {
        {"from the start", rules(0, 7, false), 0,
         {{200, 5, 0}, {200, 12, 5}, {404, 20, 20}, {1, 20, 20}, {200, 30, 23}}},
        {"skipping what is behind", rules(0, 7, true), 10, {{200, 12, 10}, {404, 20, 20}, {1, 20, 20}, {200, 30, 23}}},
        {"a later street with another lead", rules(100, 8, false), 100,
         {{200, 105, 100}, {200, 112, 104}, {404, 120, 120}, {1, 120, 120}, {200, 130, 122}}},
        {"with a filter", noGift, 10, {{200, 12, 10}, {404, 20, 20}, {200, 30, 23}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Place(street, c.rules, c.start), c.expected);
    }
}

TEST_F(MilestonePlacerTest, AnObjectWhoseTurnComesOnceTheCatIsPastItIsSkippedOnlyWhenPassedOnesAre) {
    game::DataManager::Instance();
    // The marker holds the placer until the cat is at 20.25; the bin at 20.2 is behind it then.
    const std::vector<Milestone> street = {{404, 20.1f}, {200, 20.2f}, {200, 25}};
    // Starting at 12.5 in quarters, 20.25 is the first distance past the marker at 20.1. The bin
    // at 25 is within the lead by then, so it comes at 20.25 in both cases.
    for (bool skipPassed : {false, true}) {
        SCOPED_TRACE(skipPassed);
        PlacementRules r;
        r.skipPassed = skipPassed;
        r.markers = {404};
        std::vector<Placed> expected = {{404, 20.1f, 20.25f}, {200, 20.2f, 20.25f}, {200, 25, 20.25f}};
        // Entry 1 is the bin at 20.2, which the cat has passed by 0.05 when its turn comes.
        if (skipPassed) expected.erase(expected.begin() + 1);
        EXPECT_EQ(Place(street, r, 12.5f), expected);
    }
}

TEST_F(MilestonePlacerTest, AMissingTemplateIsLoggedAndSkippedAndOnPlacedSeesTheRest) {
    game::DataManager::Instance();
    engine::LogCapture log;
    std::vector<std::vector<std::int32_t>> rests;
    PlacementRules r;
    // The span is read during the call and its ids are copied out for the comparison below.
    r.onPlaced = [&](game::Object&, const Milestone&, std::span<const Milestone> rest) {
        std::vector<std::int32_t> ids;
        for (const Milestone& m : rest) ids.push_back(m.id);
        rests.push_back(ids);
    };
    EXPECT_EQ(Place({{200, 1}, {77, 2}, {1, 3}}, r, 0), (std::vector<Placed>{{200, 1, 0}, {1, 3, 0}}));
    // The rest begins with the object just placed. Id 77 still appears in the first list, but gets
    // no call of its own because nothing was placed for it.
    EXPECT_EQ(rests, (std::vector<std::vector<std::int32_t>>{{200, 77, 1}, {1}}));
    EXPECT_TRUE(log.Contains("dont exist npc id 77"));
}

}  // namespace
