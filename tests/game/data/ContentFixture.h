#pragma once

#include "game/data/Catalogue.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tests {

using ContentTexts = std::map<std::string, std::string, std::less<>>;

/// Every table present, with the least that loads: one level and one win reward per region.
inline ContentTexts MinimalContent() {
    return {{"UsaLevelData", R"([{"level":1}])"},
            {"FranceLevelData", R"([{"level":1,"map":1}])"},
            {"JapanLevelData", R"([{"level":1,"map":2}])"},
            {"ItemData", "[]"},
            {"WinRewardData", R"([{"level":1,"gold":100,"map":0},{"level":1,"gold":100,"map":1},)"
                              R"({"level":1,"gold":100,"map":2}])"},
            {"EventData", "[]"},
            {"BonusLv", "[]"},
            {"Achievement", "[]"}};
}

/// A content source serving `texts` by resource name.
inline game::ContentSource SourceOf(ContentTexts texts) {
    return [texts = std::move(texts)](std::string_view name) -> std::optional<std::string> {
        const auto found = texts.find(name);
        if (found == texts.end()) return std::nullopt;
        return found->second;
    };
}

}  // namespace tests
