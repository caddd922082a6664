#pragma once

#include "game/data/Catalogue.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tests {

using ContentTexts = std::map<std::string, std::string, std::less<>>;

/// Every table present and empty.
inline ContentTexts EmptyContent() {
    return {{"UsaLevelData", "[]"}, {"FranceLevelData", "[]"}, {"JapanLevelData", "[]"}, {"ItemData", "[]"},
            {"WinRewardData", "[]"}, {"EventData", "[]"},       {"BonusLv", "[]"},        {"Achievement", "[]"}};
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
