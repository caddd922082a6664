#pragma once

// Narrow header (includes the JSON library): for engine/serial's own sources only.

#include "engine/serial/FieldVisitor.h"
#include "engine/serial/JsonValueImpl.h"

#include <string_view>

namespace engine {

/// Builds a JSON tree from visited fields by the rules documented in Json.h.
class JsonWriter final : public FieldVisitor {
public:
    /// The tree of `target`, which is only read.
    static Json WriteValue(const ValueRef& target);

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
    /// `asObject`: each visited field becomes a member of `out`; otherwise the one visited
    /// value becomes `out` itself (a vector element or the top level).
    JsonWriter(Json& out, bool asObject);

    void Put(std::string_view key, Json value);

    Json& out;
    bool asObject;
};

}  // namespace engine
