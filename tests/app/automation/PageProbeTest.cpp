#include "app/automation/PageProbe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "support/RenderFixture.h"

namespace {

using engine::GameObject;

class PageProbeTest : public testsupport::RenderFixture {};

// The browser test taps what it finds through the probe: the rectangle must be where the
// element is drawn, in the same 0..1 screen points as a script's taps.
TEST_F(PageProbeTest, TellsWhereAndWhetherAnObjectIsAndTheGameClock) {
    engine::Canvas* canvas = MakeCanvas("homeScreenPanel");
    // 540 x 960 pixels show the 1080 x 1920 canvas at half size: a 216 x 192 box at the centre.
    MakeBox("startBtn", canvas->gameObject(), {0, 0}, {432, 384});
    GameObject::Create("hidden", canvas->gameObject(), GameObject::TransformKind::Rect)->SetActive(false);
    GameObject::Create("world");
    Frames(2, 0.25);

    EXPECT_EQ(std::string(tiptoe_probe("homeScreenPanel/startBtn")),
              R"({"time":0.5,"found":true,"active":true,"rect":[0.3,0.4,0.7,0.6]})");
    EXPECT_THAT(tiptoe_probe("homeScreenPanel/hidden"), testing::HasSubstr(R"("found":true,"active":false)"));
    EXPECT_EQ(std::string(tiptoe_probe("world")), R"({"time":0.5,"found":true,"active":true})");
    EXPECT_EQ(std::string(tiptoe_probe("nowhere")), R"({"time":0.5,"found":false})");
    EXPECT_EQ(std::string(tiptoe_probe(nullptr)), R"({"time":0.5,"found":false})");
}

}  // namespace
