#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/EngineComponents.h"
#include "engine/EngineSystems.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/platform/Input.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Resources.h"
#include "engine/render/Camera.h"
#include "game/GameComponents.h"
#include "game/GameScenes.h"
#include "game/data/DataManager.h"
#include "game/foundation/Scenes.h"
#include "game/play/GameplayController.h"
#include "game/play/PlayerController.h"
#include "game/play/objects/Object.h"
#include "support/EngineFixture.h"
#include "support/RecordEdit.h"
#include "support/TempFolder.h"

namespace testsupport {

/// The scene "Gameplay" built from the shipped content, with headless media systems and
/// a preference store of its own. Frames are 1/60 s, as in the headless app.
class RunFixture : public EngineFixture {
protected:
    void SetUp() override {
        engine.resources().SetRoot(TIPTOE_ASSETS_DIR);
        store = std::make_unique<engine::PreferenceStore>(data.Path());
        engine.SetPreferences(store.get());
        engine::SystemsConfig config;
        config.assetsDir = TIPTOE_ASSETS_DIR;
        systems = std::make_unique<engine::EngineSystems>(engine, config);
        engine::RegisterEngineComponents();
        game::RegisterGameComponents();
        game::RegisterScenes(engine.scenes());
    }
    void TearDown() override {
        engine.scenes().UnloadAll();
        systems.reset();
    }

    /// Loads the street with level `level` of the USA as the record's next level.
    void LoadLevel(int level) {
        testsupport::EditRecord(*game::DataManager::Instance(), [&](game::PlayerData& r) {
            r.usaLevel = level;
        });
        engine.scenes().LoadScene(game::GAMEPLAY_SCENE);
        Frames(2);
    }
    /// A level without tutorial hints, for streets made up by a test.
    static constexpr int CUSTOM_LEVEL = 5;

    /// Replaces USA level CUSTOM_LEVEL in the catalogue (placements "distance_id", total
    /// distance, watcher scans) and loads the street with it.
    void LoadCustomLevel(std::vector<std::string> placements, float totalDistance,
                         std::vector<std::vector<float>> scans = {}) {
        game::Level& level = *game::DataManager::Instance()->GetLevel(CUSTOM_LEVEL, game::MapRegion::USA);
        level.object = std::move(placements);
        level.milestone.clear();
        level.totalDistance = totalDistance;
        level.enermyDataString.clear();
        level.enermyData = std::move(scans);
        LoadLevel(CUSTOM_LEVEL);
    }
    /// The animation playing on track 0 of `skeleton`, or "".
    static std::string Playing(engine::SkeletonComponent* skeleton) {
        engine::TrackEntry* entry = skeleton ? skeleton->state().GetCurrent(0) : nullptr;
        return entry ? entry->animationName() : "";
    }
    /// How many times the clip `name` has started since the fixture began.
    int Heard(std::string_view name) {
        auto& backend = static_cast<engine::NullAudioBackend&>(systems->audio().backend());
        int count = 0;
        for (const engine::AudioEvent& e : backend.events()) {
            if (e.kind == engine::AudioEvent::Kind::Play && e.clip == name) ++count;
        }
        return count;
    }

    /// What the start button does.
    void StartRun() {
        Run()->StartRun();
        Frames(1);
    }

    game::GameplayController* Run() { return game::GameplayController::Instance(); }
    game::PlayerController* Cat() { return Run()->street.playerController.Get(); }

    /// Presses the pointer on the screen point showing world x `worldX` at the cat's height.
    void Press(float worldX) {
        engine::Vec2 screen = engine::Camera::main()->WorldToScreenPoint({worldX, 0.5f});
        engine.input().Press(screen.x, screen.y);
    }
    /// Press and release on two frames.
    void Tap(float worldX) {
        Press(worldX);
        Frames(1);
        engine.input().Release();
        Frames(1);
    }
    /// A street with `placements` (and the watcher's `scans`), the run started and the cat running.
    void Play(std::vector<std::string> placements, float totalDistance = 1000,
              std::vector<std::vector<float>> scans = {}) {
        LoadCustomLevel(std::move(placements), totalDistance, std::move(scans));
        StartRun();
        Press(-2);
        Frames(1);
        engine.input().Release();
        Frames(1);
    }
    /// The first object of kind T the run has spawned, or nullptr.
    template <class T>
    T* First() {
        for (auto& ref : Run()->street.objects) {
            if (T* kind = ref.Get() ? ref->gameObject()->template GetComponent<T>() : nullptr) return kind;
        }
        return nullptr;
    }
    /// Runs (for at most 30 s) until the cat is `ahead` units short of `distance`.
    void RunTo(float distance, float ahead = 0) {
        ASSERT_TRUE(RunUntil([&] { return Run()->DistanceTraveled() >= distance - ahead; }, 60 * 30));
    }
    /// Frames until `done` holds or `maxFrames` have run; whether it held.
    bool RunUntil(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }

    tiptoe_test::TempFolder data;
    std::unique_ptr<engine::PreferenceStore> store;
    std::unique_ptr<engine::EngineSystems> systems;
};

}  // namespace testsupport
