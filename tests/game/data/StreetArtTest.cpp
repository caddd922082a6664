// The street is dressed from sprite folders keyed by region name (after the folder's suffix is
// removed) and from landmark templates; a region missing one of them plays on a bare street.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/EngineComponents.h"
#include "engine/platform/Resources.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/serial/TemplateLibrary.h"
#include "game/data/ResourceKey.h"
#include "support/EngineFixture.h"

namespace {

const char* const REGIONS[] = {"USA", "FRANCE", "JAPAN"};

// Fills a set with the keys game::ResourceKey makes from the folder's sprite names. insert reports
// whether the key was new, so two sprites that end in one key fail the test by name while the loop
// goes on; without that check the set would swallow the double.
std::set<std::string> Keys(engine::SpriteLibrary& art, const char* folder, const char* removed) {
    std::set<std::string> keys;
    for (const auto& sprite : art.LoadFolder(folder)) {
        bool fresh = keys.insert(game::ResourceKey(sprite->name, removed)).second;
        EXPECT_TRUE(fresh) << folder << ": two sprites share the key of " << sprite->name;
    }
    return keys;
}

TEST(StreetArtTest, EveryRegionHasItsRoadHousesTallBuildingsBackdropFlagPreviewAndCard) {
    engine::SpriteLibrary art(TIPTOE_ASSETS_DIR);
    struct Folder {
        const char* name;
        const char* removed;
    };
    // Each folder is paired with the suffix its sprite names carry, so that a bare region name is
    // left: a sprite USA_houses in Decos counts as USA.
    for (Folder folder : {Folder{"Roads", "_farl_buildings"}, Folder{"Bgs", "_farl_buildings"},
                          Folder{"MovingBgs", "_tall_buildings"}, Folder{"Decos", "_houses"},
                          Folder{"Flags", ""}, Folder{"MapPreviews", ""}, Folder{"MapCards", ""}}) {
        std::set<std::string> keys = Keys(art, folder.name, folder.removed);
        for (const char* region : REGIONS)
            EXPECT_TRUE(keys.count(region)) << folder.name << " " << region;
    }
    // Bgs must also hold a night picture, which is not in REGIONS and so is checked outside the
    // loop.
    EXPECT_TRUE(Keys(art, "Bgs", "_farl_buildings").count("night"));
}

using LandmarkTest = testsupport::EngineFixture;

TEST_F(LandmarkTest, EveryRegionHasTwoLandmarksThatDrawAPictureBehindTheStreet) {
    engine::RegisterEngineComponents();
    engine::Resources resources(TIPTOE_ASSETS_DIR);
    engine::TemplateLibrary templates(resources);
    engine::SpriteLibrary art(TIPTOE_ASSETS_DIR);
    for (const char* region : REGIONS) {
        std::vector<const engine::GameObject*> landmarks;
        std::string error;
        // The list and the error text are new for each region, so the count below is for one
        // folder; a failed load ends the test here with its message.
        ASSERT_TRUE(templates.LoadFolder(std::string("NationalWonders/") + region, landmarks, &error))
            << error;
        EXPECT_EQ(landmarks.size(), 2u) << region;
        for (const engine::GameObject* landmark : landmarks) {
            auto* sprite = landmark->GetComponent<engine::SpriteRenderer>();
            ASSERT_NE(sprite, nullptr) << landmark->name;
            EXPECT_NE(art.Get(sprite->spriteName()), nullptr) << landmark->name;
            // A lower order is drawn further back. The bound is strict: -81 passes, -80 fails.
            EXPECT_LT(sprite->sortingOrder, -80) << landmark->name << " must stay behind the tall buildings";
        }
    }
}

}  // namespace
