#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/ObjectId.h"

namespace engine {

/// A list of listeners called together: a button's click, a value change, an animation's
/// notice, a change of the player's gold. A listener may be tied to an owner (a component or
/// a game object), as tweens and routines are: once the owner is destroyed the listener is
/// never called again, so whoever listens to a longer-lived object need not unsubscribe on
/// its way out.
///
/// Listeners may add or remove listeners, or raise the signal again, while it runs: one
/// removed meanwhile is not called, one added is first called on the next Invoke. Once the
/// list has settled, an Invoke allocates nothing. A copy of a component starts with no
/// listeners (its owner binds them again in Awake), so copying a Signal yields an empty one.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;
    /// Names one listener for RemoveListener; never 0.
    using Handle = std::uint64_t;

    Signal() = default;
    Signal(const Signal&) {}
    Signal& operator=(const Signal&) { return *this; }

    Handle AddListener(Listener listener) { return Add({}, false, std::move(listener)); }
    /// A listener that lives as long as `owner` does.
    Handle AddListener(const EngineObject* owner, Listener listener) {
        return Add(owner ? owner->id() : ObjectId{}, true, std::move(listener));
    }
    /// Unknown handles (and 0) are ignored.
    void RemoveListener(Handle handle) {
        std::erase_if(listeners_, [handle](const Entry& e) { return e.handle == handle; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    /// The listeners that can still be called.
    std::size_t listenerCount() const {
        std::size_t live = 0;
        for (const Entry& e : listeners_)
            live += Live(e) ? 1 : 0;
        return live;
    }

    /// Calls the listeners present when the call began, in the order they were added.
    void Invoke(Args... args) const {
        if (listeners_.empty()) return;
        if (invoking_) {
            // A listener raised this signal again: that call takes a snapshot of its own.
            const std::vector<Entry> nested = listeners_;
            Call(nested, args...);
            return;
        }
        // The snapshot shares the listeners themselves, so one that keeps state between calls
        // keeps it, and one removed while it runs lives until it returns.
        invoking_ = true;
        snapshot_.assign(listeners_.begin(), listeners_.end());
        Call(snapshot_, args...);
        snapshot_.clear();
        invoking_ = false;
    }

private:
    struct Entry {
        Handle handle;
        ObjectId owner;
        bool owned;
        std::shared_ptr<Listener> listener;
    };

    static bool Live(const Entry& e) { return !e.owned || ObjectRegistry::Resolve(e.owner) != nullptr; }

    Handle Add(ObjectId owner, bool owned, Listener listener) {
        // Listeners whose owners are gone are dropped here, so a long-lived signal that screens
        // listen to in turn does not grow.
        std::erase_if(listeners_, [](const Entry& e) { return !Live(e); });
        listeners_.push_back({++lastHandle_, owner, owned, std::make_shared<Listener>(std::move(listener))});
        return lastHandle_;
    }

    bool Present(Handle handle) const {
        for (const Entry& e : listeners_) {
            if (e.handle == handle) return true;
        }
        return false;
    }

    void Call(const std::vector<Entry>& listeners, Args... args) const {
        for (const Entry& e : listeners) {
            if (Present(e.handle) && Live(e)) (*e.listener)(args...);
        }
    }

    std::vector<Entry> listeners_;
    mutable std::vector<Entry> snapshot_;
    mutable bool invoking_ = false;
    Handle lastHandle_ = 0;
};

}  // namespace engine
