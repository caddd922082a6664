/*
 * Turns the level list given on the command line into parts for the checker to play.
 * ParseLevelSelection cuts the text at commas and hands each piece to ReadPart, which appends one
 * part, or one per region for "all". The first piece that can't be read ends the parse: its reason
 * goes to `error` and the parts already gathered are dropped.
 */
#include "app/check/LevelSelection.h"
#include "engine/serial/CharConv.h"

#include <algorithm>
#include <cctype>

namespace app {
namespace {

/// Streets an endless run is to cross when the selection does not say.
constexpr int ENDLESS_STREETS = 5;

std::string Upper(std::string_view text) {
    std::string upper(text);
    // The lambda takes unsigned char because std::toupper is undefined for negative values, which
    // a plain char can hold.
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return upper;
}

std::optional<game::MapRegion> RegionNamed(std::string_view name) {
    const std::string wanted = Upper(name);
    for (game::MapRegion region : game::MAP_REGIONS) {
        // Only the wanted name is upper-cased, so a region matches only if MapRegionName gives it
        // in capitals.
        if (game::MapRegionName(region) == wanted) return region;
    }
    return std::nullopt;
}

bool ReadLevel(std::string_view text, int& level) {
    auto [end, ec] = engine::charconv::from_chars(text.data(), text.data() + text.size(), level);
    // Leftover text fails, as in "4x". Zero is refused too, since a `last` of 0 means "to the
    // region's last level".
    return ec == std::errc() && end == text.data() + text.size() && level >= 1;
}

/// "4" or "1-12" into `part`.
bool ReadLevels(std::string_view text, LevelSelection::Part& part) {
    // Splits at the first dash, so "1-2-3" leaves "2-3" for the second number and is refused, as
    // is "-3" with its empty first half.
    const size_t dash = text.find('-');
    if (dash == std::string_view::npos) {
        if (!ReadLevel(text, part.first)) return false;
        part.last = part.first;
        return true;
    }
    return ReadLevel(text.substr(0, dash), part.first) && ReadLevel(text.substr(dash + 1), part.last) &&
           part.first <= part.last;
}

/// One entry of the list: "all", a region, or a region with levels.
bool ReadPart(std::string_view text, LevelSelection& selection, std::string& error) {
    // Compared with the whole entry, so "all:3" is not taken here.
    if (Upper(text) == "ALL") {
        for (game::MapRegion region : game::MAP_REGIONS) selection.parts.push_back({region, 1, 0});
        return true;
    }
    const size_t colon = text.find(':');
    // Without a colon, substr(0, npos) is the whole entry.
    if (Upper(text.substr(0, colon)) == "ENDLESS") {
        LevelSelection::Part part{game::MapRegion::USA, ENDLESS_STREETS, ENDLESS_STREETS, false, true};
        if (colon != std::string_view::npos && !ReadLevel(text.substr(colon + 1), part.first)) {
            error = "--check-levels: \"" + std::string(text.substr(colon + 1)) + "\" is not a number of streets";
            return false;
        }
        part.last = part.first;
        selection.parts.push_back(part);
        return true;
    }
    const bool bonus = Upper(text.substr(0, colon)) == "BONUS";
    std::optional<game::MapRegion> region = bonus ? game::MapRegion::USA : RegionNamed(text.substr(0, colon));
    if (!region) {
        error =
            "--check-levels takes all, USA, France, Japan or bonus (optionally :LEVEL or :FIRST-LAST) or "
            "endless (optionally :STREETS), not "
            "\"" +
            std::string(text) + "\"";
        return false;
    }
    LevelSelection::Part part{*region, 1, 0, bonus};
    if (colon != std::string_view::npos && !ReadLevels(text.substr(colon + 1), part)) {
        error = "--check-levels: \"" + std::string(text.substr(colon + 1)) +
                "\" is not a level or a range of levels like 1-12";
        return false;
    }
    selection.parts.push_back(part);
    return true;
}

}  // namespace

std::optional<LevelSelection> ParseLevelSelection(std::string_view text, std::string& error) {
    LevelSelection selection;
    for (size_t start = 0;;) {
        const size_t comma = text.find(',', start);
        // With no comma left the count is huge and substr clamps it to the end of the text.
        if (!ReadPart(text.substr(start, comma - start), selection, error)) return std::nullopt;
        if (comma == std::string_view::npos) return selection;
        start = comma + 1;
    }
}

}  // namespace app
