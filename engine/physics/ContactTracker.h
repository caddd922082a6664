#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/ObjectId.h"
#include "engine/physics/Collider2D.h"

namespace engine {

/// The pairs of colliders that touch, and the callbacks owed for them (the rules are in
/// ContactListener.h). The collision engine reports begin and end while it steps, when no
/// game code may run; those reports are only counted here, and Dispatch sends the
/// callbacks once the step is over. Used by Physics only; main thread only.
class ContactTracker {
public:
    /// The collision engine saw the two begin or stop touching. Runs no game code.
    void Begin(const Collider2D& a, const Collider2D& b);
    void End(const Collider2D& a, const Collider2D& b);
    /// `leaving` is leaving the world: its contacts end now, and its partners are owed an
    /// exit at the next dispatch. Runs no game code.
    void Forget(const Collider2D& leaving);
    /// Sends the callbacks owed since the last dispatch. Not reentrant.
    void Dispatch();

    /// Pairs touching now, as the collision engine last reported.
    size_t pairCount() const { return pairs_.size(); }

private:
    enum class Kind : uint8_t { TriggerExit, TriggerEnter, CollisionEnter, TriggerStay };

    struct Pair {
        uint64_t key = 0;
        ObjectId a, b;
        int contacts = 0;       ///< touching contacts; briefly 2 while a shape is rebuilt
        bool live = false;      ///< its enter has been sent
        bool trigger = false;   ///< either collider was a trigger when it began
        bool heardA = false;    ///< a's object was sent the enter
        bool heardB = false;
        bool queued = false;    ///< listed in changed_
    };

    /// One callback to the listeners on `self`'s object.
    struct Event {
        Kind kind;
        ObjectId self, other;
        uint64_t key;
    };

    static uint64_t KeyOf(ObjectId a, ObjectId b);
    /// The entry of `key` in index_, or index_.end().
    std::vector<std::pair<uint64_t, size_t>>::iterator IndexEntry(uint64_t key);
    Pair* Find(uint64_t key);
    void EraseAt(size_t index);
    void MarkChanged(Pair& pair);
    /// Turns the counted begins and ends into this dispatch's events, in delivery order.
    void CollectEvents();
    void Settle(Pair& pair);
    void Deliver(const Event& event);
    /// The event still applies to its listeners: for an enter or stay, the pair is live.
    bool StillOwed(const Event& event);

    std::vector<Pair> pairs_;
    /// (key, position in pairs_), sorted by key: a vector, so that pairs come and go
    /// without allocating once it has grown.
    std::vector<std::pair<uint64_t, size_t>> index_;
    std::vector<uint64_t> changed_;               ///< pairs with begins or ends since the last dispatch
    std::vector<Event> owedExits_;                ///< partners of colliders that left
    std::vector<Event> events_;                   ///< the dispatch in progress
    std::vector<Event> enters_;                   ///< scratch for CollectEvents
    std::vector<Collider2D::Listener> listeners_;  ///< scratch for Deliver
};

}  // namespace engine
