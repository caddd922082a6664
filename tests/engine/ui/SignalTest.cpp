/*
 * Checks that a signal's listeners keep their own state between calls and may add or remove
 * listeners while one is running.
 */
#include <gtest/gtest.h>

#include "engine/ui/Signal.h"

namespace {

TEST(SignalTest, AListenerKeepsItsStateAcrossCalls) {
    engine::Signal<> clicked;
    int seen = 0;
    // The count lives inside the stored listener; calling a fresh copy each time would leave it at
    // 1.
    clicked.AddListener([count = 0, &seen]() mutable { seen = ++count; });
    clicked.Invoke();
    clicked.Invoke();
    clicked.Invoke();
    EXPECT_EQ(seen, 3);
}

TEST(SignalTest, ChangesDuringACallApplyFromTheNextCall) {
    engine::Signal<int> changed;
    std::vector<int> calls;
    engine::Signal<int>::Handle first = 0;
    // Removes itself, then goes on using its captures, so it must outlive its removal until it
    // returns. The new listener stays silent for 1 and turns 2 into 20.
    first = changed.AddListener([&](int v) {
        calls.push_back(v);
        changed.RemoveListener(first);
        changed.AddListener([&](int w) { calls.push_back(w * 10); });
    });
    changed.Invoke(1);
    changed.Invoke(2);
    EXPECT_EQ(calls, (std::vector<int>{1, 20}));
}

}  // namespace
