/*
 * Joins the parsers, the field reader and the two writers behind the functions declared in Json.h.
 * Reading turns text into a tree and then reads the tree into the visited fields, while a value
 * already parsed enters at the second step. Writing a record to text skips the tree; the other
 * writers go through one.
 */
#include "engine/serial/Json.h"

#include "engine/serial/JsonReader.h"
#include "engine/serial/JsonTextWriter.h"
#include "engine/serial/JsonTreeParser.h"
#include "engine/serial/JsonWriter.h"

namespace engine {
namespace {

bool ReadTree(const Json& tree, const FieldVisitor::ValueRef& target, const JsonReadOptions& options,
              std::string* error) {
    JsonReader::Session session;
    session.options = options;
    JsonReader::ReadValue(tree, target, session);
    if (session.failed && error) *error = session.error;
    return !session.failed;
}

}  // namespace

bool ParseJson(std::string_view text, JsonValue& out, std::string* error) {
    Json tree;
    if (!ParseJsonTree(text, tree, error)) return false;
    // Assigned only after the parse succeeds, since a failed parse may leave `tree` half built.
    out.Data().tree = std::move(tree);
    return true;
}

std::string WriteJson(const JsonValue& value, int indent) {
    // The default handler would throw on bytes that are not UTF-8.
    return TreeOf(value).dump(indent, ' ', false, Json::error_handler_t::replace);
}

namespace detail {

bool ReadJsonText(std::string_view text, const FieldVisitor::ValueRef& target, const JsonReadOptions& options,
                  std::string* error) {
    Json tree;
    // A reader that skips damaged fields skips the values no field can hold as well.
    const bool parsed =
        options.skipped ? ParseJsonTreeMending(text, tree, error) : ParseJsonTree(text, tree, error);
    if (!parsed) return false;
    // The reader takes null as "keep the field", so without this check the call could succeed with
    // nothing read.
    if (tree.is_null()) {
        if (error) *error = "top level: the document is null";
        return false;
    }
    return ReadTree(tree, target, options, error);
}

bool ReadJsonTree(const JsonValue& value, const FieldVisitor::ValueRef& target,
                  const JsonReadOptions& options, std::string* error) {
    return ReadTree(TreeOf(value), target, options, error);
}

JsonValue WriteJsonTree(const FieldVisitor::ValueRef& target) {
    JsonValue value;
    value.Data().tree = JsonWriter::WriteValue(target);
    return value;
}

std::string WriteJsonText(const FieldVisitor::ValueRef& target, int indent) {
    return JsonTextWriter::Write(target, indent);
}

}  // namespace detail
}  // namespace engine
