/*
 * Checks the shipped skeleton files against the names and looks the game depends on, so that a bad
 * export fails here and not on screen. One parameterized test loads each character through the
 * cache and looks up its animations, events and skins. The plain tests go further: one reads the
 * JSON directly to find a picture for each skin part, and others check skin layering and the joins
 * between the shopkeeper's animations. Skeletons are judged by their draw items, the list of
 * sprites with their world transforms.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/anim/Animation.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonDataCache.h"
#include "engine/platform/LogCapture.h"
#include "engine/platform/Resources.h"
#include "engine/render/SpriteLibrary.h"

namespace engine {
namespace {

/// The game plays these by name, and dresses these skins.
struct Character {
    const char* asset;
    std::vector<const char*> animations;
    std::vector<const char*> skins;
    // Looked for across all the character's animations together, so the list does not say which
    // animation has to send which event.
    std::vector<const char*> events;
};

// The plain tests below use the same suite name without deriving from this class. The
// parameterized runs are registered with a prefix such as "Pets/", which keeps them apart.
class SkeletonAssets : public ::testing::TestWithParam<Character> {};

TEST_P(SkeletonAssets, LoadWithEverythingTheGameAsksFor) {
    const Character& c = GetParam();
    LogCapture capture;
    auto data = SkeletonDataCache::Load(c.asset, Resources());
    ASSERT_NE(data, nullptr) << capture.Errors().front();

    for (const char* name : c.animations)
        EXPECT_NE(data->FindAnimation(name), nullptr) << name;
    // Pooled from each animation, so a name passes as soon as one of them sends it.
    std::vector<std::string> events;
    for (const Animation& a : data->animations) {
        for (const AnimationEvent& e : a.events)
            events.push_back(e.name);
    }
    for (const char* name : c.events)
        EXPECT_NE(std::find(events.begin(), events.end(), name), events.end()) << name;

    // Every character skin dresses the same slots, most of them.
    std::vector<size_t> dressed;
    for (const char* name : c.skins) {
        // A new skeleton for each skin, so that nothing worn before can fill a gap in this one.
        Skeleton skeleton(data);
        ASSERT_TRUE(skeleton.SetSkin(name));
        std::vector<SkeletonDrawItem> items;
        skeleton.CollectDrawItems({}, items);
        dressed.push_back(items.size());
        // The first skin is compared with itself and sets the count for the others. A skin that
        // lacks one part comes out one short and is named in the message.
        EXPECT_EQ(items.size(), dressed.front()) << name;
        for (const auto& item : items)
            EXPECT_TRUE(item.sprite.starts_with("Sprites/")) << item.sprite;
    }
    // Doubling avoids the rounding of a halved count: with 21 slots, 11 items pass and 10 do not.
    // The skins list must not be empty, since its first count is read here.
    EXPECT_GT(dressed.front() * 2, data->slots.size());
}

// Names have to match the files letter for letter, including "no start" with its space. An empty
// event list simply skips that search.
INSTANTIATE_TEST_SUITE_P(
    Characters, SkeletonAssets,
    ::testing::Values(Character{"Skeletons/cat",
                                {"run", "stop", "jump", "jump_super_R", "rocket_in", "rocket_ride",
                                 "rocket_out", "hit", "hit_cry", "cry", "stand", "win", "main"},
                                {"cat_1", "cat_2", "cat_3", "cat_4", "cat_5", "cat_6", "cat_7", "cat_8",
                                 "cat_9", "cat_10", "cat_11", "cat_12", "cat_13", "cat_14"},
                                {"on_ground", "on_fx"}},
                      Character{"Skeletons/dog",
                                {"main", "start_1", "start_2", "start_3", "scan", "not_found", "hide",
                                 "hide_2", "found", "idle", "main_down"},
                                {"boss_1", "boss_2", "boss_3", "boss_4", "boss_5", "boss_6"},
                                {}},
                      // The store's shopkeeper: dozes until the cat comes in, greets it, waits, trades.
                      Character{"Skeletons/shopkeeper",
                                {"no start", "start", "idle", "trade", "run", "main"},
                                {"default"},
                                {"on_ground"}}));

// A pet lacking one of these plays "main" in its place, so a missing one shows as a pet that stops
// following the cat's moves.
const std::vector<const char*> PET_ANIMATIONS = {"main", "run", "stop", "jump",   "stand",
                                                 "win",  "cry", "hit",  "hit_cry"};

// With a single skin there is nothing to compare it with, so for pets the check that more than
// half the slots are dressed carries the weight.
INSTANTIATE_TEST_SUITE_P(
    Pets, SkeletonAssets,
    ::testing::Values(Character{"Skeletons/Pets/pet_1_SkeletonData", PET_ANIMATIONS, {"default"}, {}},
                      Character{"Skeletons/Pets/pet_2_SkeletonData", PET_ANIMATIONS, {"default"}, {}},
                      Character{"Skeletons/Pets/pet_3_SkeletonData", PET_ANIMATIONS, {"default"}, {}},
                      Character{"Skeletons/Pets/pet_4_SkeletonData", PET_ANIMATIONS, {"default"}, {}},
                      Character{"Skeletons/Pets/pet_5_SkeletonData", PET_ANIMATIONS, {"default"}, {}},
                      Character{"Skeletons/Pets/pet_6_SkeletonData", PET_ANIMATIONS, {"default"}, {}}));

// A skin whose part has no picture draws a hole in the character without a word at load.
TEST(SkeletonAssets, EveryPartASkinNamesHasItsPicture) {
    // One library serves all the files, and it is asked for sprites by the same names the skins
    // use.
    SpriteLibrary art(TIPTOE_ASSETS_DIR);
    struct File {
        const char* path;
        size_t parts;  ///< at least this many, so a file that lost its skins is noticed
    };
    for (File f : {File{"Skeletons/cat.json", 21}, File{"Skeletons/dog.json", 21},
                   File{"Skeletons/Pets/pet_1_SkeletonData.json", 5},
                   File{"Skeletons/Pets/pet_2_SkeletonData.json", 5},
                   File{"Skeletons/Pets/pet_3_SkeletonData.json", 5},
                   File{"Skeletons/Pets/pet_4_SkeletonData.json", 5},
                   File{"Skeletons/Pets/pet_5_SkeletonData.json", 5},
                   File{"Skeletons/Pets/pet_6_SkeletonData.json", 5}, File{"Skeletons/coin.json", 2},
                   File{"Skeletons/bird.json", 2}, File{"Skeletons/falling_cover.json", 1},
                   File{"Skeletons/car.json", 5}, File{"Skeletons/shopkeeper.json", 16},
                   File{"Skeletons/portal.json", 10}, File{"Skeletons/tram.json", 8}}) {
        const char* file = f.path;
        std::ifstream in(std::string(TIPTOE_ASSETS_DIR) + "/" + file);
        // Parsed directly instead of through the skeleton loader, so that each skin entry is
        // visited whether or not a pose would draw it. A missing or broken file makes the parse
        // throw, which fails the test.
        auto skeleton = nlohmann::json::parse(in);
        size_t parts = 0;
        // The levels are skin, slot, then attachment, and one slot may hold several attachments
        // within a skin.
        for (const auto& [skin, slots] : skeleton.at("skins").items()) {
            for (const auto& [slot, attachments] : slots.items()) {
                for (const auto& [name, attachment] : attachments.items()) {
                    ++parts;
                    // An attachment may name its sprite; when it does not, its own key serves as
                    // the sprite name.
                    std::string sprite = attachment.value("sprite", name);
                    EXPECT_NE(art.Get(sprite), nullptr) << file << " " << skin << "/" << slot << "/" << name;
                }
            }
        }
        EXPECT_GE(parts, f.parts) << file;
    }
}

bool Draws(const Skeleton& skeleton, std::string_view sprite) {
    // Looks at what would really be drawn in the current pose, so a part that the skin holds but
    // no slot shows gives false.
    std::vector<SkeletonDrawItem> items;
    skeleton.CollectDrawItems({}, items);
    return std::any_of(items.begin(), items.end(), [&](auto& i) { return i.sprite == sprite; });
}

TEST(SkeletonAssets, DogAccessoryShowsOnlyWhenLayeredOverItsSkin) {
    auto data = SkeletonDataCache::Load("Skeletons/dog", Resources());
    ASSERT_NE(data, nullptr);
    Skeleton skeleton(data);
    skeleton.SetSkin("boss_1");
    // The hat must be absent first, or finding it later would prove nothing about the layering.
    EXPECT_FALSE(Draws(skeleton, "Sprites/dog/acc_1/hat"));

    auto outfit = std::make_shared<Skin>("custom_skin");
    // Both skins are merged into one, because a skeleton wears a single skin at a time. Setting
    // "acc_1" by itself would replace the dog's body instead of adding to it.
    outfit->AddSkin(*data->FindSkin("boss_1"));
    outfit->AddSkin(*data->FindSkin("acc_1"));
    skeleton.SetSkin(outfit);
    EXPECT_TRUE(Draws(skeleton, "Sprites/dog/acc_1/hat"));
    // Confirms that the accessory was added without pushing out the parts of the base skin.
    EXPECT_TRUE(Draws(skeleton, "Sprites/dog/boss_1/head"));
}

/// The pose `animation` gives at `time`, from the setup pose.
std::vector<SkeletonDrawItem> PoseAt(Skeleton& skeleton, const Animation& animation, float time) {
    // The order matters. The reset removes what the previous animation left on bones this one does
    // not key, and the world transforms have to be recomputed before draw items are collected from
    // them.
    skeleton.SetToSetupPose();
    animation.Apply(skeleton, time);
    skeleton.UpdateWorldTransform();
    std::vector<SkeletonDrawItem> items;
    skeleton.CollectDrawItems({}, items);
    return items;
}

// The store plays "start" and "trade" once and then "idle" in a loop: each must end where "idle"
// begins, or the shopkeeper jumps at the change.
TEST(SkeletonAssets, ShopkeeperEndsEachGreetingAndTradeWhereItsIdleBegins) {
    auto data = SkeletonDataCache::Load("Skeletons/shopkeeper", Resources());
    ASSERT_NE(data, nullptr);
    Skeleton skeleton(data);
    const Animation* idle = data->FindAnimation("idle");
    ASSERT_NE(idle, nullptr);
    const std::vector<SkeletonDrawItem> resting = PoseAt(skeleton, *idle, 0);
    for (const char* name : {"start", "trade"}) {
        const Animation* once = data->FindAnimation(name);
        ASSERT_NE(once, nullptr) << name;
        // Posed at exactly its duration, which is the frame a finished one-shot holds while "idle"
        // takes over.
        const std::vector<SkeletonDrawItem> end = PoseAt(skeleton, *once, once->duration);
        // Items are compared pair by pair below, so a differing count must stop the test before
        // the index runs past the shorter list. Matching by index also means that a change in
        // drawing order counts as a jump.
        ASSERT_EQ(end.size(), resting.size()) << name;
        for (size_t i = 0; i < end.size(); ++i) {
            SCOPED_TRACE(std::string(name) + " " + std::string(end[i].sprite));
            EXPECT_EQ(end[i].sprite, resting[i].sprite);
            // The two poses come from different keys, so they are allowed to differ by a
            // thousandth through float rounding.
            EXPECT_NEAR(end[i].world.tx, resting[i].world.tx, 1e-3);
            EXPECT_NEAR(end[i].world.ty, resting[i].world.ty, 1e-3);
            EXPECT_NEAR(end[i].world.a, resting[i].world.a, 1e-3);
            EXPECT_NEAR(end[i].world.c, resting[i].world.c, 1e-3);
        }
    }
}

}  // namespace
}  // namespace engine
