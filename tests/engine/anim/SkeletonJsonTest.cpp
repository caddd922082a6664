/*
 * Checks that skeleton JSON is read into bones, slots, skins and animations with defaults filled
 * in, and that bad text gives null and a single line naming the key at fault. The bad texts form a
 * table that feeds one parameterised test, which calls SkeletonJson::Read directly. The last test
 * goes through SkeletonDataCache with files on disk, where the line is logged instead of returned.
 */
#include "engine/anim/SkeletonJson.h"

#include <gtest/gtest.h>

#include "TestSkeletons.h"
#include "engine/anim/SkeletonDataCache.h"
#include "engine/platform/LogCapture.h"
#include "engine/platform/Resources.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

TEST(SkeletonJson, ReadsBonesSlotsSkinsAndAnimationsWithDefaults) {
    auto data = animtest::Load(animtest::RIG);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->name, "Test/rig");
    ASSERT_EQ(data->bones.size(), 3u);
    // Parents are stored as indices into bones: "arm", the parent of "hand", is bone 1.
    EXPECT_EQ(data->bones[2].parent, 1);
    EXPECT_FLOAT_EQ(data->bones[1].rotation, 90);
    EXPECT_FLOAT_EQ(data->bones[1].scaleX, 1);

    // The index from FindSlot is used unchecked, so the slot has to exist in the rig.
    const SlotData& arm = data->slots[static_cast<size_t>(data->FindSlot("arm"))];
    EXPECT_EQ(arm.bone, 1u);
    EXPECT_FLOAT_EQ(arm.color.r, 1);
    // The last two hex digits are alpha: 80 is 128 of 255, about 0.502.
    EXPECT_NEAR(arm.color.a, 128.0f / 255.0f, 1e-6);

    EXPECT_EQ(data->defaultSkin->name(), "default");
    EXPECT_EQ(data->skins.size(), 3u);
    // Attachments are looked up by slot index and then by name; slot 0 is "back".
    const SpriteAttachment* plate = data->defaultSkin->GetAttachment(0, "plate");
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(plate->sprite, "Sprites/plate");
    EXPECT_FLOAT_EQ(plate->width, 4);

    EXPECT_FLOAT_EQ(data->FindAnimation("move")->duration, 1);  // from the last key
    EXPECT_FLOAT_EQ(data->FindAnimation("step")->duration, 2);  // given
    // The only key is at 0 s, so the length taken from the last key is 0.
    EXPECT_FLOAT_EQ(data->FindAnimation("lift")->duration, 0);
    EXPECT_EQ(data->FindAnimation("move")->events.size(), 3u);
    EXPECT_EQ(data->FindAnimation("nope"), nullptr);
}

TEST(SkeletonJson, MakesAnEmptyDefaultSkinWhenTheFileHasNone) {
    auto data = animtest::Load(R"({"bones": [{"name": "root"}]})");
    ASSERT_NE(data, nullptr);
    // Without this check the comparison below would also hold if both pointers were null.
    ASSERT_NE(data->defaultSkin, nullptr);
    EXPECT_EQ(data->FindSkin("default"), data->defaultSkin);
}

// A text to read and the message expected after the "Skeletons/bad: " prefix. The text is a
// std::string because one case builds 100000 brackets at run time.
struct BadCase {
    std::string text;
    const char* error;

    // GoogleTest calls this to print a parameter. Showing the message keeps failure output short,
    // where the text itself could run to 100000 characters.
    friend void PrintTo(const BadCase& c, std::ostream* os) { *os << c.error; }
};

class SkeletonJsonErrors : public ::testing::TestWithParam<BadCase> {};

TEST_P(SkeletonJsonErrors, GiveOneLineNamingTheKey) {
    std::string error;
    auto data = SkeletonJson::Read(GetParam().text, "Skeletons/bad", error);
    // A failed read gives no partial data: the result is null and the message is the whole report.
    EXPECT_EQ(data, nullptr);
    EXPECT_EQ(error, std::string("Skeletons/bad: ") + GetParam().error);
}

// The messages are compared in full, so rewording one in the reader means changing it here. Paths
// use [n] for array items and dots for object keys. 4444e2262 is too large for a double and fails
// in the parser, before any key is known, while 1e300 fits a double but not a float and is
// reported under its key. The bracket case stops at column 257, the first bracket beyond 256
// levels. A bone's parent must come earlier in the array, so naming a later one is an error.
INSTANTIATE_TEST_SUITE_P(
    Cases, SkeletonJsonErrors,
    ::testing::Values(
        BadCase{"{\"bones\": [",
                "not valid JSON: parse error at line 1, column 12: syntax error while parsing value - "
                "unexpected end of input; expected '[', '{', or a literal"},
        BadCase{"", "the file is empty"}, BadCase{" \n\t", "the file is empty"},
        BadCase{R"({"bones": [{"name": "a", "x": 4444e2262}]})",
                "not valid JSON: number overflow parsing '4444e2262'"},
        BadCase{std::string(100000, '['),
                "not valid JSON: parse error at line 1, column 257: nested deeper than 256 levels"},
        BadCase{"[]", "document: expected an object"}, BadCase{"{}", "bones: missing"},
        BadCase{R"({"bones": []})", "bones: at least one bone is needed"},
        BadCase{R"({"bones": [{"x": 1}]})", "bones[0].name: expected a non-empty string"},
        BadCase{R"({"bones": [{"name": "a"}, {"name": "a"}]})", "bones[1].name: duplicate bone \"a\""},
        BadCase{R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b"}]})",
                "bones[0].parent: \"b\" is not an earlier bone"},
        BadCase{R"({"bones": [{"name": "a", "x": "1"}]})", "bones[0].x: expected a number"},
        BadCase{R"({"bones": [{"name": "a", "y": 1e300}]})", "bones[0].y: number out of range"},
        BadCase{R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "b"}]})",
                "slots[0].bone: no bone \"b\""},
        BadCase{R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "color": "ff00zz"}]})",
                "slots[0].color: not a hex colour: \"ff00zz\""},
        BadCase{R"({"bones": [{"name": "a"}], "skins": {"red": {"hat": {}}}})",
                "skins.red.hat: no slot \"hat\""},
        BadCase{R"({"bones": [{"name": "a"}], "animations": {"a": {"bones": {"a": {"rotaton": []}}}}})",
                "animations.a.bones.a.rotaton: unknown bone timeline (expected translate, rotate or scale)"},
        BadCase{R"({"bones": [{"name": "a"}], "animations": {"a": {"bones": {"a": {"rotate": {}}}}}})",
                "animations.a.bones.a.rotate: expected an array"},
        BadCase{
            R"({"bones": [{"name": "a"}], "animations": {"a": {"bones": {"a": {"rotate": [{"time": 1}, {"time": 0.5}]}}}}})",
            "animations.a.bones.a.rotate[1].time: keys must be in time order"},
        BadCase{
            R"({"bones": [{"name": "a"}], "animations": {"a": {"bones": {"a": {"scale": [{"time": -1}]}}}}})",
            "animations.a.bones.a.scale[0].time: negative time"},
        BadCase{
            R"({"bones": [{"name": "a"}], "animations": {"a": {"bones": {"a": {"translate": [{"curve": "bezier"}]}}}}})",
            "animations.a.bones.a.translate[0].curve: expected \"linear\" or \"stepped\", not \"bezier\""},
        BadCase{
            R"({"bones": [{"name": "a"}], "animations": {"a": {"duration": 0.5, "events": [{"time": 1, "name": "e"}]}}})",
            "animations.a.duration: ends before its last key at 1.000000 s"},
        BadCase{R"({"bones": [{"name": "a"}], "animations": {"a": {"events": [{"time": 1}]}}})",
                "animations.a.events[0].name: expected a non-empty string"},
        BadCase{
            R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}], "animations": {"a": {"slots": {"s": {"attachment": [{"name": 3}]}}}}})",
            "animations.a.slots.s.attachment[0].name: expected a string"}));

// Load is given the path without an extension, and the logged line adds ".json" so that it names
// the real file. The subfolder stays in the name, and the parser's message follows unchanged.
TEST(SkeletonDataCache, AFileThatDoesNotReadIsNamedWithItsExtension) {
    tiptoe_test::TempFolder content;
    content.Write("Skeletons/empty.json", "");
    content.Write("Skeletons/Pets/torn.json", "{\"bones\": [");
    // Reads from the temporary folder, which is declared first and so outlives it.
    const Resources resources(content.Path());
    LogCapture log;
    EXPECT_EQ(SkeletonDataCache::Load("Skeletons/empty", resources), nullptr);
    EXPECT_EQ(SkeletonDataCache::Load("Skeletons/Pets/torn", resources), nullptr);
    EXPECT_EQ(log.Errors(),
              (std::vector<std::string>{
                  "Skeletons/empty.json: the file is empty",
                  "Skeletons/Pets/torn.json: not valid JSON: parse error at line 1, column 12: syntax error "
                  "while parsing value - unexpected end of input; expected '[', '{', or a literal"}));
}

}  // namespace
}  // namespace engine
