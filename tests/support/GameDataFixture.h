#pragma once

#include <memory>
#include <string>

#include "engine/platform/Clock.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Resources.h"
#include "game/GameComponents.h"
#include "game/data/DataManager.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"
#include "tests/game/data/ContentFixture.h"

namespace testsupport {

/// An engine with a small content folder and a preference store of its own, on
/// 2026-12-23 at 09:00. DataManager::Instance() works as in the game.
class GameDataFixture : public EngineFixture {
protected:
    void SetUp() override {
        game::RegisterGameComponents();
        content.Write("DataManager.json", R"({"name": "DataManager", "components": [{"type": "DataManager"}]})");
        tests::ContentTexts texts = tests::MinimalContent();
        texts["ItemData"] = R"([{"id":1,"name":"cat_1","type":1,"unlocktype":5}])";
        texts["Achievement"] = R"([{"id":9,"eventType":-13,"value":5,"rewardType":1,"reward":300}])";
        for (auto& [name, text] : texts) content.Write("Data/" + name + ".json", text);
        engine.resources().SetRoot(content.Path());
        engine.clock().Set(*engine::Clock::Parse("2026-12-23T09:00:00"));
        OpenStore();
    }
    void OpenStore() {
        store = std::make_unique<engine::PreferenceStore>(data.Path());
        engine.SetPreferences(store.get());
    }
    /// The record as the store holds it on disk.
    std::string Stored() {
        return engine::PreferenceStore(data.Path()).GetString(game::DataManager::PLAYER_DATA_KEY);
    }

    tiptoe_test::TempFolder content;
    tiptoe_test::TempFolder data;
    std::unique_ptr<engine::PreferenceStore> store;
};

}  // namespace testsupport
