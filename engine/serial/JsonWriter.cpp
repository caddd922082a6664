/*
 * Builds a tree by having the target visit a writer, which hands each visited value to `Put`.
 * Records and sequence elements get their own writer over a fresh tree, which is moved into its
 * parent once filled.
 */
#include "engine/serial/JsonWriter.h"

#include "engine/serial/JsonNumber.h"

namespace engine {

Json JsonWriter::WriteValue(const ValueRef& target) {
    Json tree;
    JsonWriter writer(tree, false);
    target.Visit(writer);
    return tree;
}

JsonWriter::JsonWriter(Json& out, bool asObject) : FieldVisitor(false), out(out), asObject(asObject) {
    // Set before any field is visited, so a record without fields is written as {} and not as
    // null.
    if (asObject) out = Json::object();
}

void JsonWriter::Put(std::string_view key, Json value) {
    if (asObject) {
        // A key visited twice keeps its first place and takes the last value.
        out[std::string(key)] = std::move(value);
    } else {
        out = std::move(value);
    }
}

void JsonWriter::VisitInteger(std::string_view key, std::int64_t& value, std::int64_t, std::int64_t) {
    Put(key, value);
}

void JsonWriter::VisitBool(std::string_view key, bool& value) { Put(key, value); }

void JsonWriter::VisitFloat(std::string_view key, float& value) { Put(key, FloatForJson(value)); }

void JsonWriter::VisitDouble(std::string_view key, double& value) { Put(key, value); }

void JsonWriter::VisitString(std::string_view key, std::string& value) { Put(key, value); }

void JsonWriter::VisitJson(std::string_view key, JsonValue& value) { Put(key, TreeOf(value)); }

void JsonWriter::VisitRecord(std::string_view key, const RecordRef& record) {
    Json fields;
    JsonWriter writer(fields, true);
    record.VisitFields(writer);
    Put(key, std::move(fields));
}

void JsonWriter::VisitSequence(std::string_view key, const SequenceRef& sequence) {
    Json items = Json::array();
    const std::size_t count = sequence.Size();
    items.get_ref<Json::array_t&>().reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        Json element;
        // Elements have no key: this writer replaces `element` itself instead of adding a member.
        JsonWriter writer(element, false);
        sequence.VisitElement(i, writer);
        items.push_back(std::move(element));
    }
    Put(key, std::move(items));
}

}  // namespace engine
