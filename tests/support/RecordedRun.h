#pragma once

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "support/GameProcess.h"
#include "support/PrintedRecords.h"
#include "support/TempFolder.h"

namespace testsupport {

/// Runs the game binary headless at seed 7 on a data folder holding `record` as the player
/// record, with `options` and `script` (written into `folder`).
inline GameRun PlayFromRecord(tiptoe_test::TempFolder& folder, const nlohmann::json& record,
                              const std::string& options, const std::string& script) {
    const std::filesystem::path data = folder.Path() / "data";
    std::filesystem::create_directories(data);
    std::ofstream(data / "prefs.json") << nlohmann::json{{"PlayerData", record.dump()}}.dump();
    return RunGameBinary("--headless --seed 7 " + options + " --data-dir " + data.string() + " --script " +
                         folder.Write("run.txt", script).string());
}

}  // namespace testsupport
