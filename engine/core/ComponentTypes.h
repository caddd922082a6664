#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace engine {

class Component;

/// What the engine knows of each component type: how to copy one (for Instantiate) and,
/// for types given a name, how to make one from a template file.
class ComponentTypes {
public:
    using Factory = std::unique_ptr<Component> (*)();
    using Cloner = std::unique_ptr<Component> (*)(const Component&);

    /// Records how to copy T; called by AddComponent, so every attached type is known.
    template <class T>
    static void Ensure() {
        static const bool once = (Add(typeid(T), &CloneAs<T>, nullptr, {}), true);
        (void)once;
    }
    /// Gives T a name under which templates refer to it. A name or a type registered a second
    /// time is a mistake in the registration code (one of them would be lost without a word):
    /// it throws std::logic_error naming it.
    template <class T>
    static void Register(std::string name) {
        Add(typeid(T), &CloneAs<T>, &Make<T>, std::move(name));
    }

    static std::unique_ptr<Component> Clone(const Component& component);
    /// A fresh component of the named type, or nullptr when no type has that name.
    static std::unique_ptr<Component> Create(std::string_view name);
    /// The registered name of the component's type, or "" when it has none.
    static std::string_view NameOf(const Component& component);
    template <class T>
    static std::string_view NameOf() {
        return NameOfType(typeid(T));
    }
    static std::string_view NameOfType(std::type_index type);
    /// Every registered name, in no particular order.
    static std::vector<std::string> Names();

private:
    static void Add(std::type_index type, Cloner clone, Factory make, std::string name);

    template <class T>
    static std::unique_ptr<Component> CloneAs(const Component& c) {
        if constexpr (std::is_copy_constructible_v<T>) {
            return std::make_unique<T>(static_cast<const T&>(c));
        } else {
            return nullptr;
        }
    }
    template <class T>
    static std::unique_ptr<Component> Make() {
        if constexpr (std::is_default_constructible_v<T>) {
            return std::make_unique<T>();
        } else {
            return nullptr;
        }
    }
};

}  // namespace engine
