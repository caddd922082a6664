#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/art/ArtTables.h"
#include "game/data/DataModel.h"

namespace engine {
class PreferenceStore;
class Resources;
}  // namespace engine

namespace game {

/// The persistent data hub, living for the whole app: the content catalogue, the player
/// record and the rules over them (DataModel), and what is drawn and played (ArtTables).
/// Made from the template "DataManager" the first time anything asks for it; the record is
/// read and the whole catalogue loaded before `Instance()` returns.
class DataManager : public engine::Behaviour, public DataModel, public ArtTables {
public:
    /// The key of the player record in the preference store.
    static constexpr const char* PLAYER_DATA_KEY = "PlayerData";
    /// The template the manager is made from.
    static constexpr const char* TEMPLATE_PATH = "DataManager";
    /// The folder of the content tables ("Data/UsaLevelData" and the rest).
    static constexpr const char* CONTENT_FOLDER = "Data/";

    static DataManager* Instance();
    /// The manager if it exists already; never makes one.
    static DataManager* Existing() { return instance.Get(); }

    /// Reads the player record and every content table. Broken content stops the app with
    /// one error line naming the file; a record that cannot be read is kept aside under
    /// another key and read from the store's backup, or failing that the game starts from the
    /// defaults. Damaged fields of a record that reads are logged a line each.
    void LoadData();
    /// Writes the player record to the preference store.
    void Save();
    /// Writes the player record when it differs from what was last written: the game calls
    /// this after every frame, so a win or a claim is on disk before the next frame draws.
    void SaveIfChanged();

    /// Grants the level items the completed levels have reached, then raises
    /// `onLevelUnlockItemsChecked` (the skin tab's badge follows it).
    void UpdateLevelUnlockItem();
    /// Grants the daily-login item the login days have reached, if any, then raises
    /// `onDailyRewardItemChecked` with it (the unlock popup and the daily button follow it).
    const ItemData* UpdateDailyRewardItem();
    engine::Signal<> onLevelUnlockItemsChecked;
    /// With the item granted, or nullptr.
    engine::Signal<const ItemData*> onDailyRewardItemChecked;
    /// A run in play holds the saves back: its coins are written when it ends. The run says so
    /// whenever its state changes.
    void SetRunInPlay(bool inPlay) { runInPlay = inPlay; }

    /// The icon of catalogue item `id`, or nullptr after "Item id {id} do not exist icon".
    std::shared_ptr<const engine::Sprite> GetSprite(std::int32_t id) const;

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void LateUpdate() override;

private:
    bool runInPlay = false;

    void LoadRecord();
    void ReadRecordFromBackup(engine::PreferenceStore& store, const std::string& damaged,
                              const std::string& why);
    /// Reads the content tables into the catalogue; what is wrong with them, or "". Touches
    /// nothing else, so it may run beside the main thread.
    std::string ReadContent(const engine::Resources& resources);

    /// The record text as last written; what a frame's changes are told by.
    std::string savedRecord;

    static inline engine::Ref<DataManager> instance;
};

}  // namespace game
