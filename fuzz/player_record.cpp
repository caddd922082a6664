// The player record and the preference store file it lives in: whatever the bytes, reading never
// crashes, and whatever reads is written back to text that reads again to the same record.

#include "FuzzInput.h"
#include "engine/platform/LogCapture.h"
#include "engine/platform/PreferenceStore.h"
#include "game/data/DataModel.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const engine::LogCapture quiet;
    const std::string text(fuzz::Text(data, size));

    game::DataModel model;
    std::vector<std::string> problems;
    if (model.LoadPlayerRecord(text, problems) == game::DataModel::RecordStatus::Loaded) {
        const std::string written = model.PlayerRecordText();
        game::DataModel again;
        problems.clear();
        if (again.LoadPlayerRecord(written, problems) != game::DataModel::RecordStatus::Loaded ||
            !problems.empty())
            fuzz::Finding("a written record does not read back cleanly: " + written);
        if (again.PlayerRecordText() != written)
            fuzz::Finding("a record changes on its way through text: " + written);
        model.CurPlayerLevel();
        model.LevelHasCompeted();
        model.GetGiftPointEndlessMode();
        model.UpdateLoginDay(engine::LocalTime{2027, 7, 19, 12, 0, 0, 1, 200});
        model.SetGold(model.Gold() + 5);
    }

    std::string error;
    if (const auto values = engine::PreferenceStore::ParseText(text, &error)) {
        const std::string stored = engine::PreferenceStore::FormatText(*values);
        const auto back = engine::PreferenceStore::ParseText(stored, &error);
        if (!back || *back != *values) fuzz::Finding("a store file does not read back: " + stored);
    }
    return 0;
}
