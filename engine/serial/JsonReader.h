#pragma once

// Narrow header (includes the JSON library): for engine/serial's own sources only.

#include "engine/serial/FieldVisitor.h"
#include "engine/serial/Json.h"
#include "engine/serial/JsonValueImpl.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Reads a JSON tree into visited fields by the rules documented in Json.h.
class JsonReader final : public FieldVisitor {
public:
    /// Where a value sits in the document, for error messages: a chain of keys and indices
    /// that lives on the stack of the read.
    struct Location {
        const Location* parent = nullptr;
        std::string_view key;
        std::size_t index = 0;
        bool isIndex = false;

        /// "collections[3].status"; empty for the top level.
        std::string Path() const;
    };

    /// State shared by every reader of one document: options and the first error.
    struct Session {
        JsonReadOptions options;
        std::string error;
        bool failed = false;
    };

    /// Reads `value` into `target`; on failure `session.failed` is set and `session.error` says why.
    static void ReadValue(const Json& value, const ValueRef& target, Session& session);

protected:
    void VisitInteger(std::string_view key, std::int64_t& value, std::int64_t min, std::int64_t max) override;
    void VisitBool(std::string_view key, bool& value) override;
    void VisitFloat(std::string_view key, float& value) override;
    void VisitDouble(std::string_view key, double& value) override;
    void VisitString(std::string_view key, std::string& value) override;
    void VisitJson(std::string_view key, JsonValue& value) override;
    void VisitRecord(std::string_view key, const RecordRef& record) override;
    void VisitSequence(std::string_view key, const SequenceRef& sequence) override;

private:
    /// `byKey`: `node` is an object whose members are looked up by field key; otherwise `node`
    /// is itself the value of whatever field is visited (a vector element or the top level).
    JsonReader(const Json& node, const Location& where, bool byKey, Session& session);

    /// Calls `read(value, location)` with the value visited under `key`, unless it is absent,
    /// null, or the read has already failed.
    template <typename Read>
    void WithValue(std::string_view key, Read&& read);
    const Json* FindMember(std::string_view key);
    void ReportUnknownKeys();
    void Fail(const Location& where, std::string_view message);
    void ExpectedType(const Location& where, std::string_view expected, const Json& got);

    const Json& node;
    const Location& where;
    bool byKey;
    Session& session;
    std::size_t cursor = 0;
    std::vector<bool> used;
};

}  // namespace engine
