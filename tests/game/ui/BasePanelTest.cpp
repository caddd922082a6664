/*
 * Checks how a panel opens and closes with and without an effect, and when it reports an end
 * through OnEndShow. Tests get a hidden panel from MakePanel(), call Show() or Hide(), let time
 * pass, then read the panel's state, its content's place or the shared counter. The scale pop runs
 * on real time and the slide on game time, so a frozen game separates them.
 */
#include "game/ui/BasePanel.h"

#include <gtest/gtest.h>

#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using game::BasePanel;
using game::FxShow;

constexpr engine::Vec2 CONTENT_PLACE{0, 300};

class BasePanelTest : public testsupport::EngineFixture {
protected:
    /// A hidden panel, with a "targetFx" child laid out at CONTENT_PLACE when asked; its
    /// OnEndShow counts into `ends`.
    BasePanel* MakePanel(FxShow fx, bool withTarget = true) {
        GameObject* object = GameObject::Create("panel", nullptr, GameObject::TransformKind::Rect);
        if (withTarget) {
            // The child has to exist, at its final place, before the component is added: the panel
            // picks it up and remembers that place at creation.
            GameObject* target = GameObject::Create("targetFx", object, GameObject::TransformKind::Rect);
            target->rectTransform()->anchoredPosition = CONTENT_PLACE;
        }
        // Hidden before the component is added, so the panel starts closed.
        object->SetActive(false);
        auto* panel = object->AddComponent<BasePanel>();
        panel->fxShow = fx;
        panel->OnEndShow.AddListener([this] { ++ends; });
        return panel;
    }
    // Only for panels made with a target, since the pointer is used unchecked.
    static engine::Vec2 ContentPlace(const BasePanel* panel) { return panel->targetFx->anchoredPosition; }

    int ends = 0;
};

TEST_F(BasePanelTest, ShowAndHideOpenAndCloseWithTheirEffectAndReportTheEnds) {
    struct Case {
        FxShow fx;
        bool withTarget;
        bool showingWhileClosing;
        int endsAfterShow;
        int endsAfterHide;
    };
    // A pop reports both opening and closing, so the count goes 1 then 2. A slide reports only its
    // closing, 0 then 1. With no effect nothing is reported, and the panel is closed within a
    // frame of Hide().
    const Case cases[] = {
        {FxShow::None, true, false, 0, 0},
        {FxShow::Scale, true, true, 1, 2},
        {FxShow::MoveUp, true, true, 0, 1},
        // Without a target the effect is skipped whatever it says.
        {FxShow::Scale, false, false, 0, 0},
        {FxShow::MoveUp, false, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "fx " << static_cast<int>(c.fx) << " target " << c.withTarget);
        // The counter belongs to the fixture and is shared by all rows, so it is reset for each.
        ends = 0;
        BasePanel* panel = MakePanel(c.fx, c.withTarget);
        panel->Show();
        EXPECT_TRUE(panel->IsShowing());
        Seconds(1);
        EXPECT_EQ(ends, c.endsAfterShow);
        panel->Hide();
        Frames(1);
        // One frame into the closing, a panel with an effect is still open, because it is switched
        // off only when the effect ends.
        EXPECT_EQ(panel->IsShowing(), c.showingWhileClosing);
        Seconds(1);
        EXPECT_FALSE(panel->IsShowing());
        EXPECT_EQ(ends, c.endsAfterHide);
        panel->Hide();
        Seconds(1);
        EXPECT_EQ(ends, c.endsAfterHide) << "a hide of a closed panel is ignored";
    }
}

TEST_F(BasePanelTest, MoveUpSnapsTheContentDownAndSlidesItToWhereItWasLaidOut) {
    BasePanel* panel = MakePanel(FxShow::MoveUp);
    panel->Show();
    // No frame has run yet: Show() itself drops the content from y = 300 to 0 before the slide
    // begins.
    EXPECT_EQ(ContentPlace(panel), (engine::Vec2{0, 0}));
    Seconds(0.25);
    EXPECT_GT(ContentPlace(panel).y, 0);
    EXPECT_LT(ContentPlace(panel).y, CONTENT_PLACE.y);
    Seconds(0.5);
    EXPECT_EQ(ContentPlace(panel), CONTENT_PLACE);
    panel->Hide();
    Seconds(1);
    EXPECT_EQ(ContentPlace(panel), (engine::Vec2{0, 0}));
    // The hide left the content at 0. Had the panel read its place again on showing, it would now
    // slide to 0 and not to 300.
    panel->Show();
    Seconds(1);
    EXPECT_EQ(ContentPlace(panel), CONTENT_PLACE) << "the place is the one taken at creation";
}

TEST_F(BasePanelTest, PopsRunOnRealTimeDuringAFreezeWhileTheSlideWaitsForGameTime) {
    engine::Time::SetTimeScale(0);
    BasePanel* popping = MakePanel(FxShow::Scale);
    popping->Show();
    Seconds(0.5);
    EXPECT_EQ(popping->targetFx->localScale().x, 1.0f);
    EXPECT_EQ(ends, 1);
    popping->Hide();
    Seconds(0.5);
    EXPECT_FALSE(popping->IsShowing());
    EXPECT_EQ(ends, 2);

    BasePanel* sliding = MakePanel(FxShow::MoveUp);
    sliding->Show();
    Seconds(1);
    // A second of real time has not moved the slide at all. It is held, not lost, and finishes
    // once the time scale is 1 again.
    EXPECT_EQ(ContentPlace(sliding), (engine::Vec2{0, 0}));
    engine::Time::SetTimeScale(1);
    Seconds(1);
    EXPECT_EQ(ContentPlace(sliding), CONTENT_PLACE);
}

TEST_F(BasePanelTest, ShowingDuringTheClosingEffectKeepsThePanelOpen) {
    struct Case {
        FxShow fx;
        int ends;  ///< the closing's end never runs; a pop-in reports its own
    };
    // The pop counts its first opening and its second, which makes 2; the slide opens silently, so
    // it stays at 0. A closing that still finished would add one to either.
    for (const Case& c : {Case{FxShow::Scale, 2}, Case{FxShow::MoveUp, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.fx));
        ends = 0;
        BasePanel* panel = MakePanel(c.fx);
        panel->Show();
        Seconds(1);
        panel->Hide();
        // Six frames are 0.1 s, partway through the closing. If Show() did not stop it, its end
        // would switch the panel off during the next second.
        Frames(6);
        panel->Show();
        Seconds(1);
        EXPECT_TRUE(panel->IsShowing());
        EXPECT_EQ(ends, c.ends);
        EXPECT_EQ(panel->targetFx->localScale().x, 1.0f);
        EXPECT_TRUE(panel->targetFx->gameObject()->activeSelf());
    }
}

TEST_F(BasePanelTest, ForceShowDrawsThePanelAboveItsSiblings) {
    GameObject* parent = GameObject::Create("canvas", nullptr, GameObject::TransformKind::Rect);
    BasePanel* panel = MakePanel(FxShow::None);
    panel->gameObject()->SetParent(parent);
    // Created after the panel joined the parent, this sibling takes index 1 and would be drawn on
    // top. ForceShow() has to move the panel from 0 to 1, the last place.
    GameObject::Create("later", parent, GameObject::TransformKind::Rect);
    panel->ForceShow();
    EXPECT_TRUE(panel->IsShowing());
    EXPECT_EQ(panel->gameObject()->GetSiblingIndex(), 1u);
}

}  // namespace
