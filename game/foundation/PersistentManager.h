#pragma once

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/foundation/InstantiateTemplate.h"

namespace game {

/// Makes the persistent manager T from its template, marked to survive scene loads. A
/// template that cannot be read costs one error line and gives a blank manager, so the
/// game goes on without what the template would have set.
template <class T>
T* CreatePersistent(std::string_view templatePath) {
    engine::GameObject* object = InstantiateTemplate(templatePath);
    if (!object) object = engine::GameObject::Create(std::string(templatePath));
    T* manager = object->GetComponent<T>();
    if (!manager) manager = object->AddComponent<T>();
    engine::Engine::Get().scenes().DontDestroyOnLoad(object);
    return manager;
}

}  // namespace game
