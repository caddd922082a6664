#pragma once

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace testsupport {

/// Every player record a script's "record" command printed, in order.
inline std::vector<nlohmann::json> PrintedRecords(const std::string& output) {
    std::istringstream lines(output);
    std::vector<nlohmann::json> records;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("{\"gold\":", 0) == 0) records.push_back(nlohmann::json::parse(line));
    }
    return records;
}

/// The last record printed; null when none was.
inline nlohmann::json PrintedRecord(const std::string& output) {
    std::vector<nlohmann::json> records = PrintedRecords(output);
    return records.empty() ? nlohmann::json() : records.back();
}

}  // namespace testsupport
