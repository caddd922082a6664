/*
 * Walks a parsed JSON tree and the fields of a target side by side, storing the values that have
 * the right type and range. `ReadValue` starts a reader on the whole document; records and
 * sequences create a nested reader for each object or element. Each typed visit goes through
 * `WithValue`, which finds the value and deals with absence and null, and problems go to `Fail`,
 * which decides between stopping and skipping. The nested readers share one `Session`, so a
 * failure deep down makes the later visits do nothing.
 */
#include "engine/serial/JsonReader.h"

#include <cmath>

#include "engine/platform/Printable.h"

namespace engine {
namespace {

// Changes A to Z alone, whatever the locale; bytes of non-ASCII characters must match exactly.
char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    }
    return true;
}

// Numbers are shown as written so that "got 2.5" points at the offending value; other kinds
// by their type, since a whole object in a one-line message helps nobody.
std::string Describe(const Json& value) {
    if (value.is_number()) return value.dump();
    if (value.is_string()) return "a string";
    if (value.is_object()) return "an object";
    if (value.is_array()) return "an array";
    // ParseJsonTreeMending leaves such a value where a number or string could not be represented.
    if (value.is_discarded()) return "a value beyond what any field holds";
    return value.type_name();
}

}  // namespace

// Builds from the root down: key `collections`, index 3 and key `status` give
// `collections[3].status`. The dot is added only between a key and something before it.
std::string JsonReader::Location::Path() const {
    std::string path = parent ? parent->Path() : std::string();
    if (isIndex) {
        path += '[';
        path += std::to_string(index);
        path += ']';
    } else if (!key.empty()) {
        if (!path.empty()) path += '.';
        path += Printable(key);
    }
    return path;
}

void JsonReader::ReadValue(const Json& value, const ValueRef& target, Session& session) {
    const Location top;
    JsonReader reader(value, top, false, session);
    target.Visit(reader);
}

JsonReader::JsonReader(const Json& node, const Location& where, bool byKey, Session& session)
    : FieldVisitor(true), node(node), where(where), byKey(byKey), session(session) {
    // An empty `used` means unknown keys are not tracked, which FindMember and ReportUnknownKeys
    // both test.
    if (byKey && session.options.strict) used.assign(node.size(), false);
}

template <typename Read>
void JsonReader::WithValue(std::string_view key, Read&& read) {
    if (session.failed) return;
    if (!byKey) {
        if (!node.is_null()) {
            read(node, where);
        } else if (session.options.refuseNull) {
            Fail(where, "null where a value is required");
        }
        return;
    }
    const Json* member = FindMember(key);
    if (!member) return;
    const Location location{&where, key};
    if (!member->is_null()) {
        read(*member, location);
    } else if (session.options.refuseNull) {
        Fail(location, "null where a value is required");
    }
}

// Keys usually come in the order the fields are visited, so the search starts after the last
// match; a record and its text in the same order cost one comparison per field.
const Json* JsonReader::FindMember(std::string_view key) {
    const auto& members = node.get_ref<const Json::object_t&>();
    const std::size_t count = members.size();
    // `count` stands for no match yet. A match differing in case is only remembered, because an
    // exact one may follow: with members `Name` and `name`, a search for `name` that starts at the
    // first passes it and takes the second.
    std::size_t caseMatch = count;
    for (std::size_t step = 0; step < count; ++step) {
        // Wraps round, so members before the cursor are still found when the order differs;
        // `cursor` equals `count` after a match on the last member.
        const std::size_t i = (cursor + step) % count;
        const std::string& candidate = (members.begin() + static_cast<std::ptrdiff_t>(i))->first;
        if (!EqualIgnoringCase(candidate, key)) continue;
        if (candidate == key) {
            caseMatch = i;
            break;
        }
        if (caseMatch == count) caseMatch = i;
    }
    if (caseMatch == count) return nullptr;
    cursor = caseMatch + 1;
    if (!used.empty()) used[caseMatch] = true;
    return &(members.begin() + static_cast<std::ptrdiff_t>(caseMatch))->second;
}

// Must run after the fields have been visited, as their lookups fill `used`. The flags follow
// member order, so `i` advances with the loop.
void JsonReader::ReportUnknownKeys() {
    if (session.failed || used.empty()) return;
    std::size_t i = 0;
    for (const auto& [key, value] : node.get_ref<const Json::object_t&>()) {
        if (!used[i++]) return Fail(Location{&where, key}, "unknown key");
    }
}

void JsonReader::Fail(const Location& location, std::string_view message) {
    if (session.failed) return;
    const std::string path = location.Path();
    std::string line = path.empty() ? "top level" : "key \"" + path + "\"";
    line += ": ";
    line += message;
    // Only the top-level location has no parent, so a wrong type there fails even when skipping is
    // on.
    if (session.options.skipped && location.parent) {
        session.options.skipped->push_back(std::move(line));
        return;
    }
    session.failed = true;
    session.error = std::move(line);
}

void JsonReader::ExpectedType(const Location& location, std::string_view expected, const Json& got) {
    Fail(location, "expected " + std::string(expected) + ", got " + Describe(got));
}

void JsonReader::VisitInteger(std::string_view key, std::int64_t& value, std::int64_t min, std::int64_t max) {
    WithValue(key, [&](const Json& j, const Location& at) {
        if (!j.is_number()) return ExpectedType(at, "an integer", j);
        const auto outOfRange = [&] {
            Fail(at, j.dump() + " is out of range [" + std::to_string(min) + ", " + std::to_string(max) + "]");
        };
        // Tested first because the library counts unsigned numbers as integers too, and one above
        // the int64 range must be refused before it is cast.
        if (j.is_number_unsigned()) {
            const auto u = j.get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(max)) return outOfRange();
            value = static_cast<std::int64_t>(u);
        } else if (j.is_number_integer()) {
            const auto i = j.get<std::int64_t>();
            if (i < min || i > max) return outOfRange();
            value = i;
        } else {
            // 3.0 is the integer 3 in JSON; 3.5 is not an integer at all.
            const double d = j.get<double>();
            if (!std::isfinite(d) || std::trunc(d) != d) return ExpectedType(at, "an integer", j);
            // Compared with max + 1, which a double holds exactly even where max does not (int64).
            if (d < static_cast<double>(min) || d >= static_cast<double>(max) + 1.0) return outOfRange();
            // Whole and in range by now: for a maximum of 255, 255.0 is below 256 and passes,
            // while 256.0 is refused.
            value = static_cast<std::int64_t>(d);
        }
    });
}

void JsonReader::VisitBool(std::string_view key, bool& value) {
    WithValue(key, [&](const Json& j, const Location& at) {
        if (!j.is_boolean()) return ExpectedType(at, "true or false", j);
        value = j.get<bool>();
    });
}

void JsonReader::VisitFloat(std::string_view key, float& value) {
    WithValue(key, [&](const Json& j, const Location& at) {
        if (!j.is_number()) return ExpectedType(at, "a number", j);
        const double d = j.get<double>();
        // Halfway between the largest float and 2^128: anything from here on rounds to infinity.
        static const double limit = std::ldexp(1.0, 128) - std::ldexp(1.0, 103);
        if (std::fabs(d) >= limit) return Fail(at, j.dump() + " is out of range for a float");
        value = static_cast<float>(d);
    });
}

void JsonReader::VisitDouble(std::string_view key, double& value) {
    WithValue(key, [&](const Json& j, const Location& at) {
        if (!j.is_number()) return ExpectedType(at, "a number", j);
        // Integers convert as well and may round: 9007199254740993 becomes 9007199254740992.
        value = j.get<double>();
    });
}

void JsonReader::VisitString(std::string_view key, std::string& value) {
    WithValue(key, [&](const Json& j, const Location& at) {
        if (!j.is_string()) return ExpectedType(at, "a string", j);
        value = j.get_ref<const std::string&>();
    });
}

void JsonReader::VisitJson(std::string_view key, JsonValue& value) {
    // No type check, since a tree can hold whatever kind comes; a null member does not get this
    // far, because WithValue handles it.
    WithValue(key, [&](const Json& j, const Location&) { value.Data().tree = j; });
}

void JsonReader::VisitRecord(std::string_view key, const RecordRef& record) {
    WithValue(key, [&](const Json& j, const Location& at) {
        if (!j.is_object()) return ExpectedType(at, "an object", j);
        JsonReader fields(j, at, true, session);
        record.VisitFields(fields);
        fields.ReportUnknownKeys();
    });
}

void JsonReader::VisitSequence(std::string_view key, const SequenceRef& sequence) {
    WithValue(key, [&](const Json& j, const Location& at) {
        if (!j.is_array()) return ExpectedType(at, "an array", j);
        // Reset comes after the type check, so a value of the wrong type leaves the old contents
        // alone. From here element `i` of the array fills element `i` of the sequence, and a
        // skipped element keeps its place.
        sequence.Reset(j.size());
        for (std::size_t i = 0; i < j.size() && !session.failed; ++i) {
            const Location element{&at, {}, i, true};
            JsonReader reader(j[i], element, false, session);
            sequence.VisitElement(i, reader);
        }
    });
}

}  // namespace engine
