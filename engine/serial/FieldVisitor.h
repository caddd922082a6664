#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class FieldVisitor;
class JsonValue;

/// A record lists its serialized fields, in order, to a visitor:
/// `void VisitFields(engine::FieldVisitor& v) { v.Field("level", level); ... }`.
/// The member may be virtual (components) or plain (data records).
template <typename T>
concept VisitableRecord = requires(T& record, FieldVisitor& visitor) { record.VisitFields(visitor); };

/// One walk over the serialized fields of a record, used to read, write or dump it.
/// Records call the public `Field` overloads; a concrete visitor (JSON reader, JSON writer,
/// automation dump) implements the protected `Visit...` hooks. Enums travel as integers,
/// nested records and vectors as type-erased references, so a visitor needs only the
/// handful of hooks below whatever the record looks like.
///
/// A reading visitor leaves a field it has no value for untouched, so defaults set where a
/// field is declared survive a missing key.
class FieldVisitor {
public:
    /// A nested record, erased to a pointer and its visit function. Valid while the record is.
    class RecordRef {
    public:
        template <VisitableRecord R>
            requires(!std::is_same_v<std::remove_cv_t<R>, RecordRef>)
        explicit RecordRef(R& record)
            : target(&record), visit([](void* t, FieldVisitor& v) { static_cast<R*>(t)->VisitFields(v); }) {}

        void VisitFields(FieldVisitor& visitor) const { visit(target, visitor); }

    private:
        void* target;
        void (*visit)(void*, FieldVisitor&);
    };

    /// Any visitable value (scalar, enum, record or vector), visited as an unnamed field.
    /// Used for vector elements and for the top level of a document.
    class ValueRef {
    public:
        template <typename T>
            requires(!std::is_same_v<std::remove_cv_t<T>, ValueRef>)
        explicit ValueRef(T& value)
            : target(&value), visit([](void* t, FieldVisitor& v) { v.Field({}, *static_cast<T*>(t)); }) {}

        void Visit(FieldVisitor& visitor) const { visit(target, visitor); }

    private:
        void* target;
        void (*visit)(void*, FieldVisitor&);
    };

    /// A std::vector of any visitable element type. Each element is visited as an unnamed field.
    class SequenceRef {
    public:
        template <typename T>
        explicit SequenceRef(std::vector<T>& items)
            : target(&items),
              size([](void* t) { return static_cast<std::vector<T>*>(t)->size(); }),
              reset([](void* t, std::size_t count) {
                  auto& v = *static_cast<std::vector<T>*>(t);
                  v.clear();
                  v.resize(count);
              }),
              visitElement([](void* t, std::size_t index, FieldVisitor& visitor) {
                  auto& v = *static_cast<std::vector<T>*>(t);
                  if constexpr (std::is_same_v<T, bool>) {
                      bool element = v[index];
                      visitor.Field({}, element);
                      if (visitor.IsReading()) v[index] = element;
                  } else {
                      visitor.Field({}, v[index]);
                  }
              }) {}

        std::size_t Size() const { return size(target); }
        /// Replaces the contents by `count` default-constructed elements (a read list never
        /// inherits values from the list it replaces).
        void Reset(std::size_t count) const { reset(target, count); }
        /// Visits element `index` (< Size()) as an unnamed field.
        void VisitElement(std::size_t index, FieldVisitor& visitor) const { visitElement(target, index, visitor); }

    private:
        void* target;
        std::size_t (*size)(void*);
        void (*reset)(void*, std::size_t);
        void (*visitElement)(void*, std::size_t, FieldVisitor&);
    };

    virtual ~FieldVisitor() = default;

    /// True for a visitor that stores values into the record (a reader); false for one that
    /// only looks at them (a writer or dump), which never assigns to a field, so a const record
    /// may be written. Records that keep derived state can rebuild it after a read.
    bool IsReading() const { return reading; }

    void Field(std::string_view key, bool& value) { VisitBool(key, value); }
    void Field(std::string_view key, std::int32_t& value) { VisitIntegral(key, value); }
    void Field(std::string_view key, std::uint32_t& value) { VisitIntegral(key, value); }
    void Field(std::string_view key, std::int64_t& value) { VisitIntegral(key, value); }
    void Field(std::string_view key, float& value) { VisitFloat(key, value); }
    void Field(std::string_view key, double& value) { VisitDouble(key, value); }
    void Field(std::string_view key, std::string& value) { VisitString(key, value); }
    /// A raw JSON subtree kept as it is (e.g. a component's fields, read once its type is known).
    void Field(std::string_view key, JsonValue& value) { VisitJson(key, value); }

    /// Enums are stored as their integer value; a reader rejects values outside the
    /// enum's underlying type.
    template <typename E>
        requires std::is_enum_v<E>
    void Field(std::string_view key, E& value) {
        using Underlying = std::underlying_type_t<E>;
        Underlying raw = static_cast<Underlying>(value);
        VisitIntegral(key, raw);
        if (reading) value = static_cast<E>(raw);
    }

    template <VisitableRecord R>
    void Field(std::string_view key, R& record) {
        VisitRecord(key, RecordRef(record));
    }

    template <typename T>
    void Field(std::string_view key, std::vector<T>& items) {
        VisitSequence(key, SequenceRef(items));
    }

protected:
    explicit FieldVisitor(bool reading) : reading(reading) {}

    /// Every integer kind arrives here widened to int64 with the range of its declared type;
    /// a reader must keep what it stores inside [min, max].
    virtual void VisitInteger(std::string_view key, std::int64_t& value, std::int64_t min, std::int64_t max) = 0;
    virtual void VisitBool(std::string_view key, bool& value) = 0;
    virtual void VisitFloat(std::string_view key, float& value) = 0;
    virtual void VisitDouble(std::string_view key, double& value) = 0;
    virtual void VisitString(std::string_view key, std::string& value) = 0;
    virtual void VisitJson(std::string_view key, JsonValue& value) = 0;
    virtual void VisitRecord(std::string_view key, const RecordRef& record) = 0;
    virtual void VisitSequence(std::string_view key, const SequenceRef& sequence) = 0;

private:
    template <typename I>
    void VisitIntegral(std::string_view key, I& value) {
        static_assert(sizeof(I) <= sizeof(std::int64_t) && (std::is_signed_v<I> || sizeof(I) < sizeof(std::int64_t)),
                      "integer field does not fit in int64");
        std::int64_t wide = static_cast<std::int64_t>(value);
        VisitInteger(key, wide, std::numeric_limits<I>::min(), std::numeric_limits<I>::max());
        if (reading) value = static_cast<I>(wide);
    }

    bool reading;
};

}  // namespace engine
