#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/foundation/Singleton.h"

namespace engine {
class GameObject;
}

namespace game {

/// Implemented by a component that wants to hear each time its object is spawned.
class ISpawnable {
public:
    virtual ~ISpawnable() = default;
    virtual void OnSpawn() = 0;
};

/// The parked copies of one template; last parked, first out.
class Pool {
public:
    Pool(const engine::GameObject* tmpl, int32_t initQuantify);

    /// A parked copy made active under `parent` (keeping its world position), or a new
    /// copy when none is parked. The copy keeps its last state: callers re-initialise it.
    engine::GameObject* Spawn(engine::GameObject* parent);
    /// Parks `obj` (once, however often it is despawned) and deactivates it.
    void Despawn(engine::GameObject* obj);

    int32_t nextId = 0;
    std::vector<engine::Ref<engine::GameObject>> inactive;
    const engine::GameObject* tmpl;  ///< what this pool copies, compared by identity
};

/// Added to every copy a pool makes; a copy without it was not made by a pool.
class PoolIdentify : public engine::Component {
public:
    Pool* pool = nullptr;
};

/// The scene's object pool: level objects, effects and flying coins come from here and
/// go back here, so a warm pool allocates nothing.
class SmartPool : public Singleton<SmartPool> {
public:
    static constexpr int32_t DEFAULT_POOL_SIZE = 5;

    SmartPool() = default;
    /// A copy starts with no pools: they belong to the scene they were filled in.
    SmartPool(const SmartPool& other) : Singleton(other) {}

    engine::GameObject* Spawn(const engine::GameObject* tmpl, engine::GameObject* parent);
    /// Parks a pooled copy under the pool's own object; anything else is only hidden.
    void Despawn(engine::GameObject* instance);
    /// Makes sure `quantify` copies of `tmpl` are parked.
    void Preload(const engine::GameObject* tmpl, int32_t quantify);
    /// Preloads every template of a content folder, in the folder's order. A folder with
    /// a bad template logs one error line and preloads nothing from it.
    void PreloadResource(std::string_view pathFolder, int32_t numberPreload);

    /// The pool manager's own object; parked copies hang under it.
    engine::GameObject* Container() const { return gameObject(); }

    std::map<const engine::GameObject*, std::unique_ptr<Pool>> pools;

private:
    Pool& PoolFor(const engine::GameObject* tmpl, int32_t capacity);
};

}  // namespace game
