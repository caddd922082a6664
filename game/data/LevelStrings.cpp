/*
 * Parses the placement and scan strings of a level. Both parsers cut the text at '_' and hand the
 * pieces to the number readers, which normalise a piece first and then require it to be used up. A
 * bad part voids a whole placement, while a scan merely loses that piece.
 */
#include "game/data/LevelStrings.h"
#include "engine/serial/CharConv.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace game {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The piece with ',' made '.', without surrounding blanks or a leading '+' (from_chars
// takes neither).
std::string Normalised(std::string_view piece) {
    while (!piece.empty() && IsBlank(piece.front())) piece.remove_prefix(1);
    while (!piece.empty() && IsBlank(piece.back())) piece.remove_suffix(1);
    // Only one '+' is removed, so "++5" still does not read.
    if (!piece.empty() && piece.front() == '+') piece.remove_prefix(1);
    std::string text(piece);
    for (char& c : text) {
        if (c == ',') c = '.';
    }
    return text;
}

std::optional<float> ReadDecimal(std::string_view piece) {
    const std::string text = Normalised(piece);
    if (text.empty()) return std::nullopt;
    float value = 0.0f;
    const char* end = text.data() + text.size();
    const auto [stop, error] = engine::charconv::from_chars(text.data(), end, value);
    // Parsing may stop early without an error, as with "5x", so the end must be checked as well.
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<std::int32_t> ReadWholeNumber(std::string_view piece) {
    const std::string text = Normalised(piece);
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = engine::charconv::from_chars(text.data(), end, value);
    if (error != std::errc()) return std::nullopt;
    // Integer parsing stops at the point. For "4,0", normalised to "4.0", the zero is skipped and
    // 4 is returned; for "4.5" the 5 is left over and nothing is returned.
    if (stop != end && *stop == '.') {
        ++stop;
        while (stop != end && *stop == '0') ++stop;
    }
    if (stop != end) return std::nullopt;
    return value;
}

// Splits at every '_' and calls `take` with each piece, empty pieces included.
template <typename Take>
void ForEachPiece(std::string_view text, Take&& take) {
    // The last piece has no '_' after it and is taken before the return, so "5__3" gives "5", ""
    // and "3", and an empty text gives one empty piece.
    while (true) {
        const auto cut = text.find('_');
        take(text.substr(0, cut));
        if (cut == std::string_view::npos) return;
        text.remove_prefix(cut + 1);
    }
}

}  // namespace

std::optional<Milestone> ParsePlacement(std::string_view text) {
    const auto cut = text.find('_');
    if (cut == std::string_view::npos) return std::nullopt;
    std::string_view idPart = text.substr(cut + 1);
    // Without a second '_' `find` gives npos and the whole rest is kept; "12.5_3_9" leaves "3".
    idPart = idPart.substr(0, idPart.find('_'));
    const auto distance = ReadDecimal(text.substr(0, cut));
    const auto id = ReadWholeNumber(idPart);
    if (!distance || !id) return std::nullopt;
    // The string has the distance first, the record the id: "12.5_3" becomes {3, 12.5}.
    return Milestone{*id, *distance};
}

std::vector<float> ParseScan(std::string_view text) {
    std::vector<float> numbers;
    ForEachPiece(text, [&](std::string_view piece) {
        if (auto number = ReadDecimal(piece)) numbers.push_back(*number);
    });
    return numbers;
}

}  // namespace game
