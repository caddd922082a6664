/*
 * Plays music, one-shot effects and object sounds through the game's sound controller and checks
 * which clips the null backend reports as sounding. The audio system is a fixture member, so it
 * exists before SetUp writes the shipped sound template into the test's content and then fetches
 * the controller. The tests make requests, flip the music and sound switches through the data
 * manager, step at least one frame and only then read the voices back.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/EngineComponents.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/platform/LogCapture.h"
#include "game/feedback/SoundController.h"
#include "support/GameDataFixture.h"

using game::SoundController;

namespace {

/// The game's data with the shipped clips and the shipped sound template, heard by the
/// null backend.
class SoundControllerTest : public testsupport::GameDataFixture {
protected:
    void SetUp() override {
        GameDataFixture::SetUp();
        engine::RegisterEngineComponents();
        std::ifstream shipped(std::string(TIPTOE_SOURCE_DIR) + "/assets/SoundController.json");
        std::stringstream text;
        text << shipped.rdbuf();
        content.Write("SoundController.json", text.str());
        sound = SoundController::Instance();
    }
    // The cast is unchecked, so `audio` has to be built with the null backend for this to be
    // valid.
    engine::NullAudioBackend& heard() { return static_cast<engine::NullAudioBackend&>(audio.backend()); }
    /// Clips sounding now, oldest first.
    std::vector<std::string> Sounding() {
        std::vector<std::string> clips;
        for (auto& v : heard().voices()) {
            // A paused voice stays in the backend's list, so it is filtered out here to leave just
            // what can be heard.
            if (!v.paused) clips.push_back(v.clip);
        }
        return clips;
    }

    engine::AudioSystem audio{true, TIPTOE_ASSETS_DIR};
    SoundController* sound = nullptr;
};

TEST_F(SoundControllerTest, TheSameTuneRequestedAgainGoesOnFromWhereItIs) {
    sound->PlayBgMusicByName(SoundController::WIN, true);
    // Half a second at 60 frames a second, which is why the position must be past 0.4. A restart
    // by the next request would drop it to about one frame, 0.017 s, and fail the comparison
    // below.
    Frames(30);
    double position = sound->GetSourceBgm()->time();
    ASSERT_GT(position, 0.4);
    sound->PlayBgMusicByName(SoundController::PLAYER_RUN, true);  // the same clip, "happyhappy"
    Frames(1);
    EXPECT_GT(sound->GetSourceBgm()->time(), position);
    sound->PlayBgMusicByName(SoundController::MENU, true);
    Frames(1);
    EXPECT_EQ(Sounding(), std::vector<std::string>{"BGM"});
}

TEST_F(SoundControllerTest, MusicOffStartsNothingButPauseStillPauses) {
    sound->PlayBgMusicByName(SoundController::MENU, true);
    Frames(1);
    game::DataManager::Instance()->SetMusic(false);
    sound->PauseBGM();
    sound->ResumeBGM();
    sound->PlayBgMusicByName(SoundController::GAMEPLAY, true);
    Frames(1);
    EXPECT_TRUE(Sounding().empty());
    // Sounding() is empty for a paused voice and for no voice alike; this check tells the two
    // apart.
    EXPECT_TRUE(sound->GetSourceBgm()->isPaused());

    // Switched on again, the tune asked for last plays, not the one paused before it.
    game::DataManager::Instance()->SetMusic(true);
    sound->ResumeBGM();
    Frames(1);
    EXPECT_EQ(Sounding(), std::vector<std::string>{"GameplayMS"});
}

TEST_F(SoundControllerTest, MusicSwitchedOnPlaysTheTuneAskedForWhileItWasOff) {
    game::DataManager::Instance()->SetMusic(false);
    sound->PlayBgMusicByName(SoundController::MENU, true);
    Frames(1);
    EXPECT_TRUE(Sounding().empty());

    game::DataManager::Instance()->SetMusic(true);
    sound->ResumeBGM();
    Frames(1);
    EXPECT_EQ(Sounding(), std::vector<std::string>{"BGM"});
    EXPECT_EQ(sound->GetSourceBgm()->clip(), sound->GetAudioClipByName(SoundController::MENU));
}

TEST_F(SoundControllerTest, SoundOffSilencesEffectsAndObjectSoundsNotMusic) {
    auto* car = engine::GameObject::Create("car")->AddComponent<engine::AudioSource>();
    game::DataManager::Instance()->SetSound(false);
    sound->PlayOneShotClipByName(SoundController::BTN_TAP);
    sound->PlayObjectSound(car, SoundController::CAR_MUSIC, true);
    sound->PlayBgMusicByName(SoundController::MENU, true);
    Frames(1);
    EXPECT_EQ(Sounding(), std::vector<std::string>{"BGM"});

    game::DataManager::Instance()->SetSound(true);
    sound->PlayOneShotClipByName(SoundController::BTN_TAP);
    sound->PlayOneShotClipByName(SoundController::BTN_TAP);  // overlapping
    sound->PlayObjectSound(car, SoundController::CAR_MUSIC, true);
    Frames(1);
    // Two taps in the same frame need a voice each, so the clip is listed twice, in the order of
    // the requests.
    EXPECT_EQ(Sounding(), (std::vector<std::string>{"BGM", "10_ButtonTap", "10_ButtonTap", "Car"}));
    EXPECT_TRUE(car->loop);
}

TEST_F(SoundControllerTest, AnUnknownClipIsLoggedOnceAndPlaysNothing) {
    // The capture is created before the request so that the error falls within it; comparing the
    // whole list also fails on a second error.
    engine::LogCapture log;
    sound->PlayOneShotClipByName("no_such_clip");
    Frames(1);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"dont exist audio clip"});
    EXPECT_TRUE(Sounding().empty());
}

}  // namespace
