/*
 * Turns a path of names into an object, and an object back into a path. FindObjectByPath takes the
 * steps from left to right and starts each search at the previous match; Indexed decides whether a
 * step counts among direct children or searches the whole subtree. ExactPathOf climbs from the
 * object to its root instead. Both count namesakes over the lists from Roots and ChildrenOf, so an
 * index written by one means the same to the other while the hierarchy stays unchanged.
 */
#include "app/automation/ObjectPath.h"

#include <charconv>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/SceneManager.h"

namespace app {
namespace {

/// The roots of every loaded scene, in the order a search visits them.
std::vector<engine::GameObject*> Roots() {
    std::vector<engine::GameObject*> roots;
    engine::Engine::Get().scenes().ForEachLoadedScene([&](const engine::Scene& scene) {
        for (size_t i = 0; i < scene.rootCount(); ++i)
            roots.push_back(scene.GetRoot(i));
    });
    return roots;
}

std::vector<engine::GameObject*> ChildrenOf(const engine::GameObject& parent) {
    std::vector<engine::GameObject*> children;
    for (size_t i = 0; i < parent.childCount(); ++i)
        children.push_back(parent.GetChild(i));
    return children;
}

engine::GameObject* FindInScenes(std::string_view name) {
    for (engine::GameObject* root : Roots()) {
        if (engine::GameObject* found = root->name == name ? root : root->FindDeep(name)) return found;
    }
    return nullptr;
}

/// "NAME[N]": the name and N; nullopt for a step without an index.
std::optional<std::pair<std::string_view, size_t>> Indexed(std::string_view step) {
    const size_t open = step.rfind('[');
    // An empty step has no '[', so back() is never reached for it. The closing ']' also keeps the
    // length below from wrapping: "row[2]" has open 3 and size 6, which leaves one digit.
    if (open == std::string_view::npos || step.back() != ']') return std::nullopt;
    const std::string_view digits = step.substr(open + 1, step.size() - open - 2);
    size_t index = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // The whole bracket must be a number: "row[]" and "row[2x]" are taken as plain names.
    if (digits.empty() || ec != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    return std::pair{step.substr(0, open), index};
}

engine::GameObject* NthNamed(const std::vector<engine::GameObject*>& among, std::string_view name, size_t n) {
    for (engine::GameObject* object : among) {
        // The count drops only on a name match, because && skips n-- otherwise; n = 2 returns the
        // third namesake.
        if (object->name == name && n-- == 0) return object;
    }
    return nullptr;
}

/// Which of the objects named as `object` is among `siblings` it is.
size_t IndexAmongNamesakes(const engine::GameObject& object,
                           const std::vector<engine::GameObject*>& siblings) {
    size_t index = 0;
    for (const engine::GameObject* sibling : siblings) {
        if (sibling == &object) break;
        if (sibling->name == object.name) ++index;
    }
    return index;
}

}  // namespace

engine::GameObject* FindObjectByPath(std::string_view path) {
    engine::GameObject* current = nullptr;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view step = path.substr(0, slash);
        // The last step leaves the path empty, which ends the loop.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (const auto indexed = Indexed(step)) {
            current = NthNamed(current ? ChildrenOf(*current) : Roots(), indexed->first, indexed->second);
        } else {
            current = current ? current->FindDeep(step) : FindInScenes(step);
        }
        if (!current) return nullptr;
    }
    return current;
}

std::string ExactPathOf(const engine::GameObject& object) {
    std::string path;
    for (const engine::GameObject* o = &object; o; o = o->parent()) {
        const size_t index = IndexAmongNamesakes(*o, o->parent() ? ChildrenOf(*o->parent()) : Roots());
        // Built from the back: "/deco_1[0]", then "/row[2]/deco_1[0]", and last the root, which
        // gets no slash.
        path.insert(0, (o->parent() ? "/" : "") + o->name + "[" + std::to_string(index) + "]");
    }
    return path;
}

}  // namespace app
