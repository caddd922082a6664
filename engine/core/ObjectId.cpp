/*
 * Hands out slot-and-generation ids for live objects and turns them back into pointers. Register
 * fills a slot, Unregister empties it and moves its generation on, and Resolve compares
 * generations, so an id kept past its object's death no longer matches when the slot is reused.
 */
#include "engine/core/ObjectId.h"

#include <vector>

namespace engine {
namespace {

struct Slot {
    EngineObject* object = nullptr;
    // Starts at 1 so that a default ObjectId, whose generation is 0, matches no fresh slot.
    uint32_t generation = 1;
};

struct Slots {
    std::vector<Slot> slots;
    std::vector<uint32_t> freeList;
};

Slots& Table() {
    static Slots table;
    return table;
}

}  // namespace

ObjectId ObjectRegistry::Register(EngineObject* object) {
    Slots& t = Table();
    uint32_t index;
    if (!t.freeList.empty()) {
        index = t.freeList.back();
        t.freeList.pop_back();
    } else {
        index = static_cast<uint32_t>(t.slots.size());
        t.slots.emplace_back();
    }
    t.slots[index].object = object;
    return {index, t.slots[index].generation};
}

void ObjectRegistry::Unregister(ObjectId id) {
    Slots& t = Table();
    // A stale or repeated id stops here; otherwise a slot could enter the free list twice and be
    // given to two objects.
    if (id.index >= t.slots.size() || t.slots[id.index].generation != id.generation) return;
    Slot& slot = t.slots[id.index];
    slot.object = nullptr;
    // Skip 0 on wrap-around: it is reserved for "no object".
    if (++slot.generation == 0) slot.generation = 1;
    t.freeList.push_back(id.index);
}

EngineObject* ObjectRegistry::Resolve(ObjectId id) {
    Slots& t = Table();
    if (id.generation == 0 || id.index >= t.slots.size()) return nullptr;
    const Slot& slot = t.slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

}  // namespace engine
