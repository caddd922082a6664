/*
 * Recycles copies of templates instead of making new ones. SmartPool keeps one Pool per template
 * pointer, and a copy carries a PoolIdentify pointing back at its Pool, so Despawn needs no
 * template. A despawned copy waits, inactive and under the container, in its pool's list until a
 * Spawn takes it out.
 */
#include "game/foundation/SmartPool.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/serial/TemplateLibrary.h"

namespace game {
namespace {

/// Copies are numbered _00 to _09, then _10, _11 and on.
std::string CopyName(const std::string& base, int32_t id) {
    return base + (id < 10 ? "_0" : "_") + std::to_string(id);
}

}  // namespace

// Reserves room but makes no copy; a negative size becomes 0, since the cast would turn it into a
// huge one.
Pool::Pool(const engine::GameObject* t, int32_t initQuantify) : tmpl(t) {
    inactive.reserve(static_cast<size_t>(std::max(initQuantify, 0)));
}

engine::GameObject* Pool::Spawn(engine::GameObject* parent) {
    engine::GameObject* obj = nullptr;
    while (!obj && !inactive.empty()) {
        obj = inactive.back().Get();  // null when destroyed while parked: skip it
        inactive.pop_back();
    }
    if (!obj) {
        obj = engine::Instantiate(*tmpl, parent);
        obj->name = CopyName(tmpl->name, nextId++);
        obj->AddComponent<PoolIdentify>()->pool = this;
    }
    // OnSpawn runs before the activation below, so a recycled copy is still inactive and under its
    // old parent here.
    for (size_t i = 0; i < obj->componentCount(); ++i) {
        if (auto* spawnable = dynamic_cast<ISpawnable*>(obj->GetComponentAt(i))) spawnable->OnSpawn();
    }
    if (obj->parent() != parent && (parent || obj->parent())) obj->SetParent(parent, true);
    obj->SetActive(true);
    return obj;
}

void Pool::Despawn(engine::GameObject* obj) {
    engine::Ref<engine::GameObject> ref(obj);
    // A copy listed twice would be handed to two callers at once.
    if (std::find(inactive.begin(), inactive.end(), ref) == inactive.end()) inactive.push_back(ref);
    obj->SetActive(false);
}

// `capacity` counts only when the pool is first made. Pools are held by pointer, so the address
// stored in PoolIdentify stays good as the map grows.
Pool& SmartPool::PoolFor(const engine::GameObject* tmpl, int32_t capacity) {
    auto& pool = pools[tmpl];
    if (!pool) pool = std::make_unique<Pool>(tmpl, capacity);
    return *pool;
}

engine::GameObject* SmartPool::Spawn(const engine::GameObject* tmpl, engine::GameObject* parent) {
    return PoolFor(tmpl, DEFAULT_POOL_SIZE).Spawn(parent);
}

void SmartPool::Despawn(engine::GameObject* instance) {
    auto* identity = instance->GetComponent<PoolIdentify>();
    if (!identity || !identity->pool) {
        instance->SetActive(false);
        return;
    }
    instance->SetParent(Container(), true);
    identity->pool->Despawn(instance);
}

void SmartPool::Preload(const engine::GameObject* tmpl, int32_t quantify) {
    Pool& pool = PoolFor(tmpl, quantify);
    std::vector<engine::GameObject*> spawned;
    // All copies are taken out before one goes back; parking each at once would recycle the same
    // copy. With 2 parked and `quantify` 3, one new copy is made.
    for (int32_t i = 0; i < quantify; ++i) spawned.push_back(pool.Spawn(nullptr));
    for (engine::GameObject* obj : spawned) Despawn(obj);
}

}  // namespace game

namespace game {

void SmartPool::PreloadResource(std::string_view pathFolder, int32_t numberPreload) {
    std::vector<const engine::GameObject*> templates;
    std::string error;
    if (!engine::Engine::Get().templates().LoadFolder(pathFolder, templates, &error)) {
        engine::Log::Error(error);
        return;
    }
    for (const engine::GameObject* t : templates) Preload(t, numberPreload);
}

}  // namespace game
