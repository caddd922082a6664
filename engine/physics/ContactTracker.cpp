/*
 * Counts the begins and ends reported during a step for each pair of colliders, then turns the net
 * change into callbacks once the step is over. Begin and End only adjust a pair's count and queue
 * its key; Dispatch has CollectEvents build one ordered list, which Deliver works through.
 * Callbacks may change the world meanwhile, so events hold ids and keys, looked up again on
 * delivery. pairs_ and index_ must change together, since index_ stores positions in pairs_.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactListener.h"

namespace engine {
namespace {

// The cast is unchecked, so pass only ids taken from a Collider2D.
Collider2D* ResolveCollider(ObjectId id) { return static_cast<Collider2D*>(ObjectRegistry::Resolve(id)); }

bool IsTrigger(ObjectId id) {
    Collider2D* collider = ResolveCollider(id);
    return collider && collider->isTrigger;
}

}  // namespace

uint64_t ContactTracker::KeyOf(ObjectId a, ObjectId b) {
    // Slot indices are unique among live objects, and pairs of a collider that leaves
    // are forgotten at once, so two indices name one pair.
    uint64_t lo = std::min(a.index, b.index), hi = std::max(a.index, b.index);
    // Indices 7 and 3 give 7 << 32 | 3 in either order.
    return hi << 32 | lo;
}

std::vector<std::pair<uint64_t, size_t>>::iterator ContactTracker::IndexEntry(uint64_t key) {
    auto it = std::lower_bound(index_.begin(), index_.end(), key,
                               [](const std::pair<uint64_t, size_t>& entry, uint64_t k) { return entry.first < k; });
    return it != index_.end() && it->first == key ? it : index_.end();
}

// The pointer is good only until pairs_ grows or EraseAt moves an element.
ContactTracker::Pair* ContactTracker::Find(uint64_t key) {
    auto it = IndexEntry(key);
    return it == index_.end() ? nullptr : &pairs_[it->second];
}

// Fills the gap with the last pair: erasing position 1 of 5 moves the pair at 4 to 1 and redirects
// its index entry. The erased pair's entry must go first, while its key can still be read.
void ContactTracker::EraseAt(size_t index) {
    index_.erase(IndexEntry(pairs_[index].key));
    if (index + 1 != pairs_.size()) {
        pairs_[index] = pairs_.back();
        IndexEntry(pairs_[index].key)->second = index;
    }
    pairs_.pop_back();
}

void ContactTracker::MarkChanged(Pair& pair) {
    if (pair.queued) return;
    pair.queued = true;
    changed_.push_back(pair.key);
}

void ContactTracker::Begin(const Collider2D& a, const Collider2D& b) {
    uint64_t key = KeyOf(a.id(), b.id());
    Pair* pair = Find(key);
    if (!pair) {
        auto at = std::lower_bound(index_.begin(), index_.end(), key,
                                   [](const std::pair<uint64_t, size_t>& entry, uint64_t k) { return entry.first < k; });
        index_.insert(at, {key, pairs_.size()});
        pair = &pairs_.emplace_back();
        pair->key = key;
        pair->a = a.id();
        pair->b = b.id();
    }
    ++pair->contacts;
    MarkChanged(*pair);
}

void ContactTracker::End(const Collider2D& a, const Collider2D& b) {
    // Ends of a collider that already left were settled when it left.
    Pair* pair = Find(KeyOf(a.id(), b.id()));
    // A pair that drops to 0 stays until Settle, so a Begin in the same step can revive it
    // unheard.
    if (!pair || pair->contacts == 0) return;
    --pair->contacts;
    MarkChanged(*pair);
}

void ContactTracker::Forget(const Collider2D& leaving) {
    ObjectId id = leaving.id();
    // Exits that name the leaving collider as `other` stay, since its partners are still owed
    // them.
    std::erase_if(owedExits_, [id](const Event& e) { return e.self == id; });
    // Backwards, so the swap of EraseAt only moves pairs already looked at.
    for (size_t i = pairs_.size(); i-- > 0;) {
        const Pair& pair = pairs_[i];
        bool isA = pair.a == id;
        if (!isA && pair.b != id) continue;
        bool partnerHeard = isA ? pair.heardB : pair.heardA;
        if (pair.live && pair.trigger && partnerHeard) {
            owedExits_.push_back({Kind::TriggerExit, isA ? pair.b : pair.a, id, pair.key});
        }
        EraseAt(i);
    }
}

void ContactTracker::Dispatch() {
    CollectEvents();
    for (const Event& event : events_) Deliver(event);
    events_.clear();
}

void ContactTracker::CollectEvents() {
    events_.assign(owedExits_.begin(), owedExits_.end());
    // Cleared before delivery, so exits that callbacks cause through Forget wait for the next
    // dispatch.
    owedExits_.clear();
    enters_.clear();
    for (uint64_t key : changed_) {
        // Forget may have erased a pair whose key is still queued.
        if (Pair* pair = Find(key)) Settle(*pair);
    }
    changed_.clear();
    events_.insert(events_.end(), enters_.begin(), enters_.end());
    for (const Pair& pair : pairs_) {
        if (!pair.live || !pair.trigger) continue;
        events_.push_back({Kind::TriggerStay, pair.a, pair.b, pair.key});
        events_.push_back({Kind::TriggerStay, pair.b, pair.a, pair.key});
    }
}

// Compares the count with `live`: 1 and not live is an enter, 0 and live an exit for a trigger
// pair, 0 and not live a touch that came and went unheard.
void ContactTracker::Settle(Pair& pair) {
    pair.queued = false;
    if (pair.contacts > 0) {
        if (pair.live) return;
        pair.live = true;
        pair.trigger = IsTrigger(pair.a) || IsTrigger(pair.b);
        Kind kind = pair.trigger ? Kind::TriggerEnter : Kind::CollisionEnter;
        enters_.push_back({kind, pair.a, pair.b, pair.key});
        enters_.push_back({kind, pair.b, pair.a, pair.key});
        return;
    }
    if (pair.live && pair.trigger) {
        if (pair.heardA) events_.push_back({Kind::TriggerExit, pair.a, pair.b, pair.key});
        if (pair.heardB) events_.push_back({Kind::TriggerExit, pair.b, pair.a, pair.key});
    }
    // Must come last: `pair` no longer refers to this pair afterwards.
    EraseAt(IndexEntry(pair.key)->second);
}

bool ContactTracker::StillOwed(const Event& event) {
    // The pair of an exit is already erased, so there is nothing to look up.
    if (event.kind == Kind::TriggerExit) return true;
    const Pair* pair = Find(event.key);
    if (!pair || !pair->live) return false;
    if (event.kind != Kind::TriggerStay) return true;
    return pair->a == event.self ? pair->heardA : pair->heardB;
}

void ContactTracker::Deliver(const Event& event) {
    Collider2D* self = ResolveCollider(event.self);
    Collider2D* other = ResolveCollider(event.other);
    // Only `self` must be in the world; `other` need only exist, so an exit can name a
    // switched-off collider.
    if (!self || !other || !self->isInWorld() || !StillOwed(event)) return;
    if (event.kind == Kind::TriggerEnter || event.kind == Kind::CollisionEnter) {
        // Marked before any listener runs, so a Forget from inside the callback already owes this
        // side its exit.
        Pair* pair = Find(event.key);
        (pair->a == event.self ? pair->heardA : pair->heardB) = true;
    }
    // Once started, an event reaches every listener of the object, so they all hear the
    // same sequence even when one of them switches a collider off. A copy: components added
    // here join the next step, and removals wait for the end of the frame.
    listeners_ = self->Listeners();
    for (const Collider2D::Listener& entry : listeners_) {
        ContactListener* listener = entry.listener;
        if (!entry.component->isActiveAndEnabled()) continue;
        switch (event.kind) {
            case Kind::TriggerEnter: listener->OnTriggerEnter2D(*other); break;
            case Kind::TriggerStay: listener->OnTriggerStay2D(*other); break;
            case Kind::TriggerExit: listener->OnTriggerExit2D(*other); break;
            case Kind::CollisionEnter: listener->OnCollisionEnter2D(*other); break;
        }
    }
}

}  // namespace engine
