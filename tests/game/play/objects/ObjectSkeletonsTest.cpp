/*
 * Checks object templates against the animation data they name, so that a renamed or missing
 * animation fails here. Each case lists a template and the animation and event names its code
 * relies on. The test loads the template without placing it in a scene, takes the skeleton
 * component from it, loads that component's data asset and looks up the names. The case list at
 * the end is the part to extend when another object starts to play animations.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "engine/EngineComponents.h"
#include "engine/anim/SkeletonComponent.h"
#include "engine/anim/SkeletonDataCache.h"
#include "engine/core/GameObject.h"
#include "engine/platform/LogCapture.h"
#include "engine/platform/Resources.h"
#include "engine/serial/TemplateLibrary.h"
#include "game/GameComponents.h"
#include "support/EngineFixture.h"

namespace {

/// A template and what its kind's code plays on the skeleton it carries. A name missing
/// from the skeleton plays nothing, so the object would stand frozen without a word.
struct Played {
    // Path as the template library takes it, which is also turned into the test's name.
    const char* templatePath;
    std::vector<const char*> animations;
    // Events that some animation of the skeleton has to raise; an empty list skips the check.
    std::vector<const char*> events;
};

class ObjectSkeletons : public testsupport::EngineFixture, public ::testing::WithParamInterface<Played> {
protected:
    void SetUp() override {
        // Engine and game components are registered before a template is loaded, since the
        // templates carry components.
        engine::RegisterEngineComponents();
        game::RegisterGameComponents();
    }
    engine::Resources resources{TIPTOE_ASSETS_DIR};
};

TEST_P(ObjectSkeletons, TheTemplatesSkeletonHasWhatItsCodePlays) {
    const Played& p = GetParam();
    engine::TemplateLibrary templates(resources);
    std::string error;
    const engine::GameObject* tmpl = templates.Load(p.templatePath, &error);
    ASSERT_NE(tmpl, nullptr) << error;
    auto* skeleton = tmpl->GetComponentInChildren<engine::SkeletonComponent>(true);
    ASSERT_NE(skeleton, nullptr) << "no skeleton on " << p.templatePath;
    // Started just before the load, so that the captured errors belong to it and can explain a
    // failure.
    engine::LogCapture capture;
    auto data = engine::SkeletonDataCache::Load(skeleton->skeletonDataAsset, resources);
    // The message is built only when the assertion fails, so the error list is not touched after a
    // good load.
    ASSERT_NE(data, nullptr) << capture.Errors().front();

    for (const char* name : p.animations)
        EXPECT_NE(data->FindAnimation(name), nullptr) << name;
    // The starting animation and skin come from the template itself and may be left empty, in
    // which case there is nothing to look up.
    if (!skeleton->initialAnimation.empty()) {
        EXPECT_NE(data->FindAnimation(skeleton->initialAnimation), nullptr) << skeleton->initialAnimation;
    }
    if (!skeleton->initialSkin.empty()) {
        EXPECT_NE(data->FindSkin(skeleton->initialSkin), nullptr) << skeleton->initialSkin;
    }
    for (const char* name : p.events) {
        // Events belong to single animations, so all of them are searched; it does not matter
        // which one raises the event.
        EXPECT_TRUE(std::any_of(data->animations.begin(), data->animations.end(), [name](const auto& a) {
            return std::any_of(a.events.begin(), a.events.end(),
                               [name](const auto& e) { return e.name == name; });
        })) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Templates, ObjectSkeletons,
                         ::testing::Values(Played{"Objects/10_coin", {"idle", "take"}, {}},
                                           Played{"Objects/320_switch", {"fall"}, {"on_ground"}},
                                           Played{"Objects/330_trap", {"idle", "fall"}, {"on_ground"}},
                                           Played{"Objects/340_bird_on_box", {"idle_metalbox", "take"}, {}},
                                           Played{"Objects/350_parked_car", {"animation"}, {}},
                                           Played{"Objects/3_portal_in", {"smoke"}, {}},
                                           Played{"Objects/4_portal_out", {"smoke"}, {}},
                                           Played{"UI/HiddenObject", {"move_in", "stop", "move_out"}, {}}),
                         [](const ::testing::TestParamInfo<Played>& info) {
                             // Test names may not contain a slash, so every character that is not
                             // a letter or digit becomes an underscore: "Objects/10_coin" gives
                             // "Objects_10_coin".
                             std::string name = info.param.templatePath;
                             std::replace_if(
                                 name.begin(), name.end(),
                                 [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
                             return name;
                         });

}  // namespace
