/*
 * Plays sounds through AudioSource over a silent backend that records events, and checks which
 * events come and in which frame. The largest test is a table of scripts: Run carries out the
 * words as calls on the source or as frames, and Heard turns the recorded events into short lines
 * counted from the script's start. A play takes effect when the next frame runs, so it is first
 * heard in frame 1, and one stopped before that leaves no event. The remaining tests use the
 * fixture directly for the limit on the record, time scale, copying and the loss of the audio
 * system.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "support/EngineFixture.h"

using engine::AudioEvent;
using engine::AudioSource;
using engine::GameObject;

namespace {

/// Frames of 1/8 s keep every clock exact: a 0.5 s clip lasts four frames.
constexpr double STEP = 0.125;

// There is no default case, so a compiler can warn when a kind is added; "?" is for values outside
// the enum.
std::string KindName(AudioEvent::Kind kind) {
    switch (kind) {
        case AudioEvent::Kind::Play:
            return "Play";
        case AudioEvent::Kind::Pause:
            return "Pause";
        case AudioEvent::Kind::Resume:
            return "Resume";
        case AudioEvent::Kind::Stop:
            return "Stop";
        case AudioEvent::Kind::End:
            return "End";
        case AudioEvent::Kind::Volume:
            return "Volume";
    }
    return "?";
}

/// "frame Kind clip[ loop][ vVOLUME]", frames counted from `firstFrame`, the volume only
/// where it is not 1.
std::string Describe(const AudioEvent& e, int64_t firstFrame) {
    std::string text = std::to_string(e.frame - firstFrame) + " " + KindName(e.kind) + " " + e.clip;
    if (e.loop) text += " loop";
    if (e.volume != 1) {
        // Volumes in these tests are at most 1, so " v0.50" and its terminator take 7 of the 16
        // bytes. snprintf would cut a longer text instead of writing past the end.
        char volume[16];
        std::snprintf(volume, sizeof volume, " v%.2f", e.volume);
        text += volume;
    }
    return text;
}

class AudioSourceTest : public testsupport::EngineFixture {
protected:
    AudioSourceTest() {
        auto backend = std::make_unique<engine::NullAudioBackend>();
        // The audio system takes over the backend, so a plain pointer is kept for reading events.
        // It is valid only as long as audio is.
        null = backend.get();
        // Lengths are given to the backend by name before the clips are loaded, so no sound files
        // are needed. In frames of STEP the tune lasts four and the tap two.
        null->SetClipLength("tune", 0.5);
        null->SetClipLength("tap", 0.25);
        audio = std::make_unique<engine::AudioSystem>(std::move(backend), "no-assets");
        tune = audio->LoadClip("AudioClip/tune");
        tap = audio->LoadClip("AudioClip/tap");
        object = GameObject::Create("speaker");
        source = object->AddComponent<AudioSource>();
        source->SetClip(tune);
    }

    /// Runs a script of calls and frames; `?on`/`?off` check isPlaying at that point.
    void Run(const std::string& script) {
        // Words are carried out from left to right, and f with a number runs that many frames of
        // STEP. FramesIn takes each word starting with f for a frame count, so a new word must not
        // begin with that letter.
        std::istringstream words(script);
        for (std::string word; words >> word;) {
            // Adds the current word and the whole script to a failure, which would otherwise name
            // only a line in this loop.
            SCOPED_TRACE(std::string("at '").append(word).append("' in: ").append(script));
            if (word == "play")
                source->Play();
            else if (word == "pause")
                source->Pause();
            else if (word == "unpause")
                source->UnPause();
            else if (word == "stop")
                source->Stop();
            else if (word == "loop")
                source->loop = true;
            else if (word == "noloop")
                source->loop = false;
            else if (word == "mute")
                source->mute = true;
            else if (word == "half")
                source->volume = 0.5f;
            else if (word == "shot")
                source->PlayOneShot(tap, 0.5f);
            else if (word == "same")
                source->SetClip(tune);
            else if (word == "other")
                source->SetClip(tap);
            else if (word == "off")
                object->SetActive(false);
            else if (word == "on")
                object->SetActive(true);
            else if (word == "awake")
                source->playOnAwake = true;
            else if (word == "?on")
                EXPECT_TRUE(source->isPlaying());
            else if (word == "?off")
                EXPECT_FALSE(source->isPlaying());
            else if (word[0] == 'f')
                Frames(std::stoi(word.substr(1)), STEP);
            else
                FAIL() << "unknown step " << word;
        }
    }

    std::vector<std::string> Heard(int64_t firstFrame) const {
        std::vector<std::string> out;
        for (const AudioEvent& e : null->events())
            out.push_back(Describe(e, firstFrame));
        return out;
    }

    engine::NullAudioBackend* null = nullptr;
    std::unique_ptr<engine::AudioSystem> audio;  ///< after the engine, so it goes first
    engine::AudioClipPtr tune, tap;
    GameObject* object = nullptr;
    AudioSource* source = nullptr;
};

// Counts the frames a script will run, so that a test can work back from the frame counter to
// where the script began.
int64_t FramesIn(const std::string& script) {
    std::istringstream words(script);
    int64_t frames = 0;
    for (std::string word; words >> word;) {
        if (word[0] == 'f') frames += std::stoi(word.substr(1));
    }
    return frames;
}

// One row of the table: a script and the full list of events it must cause. An empty list means
// that nothing may be heard.
struct ScriptCase {
    const char* name;
    const char* script;
    std::vector<std::string> heard;
};

TEST_F(AudioSourceTest, ScriptsHearWhatTheyShould) {
    // Frame numbers follow from the clip lengths. In the pause case the tune plays from frame 1 to
    // 2, is held until 10 and needs three more frames, so it ends in 13. Looping passes close
    // every four frames, which is why switching the loop off in a pass begun at 1 stops it at 5.
    // One-shot volumes are multiplied: 0.5 for the shot times 0.5 for the source gives v0.25.
    const std::vector<ScriptCase> cases{
        {"a clip ends when its length has passed", "play f4 ?on f1 ?off", {"1 Play tune", "5 End tune"}},
        {"pause holds the clip and its clock",
         "play f1 pause f8 ?off unpause f3 ?on f1 ?off",
         {"1 Play tune", "2 Pause tune", "10 Resume tune", "13 End tune"}},
        {"loop set after play in the same frame loops from the start",
         "play loop f20 ?on stop f1",
         {"1 Play tune loop", "21 Stop tune loop"}},
        {"loop switched off ends at the close of the pass",
         "loop play f2 noloop f2 ?on f1 ?off",
         {"1 Play tune loop", "5 Stop tune loop"}},
        {"loop switched on mid-play carries on looping",
         "play f2 loop f3 ?on",
         {"1 Play tune", "5 End tune", "5 Play tune loop"}},
        {"play while playing restarts", "play f2 play f1 ?on", {"1 Play tune", "3 Stop tune", "3 Play tune"}},
        {"play then stop in one frame is never heard", "play stop f2 ?off", {}},
        {"one-shots overlap the clip and each other",
         "play shot f1 shot f4 ?off",
         {"1 Play tune", "1 Play tap v0.50", "2 Play tap v0.50", "3 End tap v0.50", "4 End tap v0.50",
          "5 End tune"}},
        {"one-shots alone leave the source not playing", "shot f1 ?off", {"1 Play tap v0.50"}},
        {"pause holds one-shots, stop ends them",
         "play shot f1 pause f4 stop f1",
         {"1 Play tune", "1 Play tap v0.50", "2 Pause tune", "2 Pause tap v0.50", "6 Stop tune",
          "6 Stop tap v0.50"}},
        {"volume scales one-shots; mute silences without stopping",
         "half shot f1 mute f1",
         {"1 Play tap v0.25", "2 Volume tap v0.00"}},
        {"muted clip keeps its clock",
         "play f1 mute f3 ?on f1 ?off",
         {"1 Play tune", "2 Volume tune v0.00", "5 End tune v0.00"}},
        {"the same clip again changes nothing; another stops",
         "play f1 same f1 ?on other f1 ?off",
         {"1 Play tune", "3 Stop tune"}},
        {"deactivating silences at once; inactive sources cannot play",
         "play f1 off play f1 ?off on f1 ?off",
         {"1 Play tune", "1 Stop tune"}},
        {"play on awake plays each time the source is enabled", "awake off on f1 ?on", {"1 Play tune"}},
    };
    for (const ScriptCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh source and log for each case, on the same engine.
        engine::Destroy(object);
        // One frame lets the old source go, along with anything it was still playing, before the
        // log is cleared. In the other order its last events could show up in the next case.
        Frames(1, STEP);
        null->ClearEvents();
        object = GameObject::Create("speaker");
        source = object->AddComponent<AudioSource>();
        source->SetClip(tune);
        Run(c.script);
        // The counter less the script's frames is its value just before the first word. If it
        // stood at 40, "play f4 f1" leaves it at 45, so 45 - 5 = 40 is taken off and events of
        // frames 41 and 45 read as 1 and 5.
        EXPECT_EQ(Heard(engine.timer().frameCount - FramesIn(c.script)), c.heard);
    }
}

TEST_F(AudioSourceTest, TheSilentRecordKeepsOnlyTheLatestEvents) {
    // Two events a sound (play, end): ten sounds more than the record holds.
    constexpr std::size_t sounds = engine::NullAudioBackend::MAX_EVENTS / 2 + 10;
    // Releasing a voice right after its start records its end at once, so no frames have to run.
    for (std::size_t i = 0; i < sounds; ++i) null->Release(null->Play(*tap, false, 1));
    ASSERT_EQ(null->events().size(), engine::NullAudioBackend::MAX_EVENTS);
    // Voices are numbered from 1. Ten sounds too many make twenty events too many, which are the
    // play and end of voices 1 to 10, so the record now starts with voice 11.
    EXPECT_EQ(null->events().front().voice, 11u) << "the oldest ten went first";
    EXPECT_EQ(null->events().back().voice, sounds);
    EXPECT_EQ(null->events().back().kind, AudioEvent::Kind::End);
}

TEST_F(AudioSourceTest, TimeScaleZeroDoesNotHoldSounds) {
    engine::Time::SetTimeScale(0);
    source->Play();
    // Five frames are 0.625 s, more than the tune's 0.5 s, so it must have ended on a clock that
    // time scale does not touch.
    Frames(5, STEP);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, ACopyTakesTheClipAndSettingsButNothingPlaying) {
    source->loop = true;
    source->volume = 0.25f;
    source->Play();
    Frames(1, STEP);
    // The original is playing at this moment, so the check on isPlaying shows that the running
    // voice is not carried over with the settings.
    AudioSource* copy = engine::Instantiate(*source);
    EXPECT_EQ(copy->clip(), tune);
    EXPECT_TRUE(copy->loop);
    EXPECT_EQ(copy->volume, 0.25f);
    EXPECT_FALSE(copy->isPlaying());
}

TEST_F(AudioSourceTest, SourcesGoQuietWhenTheAudioSystemGoes) {
    source->loop = true;
    source->Play();
    source->PlayOneShot(tap);
    Frames(1, STEP);
    // Destroys the backend as well, so the events can't be read after this and the checks ask the
    // source alone. Both the looping clip and the one-shot must be dropped by then.
    audio.reset();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->oneShotCount(), 0u);
    source->Play();  // no system: nothing to reach, and nothing breaks
    Frames(2, STEP);
}

}  // namespace
