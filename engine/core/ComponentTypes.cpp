/*
 * Keeps two program-wide tables, one from a C++ type to its copy and make functions, the other
 * from a registered name to that type. An entry added without a name can be copied but not
 * created, and a later named registration completes the same entry. Copying looks up the
 * component's dynamic type, while creation goes from name to type to factory.
 */
#include "engine/core/ComponentTypes.h"

#include <stdexcept>
#include <unordered_map>

#include "engine/core/Component.h"

namespace engine {
namespace {

struct TypeInfo {
    ComponentTypes::Cloner clone = nullptr;
    ComponentTypes::Factory make = nullptr;
    std::string name;
};

struct Tables {
    std::unordered_map<std::type_index, TypeInfo> byType;
    std::unordered_map<std::string, std::type_index> byName;
};

// Built on first use, so registration from another file's static initializer finds the tables
// ready.
Tables& Get() {
    static Tables tables;
    return tables;
}

}  // namespace

void ComponentTypes::Add(std::type_index type, Cloner clone, Factory make, std::string name) {
    TypeInfo& info = Get().byType[type];
    info.clone = clone;
    // Ensure passes no factory; the test keeps it from wiping one stored by Register.
    if (make) info.make = make;
    if (name.empty()) return;
    if (!info.name.empty()) throw std::logic_error("component type " + info.name + " registered again as " + name);
    if (Get().byName.contains(name)) throw std::logic_error("component name " + name + " registered twice");
    info.name = name;
    Get().byName.emplace(std::move(name), type);
}

std::unique_ptr<Component> ComponentTypes::Clone(const Component& component) {
    auto it = Get().byType.find(typeid(component));
    if (it == Get().byType.end() || !it->second.clone) return nullptr;
    return it->second.clone(component);
}

std::unique_ptr<Component> ComponentTypes::Create(std::string_view name) {
    auto named = Get().byName.find(std::string(name));
    if (named == Get().byName.end()) return nullptr;
    const TypeInfo& info = Get().byType.at(named->second);
    return info.make ? info.make() : nullptr;
}

std::vector<std::string> ComponentTypes::Names() {
    std::vector<std::string> names;
    for (const auto& [name, type] : Get().byName) names.push_back(name);
    return names;
}

std::string_view ComponentTypes::NameOf(const Component& component) { return NameOfType(typeid(component)); }

std::string_view ComponentTypes::NameOfType(std::type_index type) {
    auto it = Get().byType.find(type);
    // A non-empty view stays valid, as entries are not erased and a name is set once.
    return it == Get().byType.end() ? std::string_view{} : std::string_view{it->second.name};
}

}  // namespace engine
