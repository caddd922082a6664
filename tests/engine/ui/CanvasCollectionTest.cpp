/*
 * Changes a canvas hierarchy step by step and checks that graphics collection and layout follow
 * each change. Three sibling images, a, b and c, form the starting point. Collected() turns each
 * collection into names in drawing order, so activity, order, nesting and clipping can be compared
 * in one list. Changes build on one another within a test, so the order of the steps matters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "support/RenderFixture.h"

using engine::GameObject;
using ::testing::ElementsAre;

namespace {

/// The canvas keeps what it found in its hierarchy between frames; every kind of change
/// must still reach the next collection.
class CanvasCollectionTest : public testsupport::RenderFixture {
protected:
    CanvasCollectionTest() {
        canvas = MakeCanvas();
        for (const char* name : {"a", "b", "c"}) {
            GameObject* element = MakeBox(name, canvas->gameObject(), {0, 0}, {100, 100})->gameObject();
            element->AddComponent<engine::Image>();
            elements.push_back(element);
        }
        canvas->Layout({540, 960});
    }

    /// The names of the graphics collected, in drawing order, "+" marking a clipped one.
    std::vector<std::string> Collected() {
        std::vector<engine::Canvas::Item> items;
        canvas->CollectGraphics(items);
        std::vector<std::string> names;
        for (const engine::Canvas::Item& item : items)
            names.push_back(item.graphic->gameObject()->name + (item.clip ? "+" : ""));
        return names;
    }

    engine::Canvas* canvas = nullptr;
    std::vector<GameObject*> elements;
};

TEST_F(CanvasCollectionTest, EveryChangeOfTheHierarchyReachesTheNextCollection) {
    // This first collection gives the canvas something to keep, so the changes after it test
    // whether kept results are renewed.
    ASSERT_THAT(Collected(), ElementsAre("a", "b", "c"));

    elements[1]->SetActive(false);
    EXPECT_THAT(Collected(), ElementsAre("a", "c"));
    elements[1]->SetActive(true);
    elements[0]->GetComponent<engine::Image>()->SetEnabled(false);
    EXPECT_THAT(Collected(), ElementsAre("b", "c"));
    elements[0]->GetComponent<engine::Image>()->SetEnabled(true);
    elements[2]->SetAsFirstSibling();
    EXPECT_THAT(Collected(), ElementsAre("c", "a", "b"));

    GameObject* d = MakeBox("d", elements[0], {0, 0}, {10, 10})->gameObject();
    d->AddComponent<engine::Image>();
    // A parent is drawn before its children and they come before its next sibling, which puts d
    // between a and b.
    EXPECT_THAT(Collected(), ElementsAre("c", "a", "d", "b"));
    elements[0]->AddComponent<engine::RectMask>();
    EXPECT_THAT(Collected(), ElementsAre("c", "a", "d+", "b"));
    // Leaving a takes d out from under the mask, so it loses its mark, and it is now drawn after
    // its new parent b.
    d->SetParent(elements[1], false);
    EXPECT_THAT(Collected(), ElementsAre("c", "a", "b", "d"));
    engine::Destroy(d);
    // Destroy takes effect as a frame ends, so the graphic is gone only after this step.
    Frames(1);
    EXPECT_THAT(Collected(), ElementsAre("c", "a", "b"));
}

TEST_F(CanvasCollectionTest, AControllerAddedOrSwitchedOffAfterALayoutCountsInTheNext) {
    auto* grid = canvas->gameObject()->AddComponent<engine::GridLayoutGroup>();
    canvas->Layout({540, 960});
    // The cells are 100 wide and set side by side, so their centres are at x 50, 150 and 250, and
    // b has the second.
    EXPECT_EQ(elements[1]->rectTransform()->anchoredPosition, (engine::Vec2{150, -50}));

    // Cells follow the active children: a child switched off gives up its cell.
    elements[0]->SetActive(false);
    canvas->Layout({540, 960});
    EXPECT_EQ(elements[1]->rectTransform()->anchoredPosition, (engine::Vec2{50, -50}));

    grid->SetEnabled(false);
    elements[0]->SetActive(true);
    // A position the grid would not assign: if it survives the layout, the disabled grid has left
    // the element alone.
    elements[1]->rectTransform()->anchoredPosition = {7, 7};
    canvas->Layout({540, 960});
    EXPECT_EQ(elements[1]->rectTransform()->anchoredPosition, (engine::Vec2{7, 7}));
}

}  // namespace
