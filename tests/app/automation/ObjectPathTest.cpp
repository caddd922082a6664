#include "app/automation/ObjectPath.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

namespace app {
namespace {

using engine::GameObject;
using ObjectPathTest = testsupport::EngineFixture;

// A store's rows: three siblings named alike, each with a "deco_1", and a second root of the same
// name, as a list built from one template has them.
TEST_F(ObjectPathTest, AnExactPathNamesOneObjectAmongSameNamedSiblingsAndFindsItAgain) {
    GameObject* store = GameObject::Create("storePanel");
    GameObject* rows[3];
    GameObject* decos[3];
    for (int i = 0; i < 3; ++i) {
        rows[i] = GameObject::Create("row", store);
        GameObject::Create("shadow", rows[i]);
        decos[i] = GameObject::Create("deco_1", rows[i]);
    }
    GameObject* twin = GameObject::Create("storePanel");
    GameObject* twinRow = GameObject::Create("row", twin);
    struct Case {
        GameObject* object;
        const char* path;
    };
    const Case cases[] = {
        {store, "storePanel[0]"},
        {decos[0], "storePanel[0]/row[0]/deco_1[0]"},
        {decos[2], "storePanel[0]/row[2]/deco_1[0]"},
        {rows[1], "storePanel[0]/row[1]"},
        {twinRow, "storePanel[1]/row[0]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(ExactPathOf(*c.object), c.path);
        EXPECT_EQ(FindObjectByPath(c.path), c.object);
    }
    // A script's path still searches descendants and takes the first match.
    EXPECT_EQ(FindObjectByPath("storePanel/deco_1"), decos[0]);
    EXPECT_EQ(FindObjectByPath("storePanel[0]/row[3]"), nullptr);
    EXPECT_EQ(FindObjectByPath("storePanel[0]/deco_1[0]"), nullptr) << "an indexed step is a direct child";
}

TEST_F(ObjectPathTest, ANameThatOnlyLooksIndexedIsAName) {
    GameObject* panel = GameObject::Create("panel");
    GameObject* odd = GameObject::Create("slot[x]", panel);
    GameObject* empty = GameObject::Create("slot[]", panel);
    EXPECT_EQ(FindObjectByPath("panel/slot[x]"), odd);
    EXPECT_EQ(FindObjectByPath("panel/slot[]"), empty);
}

}  // namespace
}  // namespace app
