#include "game/data/DataManager.h"

#include <future>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Threads.h"
#include "game/foundation/BrokenContent.h"
#include "game/foundation/PersistentManager.h"

namespace game {
namespace {

/// "ItemData: key ..." becomes "Data/ItemData.json: key ...", so the line names the file.
std::string NameTheFile(const std::string& error) {
    size_t colon = error.find(':');
    if (colon == std::string::npos || error.find(' ') < colon) return error;
    return DataManager::CONTENT_FOLDER + error.substr(0, colon) + ".json" + error.substr(colon);
}

}  // namespace

DataManager* DataManager::Instance() {
    if (DataManager* current = instance.Get()) return current;
    // The copy's creation step stores it and loads everything before this returns.
    CreatePersistent<DataManager>(TEMPLATE_PATH);
    return instance.Get();
}

void DataManager::Awake() {
    // Stored first: anything LoadData reaches that asks for the manager must find this one.
    instance = this;
    LoadData();
}

void DataManager::Start() {
    SetDataAchievement();
}

void DataManager::OnApplicationPause(bool paused) {
    if (paused) Save();
}

void DataManager::OnApplicationQuit() {
    Save();
}

// A phone may kill the app at any moment without a word: what the player won or claimed is
// kept from the frame it happened in. The coins of a run in play are written when it ends (or
// the app goes to the background), not one at a time.
void DataManager::LateUpdate() {
    if (runInPlay) return;
    SaveIfChanged();
}

void DataManager::UpdateLevelUnlockItem() {
    DataModel::UpdateLevelUnlockItem();
    onLevelUnlockItemsChecked.Invoke();
}

void DataManager::LoadData() {
    LoadRecord();
    // The tables are parsed on threads of their own while the art is looked up here: neither
    // needs the other, and broken tables still stop the game before anything uses them.
    std::future<std::string> content =
        std::async(engine::BESIDE,
                   [this, &resources = engine::Engine::Get().resources()] { return ReadContent(resources); });
    LoadArt();
    if (const std::string error = content.get(); !error.empty()) {
        StopForBrokenContent(NameTheFile(error));
        return;
    }
    std::vector<std::string> problems;
    KeepLevelsWithinRegions(problems);
    for (const std::string& problem : problems)
        engine::Log::Error(problem);
    if (const std::int32_t gold = PayUnclaimedWin())
        engine::Log::Info("paid the unclaimed win of the last session: " + std::to_string(gold) + " gold");
    UpdateLoginDay(engine::Engine::Get().clock().Now());
    AddStartingItems();
}

const ItemData* DataManager::UpdateDailyRewardItem() {
    const ItemData* unlocked = DataModel::UpdateDailyRewardItem();
    onDailyRewardItemChecked.Invoke(unlocked);
    return unlocked;
}

void DataManager::LoadRecord() {
    engine::PreferenceStore* store = engine::Engine::Get().preferences();
    std::optional<std::string> stored;
    if (store && store->HasKey(PLAYER_DATA_KEY)) stored = store->GetString(PLAYER_DATA_KEY);
    std::vector<std::string> problems;
    const RecordStatus status = LoadPlayerRecord(stored, problems);
    if (status == RecordStatus::Unreadable) {
        ReadRecordFromBackup(*store, *stored, problems.front());
    } else {
        for (const std::string& problem : problems)
            engine::Log::Error(problem);
    }
    if (status == RecordStatus::FirstRun) Save();
}

// Never lose what the player had: the damaged text stays in the store for a later look, the
// record comes from the backup when that reads, and the backup, the last good copy, is not
// replaced by the damaged file at the next save.
void DataManager::ReadRecordFromBackup(engine::PreferenceStore& store, const std::string& damaged,
                                       const std::string& why) {
    const std::string aside = std::string(PLAYER_DATA_KEY) + ".unreadable-" +
                              std::to_string(engine::Engine::Get().clock().UnixSeconds());
    store.SetString(aside, damaged);
    store.KeepBackupAtNextSave();
    std::vector<std::string> problems;
    if (LoadPlayerRecord(store.GetBackupString(PLAYER_DATA_KEY), problems) == RecordStatus::Loaded) {
        engine::Log::Error(why + " (kept as " + aside + ", read from the backup)");
        for (const std::string& problem : problems)
            engine::Log::Error(problem);
        return;
    }
    SetRecord(PlayerData());
    engine::Log::Error(why + " (kept as " + aside + ", starting from the defaults)");
    Save();
}

std::string DataManager::ReadContent(const engine::Resources& resources) {
    ContentSource source = [&resources](std::string_view name) {
        return resources.ReadText(std::string(CONTENT_FOLDER) + std::string(name));
    };
    std::string error;
    return LoadTables(source, &error) ? "" : error;
}

std::shared_ptr<const engine::Sprite> DataManager::GetSprite(std::int32_t id) const {
    if (const ItemData* item = FindItem(id)) {
        auto found = itemsImg.find(item->name);
        if (found != itemsImg.end()) return found->second;
    }
    engine::Log::Error("Item id " + std::to_string(id) + " do not exist icon");
    return nullptr;
}

void DataManager::Save() {
    engine::PreferenceStore* store = engine::Engine::Get().preferences();
    if (!store) return;
    savedRecord = PlayerRecordText();
    store->SetString(PLAYER_DATA_KEY, savedRecord);
    store->Save();
}

void DataManager::SaveIfChanged() {
    if (PlayerRecordText() != savedRecord) Save();
}

}  // namespace game
