// How long the shipped streets give the player for each action, from the object templates and
// the cat's: a person presses a little late, so no obstacle, switch or trap may leave less than
// a quarter of a second to jump over it or to sit in the right place.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr float LEAST_WINDOW = 0.25f;  // seconds
constexpr int COVER_LAYER = 9;
constexpr int OBSTACLE_LAYER = 0;

json Template(const std::string& name) {
    std::ifstream in(fs::path(TIPTOE_ASSETS_DIR) / (name + ".json"));
    return json::parse(in);
}

/// A box collider in the template's own units: its x extent and its top.
struct Box {
    float left, right, top;
};

/// The box colliders on `layer` anywhere in `node`, placed by the positions above them.
void Boxes(const json& node, int layer, float x, float y, std::vector<Box>& found) {
    if (!node.is_object()) return;
    if (node.contains("position")) {
        x += node["position"].value("x", 0.0f);
        y += node["position"].value("y", 0.0f);
    }
    if (node.contains("components")) {
        for (const json& c : node["components"]) {
            if (c.value("type", "") != "BoxCollider2D") continue;
            const json& f = c["fields"];
            if (f.value("layer", 0) != layer) continue;
            const float cx = x + (f.contains("offset") ? f["offset"].value("x", 0.0f) : 0.0f);
            const float cy = y + (f.contains("offset") ? f["offset"].value("y", 0.0f) : 0.0f);
            const float w = f["size"].value("x", 0.0f), h = f["size"].value("y", 0.0f);
            found.push_back({cx - w / 2, cx + w / 2, cy + h / 2});
        }
    }
    if (node.contains("children")) {
        for (const json& child : node["children"])
            Boxes(child, layer, x, y, found);
    }
}

std::vector<Box> Boxes(const json& root, int layer) {
    std::vector<Box> found;
    Boxes(root, layer, 0, 0, found);
    return found;
}

class ActionWindows : public testing::Test {
protected:
    void SetUp() override {
        const json cat = Template("Characters/Cat");
        for (const json& c : cat["components"]) {
            if (c.value("type", "") != "PlayerController") continue;
            speed = c["fields"].value("speedMove", 0.0f);
            height = c["fields"].value("forceJump", 0.0f);
            up = c["fields"].value("timeJumpUp", 0.0f);
            down = c["fields"].value("timeJumpDown", 0.0f);
        }
        const std::vector<Box> body = Boxes(cat, 8);
        ASSERT_EQ(body.size(), 1u);
        width = body[0].right - body[0].left;
        ASSERT_GT(speed, 0);
    }
    float speed = 0, height = 0, up = 0, down = 0, width = 0;
};

TEST_F(ActionWindows, EveryObstacleLeavesAQuarterSecondToJumpOverIt) {
    for (const char* name :
         {"100_cone", "101_cardboard_box", "102_hydrant", "103_newspaper_bundle", "110_planter",
          "111_baguette_crate", "120_bonsai", "121_bucket", "150_barrel", "151_ball"}) {
        SCOPED_TRACE(name);
        const std::vector<Box> boxes = Boxes(Template(std::string("Objects/") + name), OBSTACLE_LAYER);
        ASSERT_FALSE(boxes.empty());
        for (const Box& box : boxes) {
            // The feet are above `top` for up * s + down * s seconds of a jump (it eases out to
            // `height` and back in), s = sqrt(1 - top / height); the cat is over the box for
            // (box + cat) / speed of them. A rolling obstacle only comes faster.
            const float above = (up + down) * std::sqrt(std::max(0.0f, 1 - box.top / height));
            const float over = (box.right - box.left + width) / speed;
            EXPECT_GE(above - over, LEAST_WINDOW)
                << "a box " << box.right - box.left << " wide, " << box.top << " high";
        }
    }
}

TEST_F(ActionWindows, SwitchesAndTrapsLeaveAQuarterSecondToSitWhereTheCoverFalls) {
    struct Case {
        const char* name;
        bool button;  ///< the seated cat has to be on its button too
    };
    for (const Case& c : {Case{"320_switch", true}, Case{"330_trap", false}}) {
        SCOPED_TRACE(c.name);
        const json root = Template(std::string("Objects/") + c.name);
        const std::vector<Box> cover = Boxes(root, COVER_LAYER);
        ASSERT_EQ(cover.size(), 1u);
        // Where the cat's left edge may be when it sits: wholly under the cover, on the button.
        float from = cover[0].left, to = cover[0].right - width;
        if (c.button) {
            const std::vector<Box> button = Boxes(root, 10);
            ASSERT_EQ(button.size(), 1u);
            from = std::max(from, button[0].left - width);
            to = std::min(to, button[0].right);
        }
        EXPECT_GE((to - from) / speed, LEAST_WINDOW);
    }
}

}  // namespace
