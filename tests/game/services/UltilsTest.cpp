/*
 * Exercises small helpers: number formatting, shuffling, scale and fade effects, the main camera
 * lookup and the store link. Tests of effects step frames by hand and read the scale or alpha
 * partway and at the end. Plain text helpers run without an engine fixture.
 */
#include <gtest/gtest.h>

#include "engine/platform/Random.h"
#include "game/services/Ultils.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "support/RenderFixture.h"

using game::Ultils;

namespace {

using UltilsTest = testsupport::EngineFixture;

TEST(UltilsFormat, TwoDigitTime) {
    // Values below ten get a leading zero; longer ones are left whole, so 125 is not cut to two
    // digits.
    const std::pair<int, const char*> cases[] = {{0, "00"}, {7, "07"}, {9, "09"}, {10, "10"}, {12, "12"}, {125, "125"}};
    for (auto [value, text] : cases) EXPECT_EQ(Ultils::FormatNumberTime(value), text) << value;
}

TEST_F(UltilsTest, ShuffleOfTwoSwapsAboutHalfTheTimeAndLeavesShortListsAlone) {
    // A fixed seed makes the count the same on each run.
    engine.random().Seed(1);
    int swapped = 0;
    for (int i = 0; i < 2000; ++i) {
        std::vector<int> pair{1, 2};
        Ultils::Shuffle(pair);
        swapped += pair[0] == 2;
    }
    // A fair swap has a standard deviation of about 22 over 2000 tries, so 100 either way is
    // generous, yet a shuffle that never or always swaps still fails.
    EXPECT_NEAR(swapped, 1000, 100);
    std::vector<int> one{5}, none;
    Ultils::Shuffle(one);
    Ultils::Shuffle(none);
    EXPECT_EQ(one, std::vector<int>{5});
}

TEST_F(UltilsTest, PopsPlayOnRealTimeAndASecondShowRestartsFromNothing) {
    engine::GameObject* button = engine::GameObject::Create("claimBtn");
    // Starting inactive shows that the pop itself switches the object on.
    button->SetActive(false);
    engine::Time::SetTimeScale(0);  // a frozen run: the pop must still play
    bool shown = false;
    Ultils::ScaleShowFx(button->transform(), [&] { shown = true; });
    EXPECT_TRUE(button->activeSelf());
    Frames(6);  // 0.1 s: on its way up
    EXPECT_GT(button->transform()->localScale().x, 0.5f);
    Ultils::ScaleShowFx(button->transform(), [&] { shown = true; });
    // No frame has run since the second call, so the scale is reset inside the call, not by the
    // next update.
    EXPECT_EQ(button->transform()->localScale().x, 0.0f);
    // The pop takes 0.3 s, or 18 frames at 60 a second; the nineteenth absorbs rounding.
    Frames(19);  // 0.2 s up, 0.1 s down, and a frame to spare
    EXPECT_TRUE(shown);
    EXPECT_FLOAT_EQ(button->transform()->localScale().x, 1.0f);

    bool hidden = false;
    Ultils::ScaleHideFx(button->transform(), [&] { hidden = true; });
    Frames(25);
    EXPECT_TRUE(hidden);
    EXPECT_FALSE(button->activeSelf());
}

using UltilsUiTest = testsupport::RenderFixture;

TEST_F(UltilsUiTest, BlinkingTextAndReadyButtonsLoopUntilStopped) {
    engine::Canvas* canvas = MakeCanvas();
    auto* label = MakeBox("continueTxtIcon", canvas->gameObject(), {0, 0}, {300, 80})
                      ->gameObject()->AddComponent<engine::Text>();
    Ultils::FadeVfx(label);
    // A missing label is accepted and ignored.
    Ultils::FadeVfx(nullptr);
    Frames(60);
    EXPECT_LT(label->color.a, 0.05f);  // clear after a second
    Frames(60);
    EXPECT_GT(label->color.a, 0.95f);  // and back again

    auto* btnObject = MakeBox("adsBtn", canvas->gameObject(), {0, 0}, {200, 200})->gameObject();
    auto* button = btnObject->AddComponent<engine::Button>();
    Ultils::ReadyBtn(button);
    Ultils::ReadyBtn(button);  // a second call does not add a second pulse
    // Kill returns how many tweens it stopped, so 1 proves there was a single pulse. It also
    // clears the way for the disabled case below.
    EXPECT_EQ(engine::Tweens::Kill(btnObject->transform()), 1);
    button->SetInteractable(false);
    Ultils::ReadyBtn(button);
    Frames(10);
    // A button that cannot be pressed gets no pulse, so its scale has not moved after ten frames.
    EXPECT_FLOAT_EQ(btnObject->transform()->localScale().x, 1.0f);
}

TEST_F(UltilsUiTest, MainCameraIsFoundAgainAfterItIsGone) {
    auto* first = engine::GameObject::Create("Main Camera");
    first->AddComponent<engine::Camera>();
    EXPECT_EQ(Ultils::MainCam(), first->GetComponent<engine::Camera>());
    // Once the frame has run, a camera pointer kept from the first lookup would be stale, so the
    // second lookup must find the new object.
    engine::Destroy(first);
    Frames(1);
    auto* second = engine::GameObject::Create("Main Camera");
    second->AddComponent<engine::Camera>();
    EXPECT_EQ(Ultils::MainCam(), second->GetComponent<engine::Camera>());
}

// Searching backwards from position 0 can only match at the start, so a result of 0 means the link
// begins with this prefix.
TEST(UltilsStore, LinkNamesTheApp) { EXPECT_EQ(Ultils::GetUrlGameOnStore().rfind("market://details?id=", 0), 0u); }

}  // namespace
