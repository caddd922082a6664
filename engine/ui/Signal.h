#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

/// A list of callbacks run together: a button's click, a value change, the end of an
/// effect. Listeners may add or remove listeners while it runs; the change applies from
/// the next Invoke. A copy of a component starts with no listeners (its owner binds
/// them again in Awake), so copying a Signal yields an empty one.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;
    /// Names one listener for RemoveListener; never 0.
    using Handle = uint64_t;

    Signal() = default;
    Signal(const Signal&) {}
    Signal& operator=(const Signal&) { return *this; }

    Handle AddListener(Listener listener) {
        listeners_.push_back({++lastHandle_, std::make_shared<Listener>(std::move(listener))});
        return lastHandle_;
    }
    void RemoveListener(Handle handle) {
        std::erase_if(listeners_, [handle](const Entry& e) { return e.handle == handle; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t listenerCount() const { return listeners_.size(); }

    void Invoke(Args... args) const {
        if (listeners_.empty()) return;
        // A snapshot of the list, sharing the listeners themselves: a listener that keeps
        // state between calls keeps it.
        std::vector<Entry> running = listeners_;
        for (const Entry& e : running)
            (*e.listener)(args...);
    }

private:
    struct Entry {
        Handle handle;
        std::shared_ptr<Listener> listener;
    };
    std::vector<Entry> listeners_;
    Handle lastHandle_ = 0;
};

}  // namespace engine
