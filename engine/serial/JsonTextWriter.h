#pragma once

#include "engine/serial/FieldVisitor.h"

#include <string>
#include <string_view>

namespace engine {

/// Writes visited fields straight to JSON text, without building a tree first: saving a
/// record must be quick because a phone may give little time once the app is paused.
/// Follows the writing rules documented in Json.h.
class JsonTextWriter final : public FieldVisitor {
public:
    /// The text of `target`, which is only read. `indent` < 0: one compact line; otherwise
    /// that many spaces per level.
    static std::string Write(const ValueRef& target, int indent);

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
    /// `asObject`: each visited field is written as a member of an object already opened;
    /// otherwise the one visited value is written bare (a vector element or the top level).
    JsonTextWriter(std::string& out, int indent, int depth, bool asObject);

    /// Writes what goes before a value: separator, line break, and in an object the key.
    void BeginValue(std::string_view key);
    void NewLine(int level);
    void PutNumber(double value);

    std::string& out;
    int indent;
    int depth;
    bool asObject;
    bool first = true;
};

}  // namespace engine
