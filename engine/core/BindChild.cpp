/*
 * Looks up a named descendant, stores the result in the caller's field even when it is null, and
 * routes each failure through one reporter that builds the log line.
 */
#include "engine/core/BindChild.h"

#include <string>

#include "engine/core/RectTransform.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

/// The file of the nearest template `object` is part of, or nothing.
std::string TemplateFileOf(const GameObject& object) {
    // Starts at the object itself and climbs, so inside nested templates the innermost file is the
    // one reported.
    for (const GameObject* at = &object; at; at = at->parent()) {
        if (!at->templateFile.empty()) return at->templateFile;
    }
    return {};
}

}  // namespace

void detail::ReportUnboundChild(const GameObject& root, std::string_view name, std::string_view component) {
    const std::string file = TemplateFileOf(root);
    std::string line = file.empty() ? std::string() : file + ": ";
    line += root.name + ": no child '" + std::string(name) + "'";
    if (!component.empty()) {
        // Goes by the capital first letter alone: "AudioSource" gives "with an", "RectTransform"
        // gives "with a".
        const bool vowel = std::string_view("AEIOU").find(component.front()) != std::string_view::npos;
        line += (vowel ? " with an " : " with a ") + std::string(component);
    }
    Log::Error(line);
}

bool BindChild(const GameObject& root, std::string_view name, Ref<GameObject>& field) {
    field = root.FindDeep(name);
    // The empty component drops the "with a" ending, since only the child itself was asked for.
    if (!field) detail::ReportUnboundChild(root, name, {});
    return static_cast<bool>(field);
}

bool BindChild(const GameObject& root, std::string_view name, Transform*& field) {
    GameObject* found = root.FindDeep(name);
    field = found ? found->transform() : nullptr;
    if (!field) detail::ReportUnboundChild(root, name, {});
    return field != nullptr;
}

bool BindChild(const GameObject& root, std::string_view name, RectTransform*& field) {
    GameObject* found = root.FindDeep(name);
    // Null covers both an absent child and one lacking the transform, so the error names the
    // component too.
    field = found ? found->rectTransform() : nullptr;
    if (!field) detail::ReportUnboundChild(root, name, "RectTransform");
    return field != nullptr;
}

}  // namespace engine
