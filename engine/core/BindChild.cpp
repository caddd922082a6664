#include "engine/core/BindChild.h"

#include <string>

#include "engine/core/RectTransform.h"
#include "engine/platform/Log.h"

namespace engine {

void detail::ReportUnboundChild(const GameObject& root, std::string_view name, std::string_view component) {
    std::string line = root.name + ": no child '" + std::string(name) + "'";
    if (!component.empty()) line += " with a " + std::string(component);
    Log::Error(line);
}

bool BindChild(const GameObject& root, std::string_view name, Ref<GameObject>& field) {
    field = root.FindDeep(name);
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
    field = found ? found->rectTransform() : nullptr;
    if (!field) detail::ReportUnboundChild(root, name, "RectTransform");
    return field != nullptr;
}

}  // namespace engine
