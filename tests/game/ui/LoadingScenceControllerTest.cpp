#include "game/ui/LoadingScenceController.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/data/DataManager.h"
#include "game/feedback/SoundController.h"
#include "support/RunFixture.h"

namespace {

using game::LoadingScenceController;

class LoadingScenceControllerTest : public testsupport::RunFixture {
protected:
    /// Opens the start scene with the bar set to `timeLoad` seconds, then records the fill
    /// drawn in each frame until "Gameplay" is active. Returns the frames that took.
    int LoadWith(float timeLoad) {
        engine.scenes().LoadScene(game::START_SCENE);
        Frames(1);
        LoadingScenceController* loading = engine::FindObjectOfType<LoadingScenceController>();
        EXPECT_NE(loading, nullptr);
        if (!loading) return 0;
        loading->timeLoad = timeLoad;
        engine::Ref<engine::Image> bar = loading->loadingScenceBar;
        barWidth = bar->rectTransform()->size().x;
        for (int frame = 1; frame <= 1000; ++frame) {
            Frames(1);
            if (engine.scenes().activeScene()->name() == game::GAMEPLAY_SCENE) return frame;
            fills.push_back(bar->fillAmount);
            iconXs.push_back(loading->loadingIcon->anchoredPosition.x);
        }
        return -1;
    }

    std::vector<float> fills;
    std::vector<float> iconXs;  ///< the icon's place along the bar, each frame
    float barWidth = 0;
};

TEST_F(LoadingScenceControllerTest, TheBarFillsOverTimeLoadWithoutEverShowingFullThenGameplayTakesOver) {
    const int frames = LoadWith(6);
    // Six seconds of 1/60 s frames, and the frame that lets the loaded scene in.
    EXPECT_GE(frames, 360);
    EXPECT_LE(frames, 362);
    ASSERT_FALSE(fills.empty());
    EXPECT_EQ(fills.front(), 0.0f);
    for (size_t i = 1; i < fills.size(); ++i) EXPECT_GE(fills[i], fills[i - 1]);
    EXPECT_LT(fills.back(), 1.0f);
    EXPECT_GT(fills.back(), 0.99f);
    EXPECT_FLOAT_EQ(iconXs.back(), fills.back() * barWidth) << "the icon rides the filled edge";
    // The menu music brought up the persistent managers before the switch.
    EXPECT_NE(game::DataManager::Existing(), nullptr);
}

TEST_F(LoadingScenceControllerTest, WithNoLoadingTimeTheSwitchComesAsSoonAsTheLoadIsDone) {
    for (float timeLoad : {0.0f, -1.0f}) {
        SCOPED_TRACE(timeLoad);
        fills.clear();
        const int frames = LoadWith(timeLoad);
        EXPECT_GT(frames, 0);
        EXPECT_LE(frames, engine::SceneManager::BACKGROUND_LOAD_FRAMES + 1);
        for (float fill : fills) EXPECT_EQ(fill, 0.0f) << "the bar is never moved";
    }
}

}  // namespace
