#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

/// Listeners of one kind of animation notice (start, complete, end, event). Listeners may add
/// or remove listeners, or start other animations, while they are being called.
template <class... Args>
class AnimationCallbacks {
public:
    using Callback = std::function<void(Args...)>;

    AnimationCallbacks() = default;
    AnimationCallbacks(const AnimationCallbacks&) = delete;
    AnimationCallbacks& operator=(const AnimationCallbacks&) = delete;

    /// Returns a handle for Remove; never 0.
    int Add(Callback callback) {
        entries_.push_back({nextHandle_, std::make_shared<Callback>(std::move(callback))});
        return nextHandle_++;
    }
    void Remove(int handle) {
        std::erase_if(entries_, [handle](const Entry& e) { return e.handle == handle; });
    }
    void Clear() { entries_.clear(); }
    bool empty() const { return entries_.empty(); }

    /// Calls the listeners present when the call began, in the order they were added; one
    /// removed meanwhile is skipped.
    void Invoke(Args... args) const {
        if (entries_.empty()) return;
        if (invoking_) {
            // A listener made this list notify again: that call takes a snapshot of its own.
            const std::vector<Entry> nested = entries_;
            Call(nested, args...);
            return;
        }
        // The snapshot's room is kept between calls, so that notices allocate nothing once
        // it has grown.
        invoking_ = true;
        snapshot_.assign(entries_.begin(), entries_.end());
        Call(snapshot_, args...);
        snapshot_.clear();
        invoking_ = false;
    }

private:
    struct Entry {
        int handle;
        std::shared_ptr<Callback> callback;  ///< shared so a listener outlives its own removal
    };

    bool Contains(int handle) const {
        for (const Entry& e : entries_) {
            if (e.handle == handle) return true;
        }
        return false;
    }

    void Call(const std::vector<Entry>& listeners, Args... args) const {
        for (const Entry& entry : listeners) {
            if (Contains(entry.handle)) (*entry.callback)(args...);
        }
    }

    std::vector<Entry> entries_;
    mutable std::vector<Entry> snapshot_;
    mutable bool invoking_ = false;
    int nextHandle_ = 1;
};

}  // namespace engine
