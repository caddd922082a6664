/*
 * Finds a named descendant of a root and stores it, or its transform, in a field. The field is
 * overwritten even on failure, so an earlier binding does not survive a failed lookup.
 */
#include "engine/core/BindChild.h"

#include <string>

#include "engine/core/RectTransform.h"
#include "engine/platform/Log.h"

namespace engine {

void detail::ReportUnboundChild(const GameObject& root, std::string_view name, std::string_view component) {
    std::string line = root.name + ": no child '" + std::string(name) + "'";
    if (!component.empty()) {
        // Chooses the article by a capital first letter: "Button" gives " with a Button",
        // "AudioSource" gives " with an AudioSource".
        const bool vowel = std::string_view("AEIOU").find(component.front()) != std::string_view::npos;
        line += (vowel ? " with an " : " with a ") + std::string(component);
    }
    Log::Error(line);
}

void BindChild(const GameObject& root, std::string_view name, Ref<GameObject>& field) {
    field = root.FindDeep(name);
    if (!field) detail::ReportUnboundChild(root, name, {});
}

void BindChild(const GameObject& root, std::string_view name, Transform*& field) {
    GameObject* found = root.FindDeep(name);
    field = found ? found->transform() : nullptr;
    if (!field) detail::ReportUnboundChild(root, name, {});
}

void BindChild(const GameObject& root, std::string_view name, RectTransform*& field) {
    GameObject* found = root.FindDeep(name);
    field = found ? found->rectTransform() : nullptr;
    // Reached both when no child has the name and when the child has no rect transform.
    if (!field) detail::ReportUnboundChild(root, name, "RectTransform");
}

}  // namespace engine
