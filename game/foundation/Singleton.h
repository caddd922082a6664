#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"

namespace game {

/// Base of the scene managers that everything reaches through a static `Instance()`:
/// the one found in the loaded scenes, or a blank one made on the spot. A destroyed
/// instance (its scene was reloaded) counts as missing, so the next call finds the new
/// scene's manager. Where a blank manager would be wrong (outside its scene, on the way
/// out), `Find()` answers nullptr instead.
template <class T>
class Singleton : public engine::Behaviour {
public:
    /// Set on the template or in the scene: the object then survives scene loads.
    bool dontDestroyOnLoad = false;

    /// The manager of the loaded scenes, or nullptr; never makes one.
    static T* Find() {
        if (T* current = _instance.Get()) return current;
        _instance = engine::FindObjectOfType<T>();
        return _instance.Get();
    }

    /// The manager of the loaded scenes, or a blank one made on the spot.
    static T* Instance() {
        if (T* found = Find()) return found;
        // A manager made here has none of the values its scene would have given it.
        std::string name(engine::ComponentTypes::NameOf<T>());
        auto* object = engine::GameObject::Create(name.empty() ? "New Game Object" : name);
        T* created = object->template AddComponent<T>();
        _instance = created;
        return created;
    }

protected:
    /// The creation step: the newest object of a type becomes the instance; the older one
    /// keeps running.
    void Awake() override {
        _instance = static_cast<T*>(this);
        if (dontDestroyOnLoad) engine::Engine::Get().scenes().DontDestroyOnLoad(gameObject());
    }

    static inline engine::Ref<T> _instance;
};

}  // namespace game
