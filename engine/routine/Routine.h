#pragma once

#include <cstdint>
#include <exception>
#include <utility>

#include "engine/routine/Coroutine.h"

namespace engine {

class RoutineScheduler;

/// A routine is a C++20 coroutine that waits across frames, owned by a Behaviour and
/// ended with it. Write one as a function returning Routine that co_awaits the waits of
/// Waits.h, and hand it to Behaviour::StartRoutine.
class Routine {
public:
    struct promise_type {
        RoutineScheduler* scheduler = nullptr;
        uint32_t slot = 0;

        Routine get_return_object() {
            return Routine{coro::coroutine_handle<promise_type>::from_promise(*this)};
        }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    /// Gives up ownership of the coroutine; the scheduler takes it.
    Handle Release() { return std::exchange(handle_, {}); }

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

/// Names one started routine; stays valid (reading as finished) after the routine ends.
struct RoutineHandle {
    uint32_t slot = 0;
    uint32_t generation = 0;

    explicit operator bool() const { return generation != 0; }
    /// Still running (or waiting) in the current engine.
    bool IsRunning() const;

    /// Lets a routine wait for another: `co_await StartRoutine(Other());`.
    bool await_ready() const { return !IsRunning(); }
    void await_suspend(Routine::Handle waiting) const;
    void await_resume() const {}
};

}  // namespace engine
