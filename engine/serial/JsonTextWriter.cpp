/*
 * Writes a record as JSON text straight into one string, in the order its fields are visited.
 * Write starts a writer for a single value. A record opens a child writer that puts a comma, line
 * break and key before each field; a list opens one child per element and places the commas
 * itself. The children append to the same string one level deeper, so a value's key must be
 * written before its content.
 */
#include "engine/serial/JsonTextWriter.h"

#include "engine/serial/CharConv.h"
#include "engine/serial/Json.h"
#include "engine/serial/JsonNumber.h"

#include <cmath>

namespace engine {
namespace {

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Length of the well-formed UTF-8 sequence starting at text[0], or 0 when it is not one
// (stray continuation bytes, overlong forms, surrogates, code points past U+10FFFF).
std::size_t Utf8SequenceLength(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    // The text must not be empty, since its first byte is read unchecked.
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    // These bounds apply to the second byte only; later bytes may be any continuation byte.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // C0 and C1 are left out because they could only begin overlong forms of ASCII characters.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // After E0 a second byte below A0 would be an overlong form; after ED one above 9F would
        // encode a surrogate.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        // F0 90 begins at U+10000, the first code point that needs four bytes, and F4 8F ends at
        // U+10FFFF, the last one there is.
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // The size is tested first, so a sequence cut off at the end of the text gives 0 and is not
    // read past.
    if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (!IsContinuation(byte(i))) return 0;
    }
    return length;
}

bool NeedsCare(unsigned char c) { return c < 0x20 || c == '"' || c == '\\' || c >= 0x80; }

void PutEscape(std::string& out, unsigned char c) {
    static constexpr char HEX[] = "0123456789abcdef";
    switch (c) {
        case '"': out += "\\\""; return;
        case '\\': out += "\\\\"; return;
        case '\b': out += "\\b"; return;
        case '\f': out += "\\f"; return;
        case '\n': out += "\\n"; return;
        case '\r': out += "\\r"; return;
        case '\t': out += "\\t"; return;
        default:
            out += "\\u00";
            out += HEX[c >> 4];
            out += HEX[c & 0xF];
    }
}

// Escapes as JSON requires and replaces bytes that are not UTF-8 by U+FFFD, so a stray byte
// in a name can never make the stored record unreadable. Plain runs are copied whole.
void PutString(std::string& out, std::string_view text) {
    out += '"';
    while (!text.empty()) {
        std::size_t plain = 0;
        while (plain < text.size() && !NeedsCare(static_cast<unsigned char>(text[plain]))) ++plain;
        out += text.substr(0, plain);
        text.remove_prefix(plain);
        if (text.empty()) break;
        const auto c = static_cast<unsigned char>(text.front());
        std::size_t used = 1;
        if (c < 0x80) {
            PutEscape(out, c);
        } else if ((used = Utf8SequenceLength(text)) > 0) {
            out += text.substr(0, used);
        } else {
            out += "\xEF\xBF\xBD";
            // Skips just the bad byte and looks at the rest afresh: E2 82 followed by "A" becomes
            // two U+FFFD and then "A". Leaving the length at 0 would make the loop run forever.
            used = 1;
        }
        text.remove_prefix(used);
    }
    out += '"';
}

}  // namespace

std::string JsonTextWriter::Write(const ValueRef& target, int indent) {
    std::string out;
    out.reserve(1024);
    JsonTextWriter writer(out, indent, 0, false);
    target.Visit(writer);
    return out;
}

JsonTextWriter::JsonTextWriter(std::string& out, int indent, int depth, bool asObject)
    : FieldVisitor(false), out(out), indent(indent), depth(depth), asObject(asObject) {}

void JsonTextWriter::NewLine(int level) {
    // A negative indent means compact text, without breaks or spaces. Otherwise indent 2 at level
    // 3 gives six spaces.
    if (indent < 0) return;
    out += '\n';
    out.append(static_cast<std::size_t>(indent) * static_cast<std::size_t>(level), ' ');
}

void JsonTextWriter::BeginValue(std::string_view key) {
    // Outside an object there is no key to write, and VisitSequence has already placed the comma
    // and line break.
    if (!asObject) return;
    if (!first) out += ',';
    first = false;
    NewLine(depth);
    PutString(out, key);
    out += indent < 0 ? ":" : ": ";
}

void JsonTextWriter::PutNumber(double value) {
    // JSON has no infinity or NaN. On reading, the null leaves the field at its default.
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    // The longest shortest form of a double takes 24 characters, so the conversion cannot run out
    // of room.
    char text[32];
    const auto written = engine::charconv::to_chars(text, text + sizeof text, value);
    const std::string_view digits(text, static_cast<std::size_t>(written.ptr - text));
    out += digits;
    // Keeps a whole float recognisable as one in the text ("2.0", not "2").
    if (digits.find_first_of(".e") == std::string_view::npos) out += ".0";
}

void JsonTextWriter::VisitInteger(std::string_view key, std::int64_t& value, std::int64_t, std::int64_t) {
    BeginValue(key);
    // The longest int64 takes 20 characters with its sign.
    char text[24];
    const auto written = engine::charconv::to_chars(text, text + sizeof text, value);
    out.append(text, written.ptr);
}

void JsonTextWriter::VisitBool(std::string_view key, bool& value) {
    BeginValue(key);
    out += value ? "true" : "false";
}

void JsonTextWriter::VisitFloat(std::string_view key, float& value) {
    BeginValue(key);
    PutNumber(FloatForJson(value));
}

void JsonTextWriter::VisitDouble(std::string_view key, double& value) {
    BeginValue(key);
    PutNumber(value);
}

void JsonTextWriter::VisitString(std::string_view key, std::string& value) {
    BeginValue(key);
    PutString(out, value);
}

void JsonTextWriter::VisitJson(std::string_view key, JsonValue& value) {
    BeginValue(key);
    // Picks the overload for JsonValue, not the template, which would come straight back to this
    // hook. With no indent passed, the subtree is one compact line even inside indented text.
    out += WriteJson(value);
}

void JsonTextWriter::VisitRecord(std::string_view key, const RecordRef& record) {
    BeginValue(key);
    out += '{';
    JsonTextWriter fields(out, indent, depth + 1, true);
    record.VisitFields(fields);
    // An empty record stays "{}" on one line; otherwise the closing brace lines up with the line
    // that opened it.
    if (!fields.first) NewLine(depth);
    out += '}';
}

void JsonTextWriter::VisitSequence(std::string_view key, const SequenceRef& sequence) {
    BeginValue(key);
    out += '[';
    const std::size_t count = sequence.Size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) out += ',';
        NewLine(depth + 1);
        // Already at the element's own depth, so the fields of a record in a list are indented two
        // levels deeper than the list.
        JsonTextWriter element(out, indent, depth + 1, false);
        sequence.VisitElement(i, element);
    }
    if (count > 0) NewLine(depth);
    out += ']';
}

}  // namespace engine
