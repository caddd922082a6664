/*
 * Turns text from outside into one line for a message, first shortening it and then escaping it
 * byte by byte.
 */
#include "engine/platform/Printable.h"

namespace engine {

std::string Printable(std::string_view text, std::size_t maxBytes) {
    static constexpr char HEX[] = "0123456789abcdef";
    std::string_view kept = text;
    if (kept.size() > maxBytes) {
        // With a limit of 1, a two-byte character has its second byte just past the cut, so the
        // first goes too and nothing is kept.
        kept = kept.substr(0, maxBytes);
        // Back to the start of a character, so the cut leaves no half of one.
        while (!kept.empty() && (static_cast<unsigned char>(text[kept.size()]) & 0xC0) == 0x80)
            kept.remove_suffix(1);
    }
    std::string out;
    out.reserve(kept.size());
    for (const char c : kept) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes from 0x80 up pass unchanged, which keeps UTF-8 characters intact.
        if (byte >= 0x20 && byte != 0x7f) {
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else {
            out += "\\x";
            out += HEX[byte >> 4];
            out += HEX[byte & 0xf];
        }
    }
    if (kept.size() < text.size()) out += "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}

}  // namespace engine
