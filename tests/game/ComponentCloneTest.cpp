#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/EngineComponents.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentTypes.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/serial/Json.h"
#include "game/GameComponents.h"

namespace {

/// A reading visitor that gives every serialized field a value other than the one it has,
/// and one element to every empty list, so that a copy that drops a field shows.
class EveryFieldChanged final : public engine::FieldVisitor {
public:
    EveryFieldChanged() : FieldVisitor(true) {}

protected:
    void VisitInteger(std::string_view, std::int64_t& value, std::int64_t, std::int64_t max) override {
        value = value < max ? value + 1 : value - 1;
    }
    void VisitBool(std::string_view, bool& value) override { value = !value; }
    void VisitFloat(std::string_view, float& value) override { value += 0.5f; }
    void VisitDouble(std::string_view, double& value) override { value += 0.5; }
    void VisitString(std::string_view, std::string& value) override { value += "~"; }
    void VisitJson(std::string_view, engine::JsonValue&) override {}
    void VisitRecord(std::string_view, const RecordRef& record) override { record.VisitFields(*this); }
    void VisitSequence(std::string_view, const SequenceRef& sequence) override {
        if (sequence.Size() == 0) sequence.Reset(1);
        for (std::size_t i = 0; i < sequence.Size(); ++i) sequence.VisitElement(i, *this);
    }
};

std::vector<std::string> EveryRegisteredName() {
    engine::RegisterEngineComponents();
    game::RegisterGameComponents();
    std::vector<std::string> names = engine::ComponentTypes::Names();
    std::sort(names.begin(), names.end());
    return names;
}

// Instantiate copies components through their copy constructors; one written by hand that
// misses a field would drop that field's template value on every copy.
TEST(ComponentCloneTest, ACopyOfEveryRegisteredTypeKeepsEveryField) {
    const std::vector<std::string> names = EveryRegisteredName();
    ASSERT_GT(names.size(), 100u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        std::unique_ptr<engine::Component> original = engine::ComponentTypes::Create(name);
        ASSERT_NE(original, nullptr);
        const std::string fresh = engine::WriteJson(*original);
        EveryFieldChanged change;
        change.Field({}, *original);
        const std::string changed = engine::WriteJson(*original);
        if (fresh != "{}") {
            EXPECT_NE(changed, fresh) << "the fields were given other values";
        }
        std::unique_ptr<engine::Component> copy = engine::ComponentTypes::Clone(*original);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(engine::WriteJson(*copy), changed);
    }
}

struct Lamp : engine::Behaviour {};
struct Torch : engine::Behaviour {};

TEST(ComponentCloneTest, ANameOrATypeRegisteredTwiceIsAnError) {
    EveryRegisteredName();
    EXPECT_THROW(engine::ComponentTypes::Register<Lamp>("AudioSource"), std::logic_error) << "a name taken";
    engine::ComponentTypes::Register<Torch>("Torch");
    EXPECT_THROW(engine::ComponentTypes::Register<Torch>("Torch"), std::logic_error) << "the same pair again";
    EXPECT_THROW(engine::ComponentTypes::Register<Torch>("Flashlight"), std::logic_error) << "a second name";
    EXPECT_EQ(engine::ComponentTypes::NameOf<Torch>(), "Torch");
    // Asking for the whole registration again names nothing twice.
    EXPECT_NO_THROW(engine::RegisterEngineComponents());
    EXPECT_NO_THROW(game::RegisterGameComponents());
}

}  // namespace
