#pragma once

#include <string_view>

#include "engine/core/ComponentTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

class RectTransform;

namespace detail {
/// The one error line of a child that could not be bound.
void ReportUnboundChild(const GameObject& root, std::string_view name, std::string_view component);
}  // namespace detail

/// Binds a behaviour's field to the descendant of `root` named `name` (the first one, as
/// FindDeep finds it), once, in Awake: its component T, the object itself, or its
/// transform; true when bound. A missing child, or one without what the field holds,
/// leaves the field empty and logs one error line naming both, after the template file
/// `root` belongs to when it comes from one: "UI/Panels/WinPanel.json: winPanel: no child
/// 'claimBtn' with a Button".
template <class T>
bool BindChild(const GameObject& root, std::string_view name, Ref<T>& field) {
    field = root.FindDeepComponent<T>(name);
    if (!field) detail::ReportUnboundChild(root, name, ComponentTypes::NameOf<T>());
    return static_cast<bool>(field);
}
bool BindChild(const GameObject& root, std::string_view name, Ref<GameObject>& field);
bool BindChild(const GameObject& root, std::string_view name, Transform*& field);
/// Canvas elements only: a child without a rect transform counts as missing.
bool BindChild(const GameObject& root, std::string_view name, RectTransform*& field);

}  // namespace engine
