#pragma once

// The coroutine library under one name, `engine::coro`: the standard <coroutine> where the
// library has it, and the Coroutines TS header of older libc++ (13, the browser build's)
// otherwise. The compiler finds the promise either way; only the library's names differ.
#if __has_include(<coroutine>)
#include <coroutine>
namespace engine::coro {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace engine::coro
#else
#include <experimental/coroutine>
// clang finds the TS traits itself and says, at every coroutine, that it will stop doing so in
// a later release; this library has no others to offer.
#pragma clang diagnostic ignored "-Wdeprecated-experimental-coroutine"
namespace engine::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace engine::coro
#endif
