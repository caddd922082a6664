/*
 * Resolves a slash-separated path one name at a time, narrowing from all loaded scenes to the
 * subtree of the latest match. There is no backtracking: if the first match for a name lacks the
 * next one below it, the search ends with nullptr.
 */
#include "app/automation/ObjectPath.h"

#include "engine/core/SceneManager.h"

namespace app {
namespace {

engine::GameObject* FindInScenes(std::string_view name) {
    engine::GameObject* found = nullptr;
    engine::Engine::Get().scenes().ForEachLoadedScene([&](const engine::Scene& scene) {
        // `found` also stops the loop in later scenes, so the first match in scene order wins.
        for (size_t i = 0; i < scene.rootCount() && !found; ++i) {
            engine::GameObject* root = scene.GetRoot(i);
            found = root->name == name ? root : root->FindDeep(name);
        }
    });
    return found;
}

}  // namespace

engine::GameObject* FindObjectByPath(std::string_view path) {
    engine::GameObject* current = nullptr;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        // "Menu/Play" gives "Menu", then "Play". A trailing slash leaves an empty rest and ends
        // the loop, and an empty path returns nullptr.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        current = current ? current->FindDeep(name) : FindInScenes(name);
        if (!current) return nullptr;
    }
    return current;
}

}  // namespace app
