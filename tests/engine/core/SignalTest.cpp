/*
 * Checks how a Signal treats its listeners during and between calls: the state they keep, changes
 * made while it is calling them, owners that die and calls nested in calls. Listeners record what
 * they receive, and the records are compared in order.
 */
#include "engine/core/Signal.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/ObjectId.h"

namespace {

TEST(SignalTest, AListenerKeepsItsStateAcrossCalls) {
    engine::Signal<> clicked;
    int seen = 0;
    // The count lives inside the stored lambda, so it reaches 3 only if Invoke runs the same
    // stored object each time.
    clicked.AddListener([count = 0, &seen]() mutable { seen = ++count; });
    clicked.Invoke();
    clicked.Invoke();
    clicked.Invoke();
    EXPECT_EQ(seen, 3);
}

TEST(SignalTest, AListenerRemovedDuringACallIsNotCalledAndOneAddedWaitsForTheNextCall) {
    engine::Signal<int> changed;
    std::vector<int> calls;
    engine::Signal<int>::Handle second = 0;
    // Captures second by reference because the handle is not known until the next AddListener
    // returns.
    changed.AddListener([&](int v) {
        calls.push_back(v);
        changed.RemoveListener(second);
        changed.AddListener([&](int w) { calls.push_back(w * 10); });
    });
    second = changed.AddListener([&](int v) { calls.push_back(-v); });
    changed.Invoke(1);
    EXPECT_EQ(calls, (std::vector<int>{1}));
    changed.Invoke(2);
    // The second call removes a handle already gone, which must do no harm, and adds another
    // listener that waits. The one added in the first call now gives 2 x 10 = 20.
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 20}));
}

TEST(SignalTest, AListenerDiesWithItsOwner) {
    engine::Signal<> goldChanged;
    std::vector<const char*> calls;
    auto screen = std::make_unique<engine::EngineObject>();
    auto topBar = std::make_unique<engine::EngineObject>();
    goldChanged.AddListener(topBar.get(), [&] {
        calls.push_back("top bar");
        // What the top bar does closes the screen: the screen is not called in this round.
        screen.reset();
    });
    goldChanged.AddListener(screen.get(), [&] { calls.push_back("screen"); });
    goldChanged.AddListener(topBar.get(), [&] { calls.push_back("top bar again"); });
    goldChanged.AddListener([&] { calls.push_back("for good"); });
    goldChanged.Invoke();
    EXPECT_EQ(calls, (std::vector<const char*>{"top bar", "top bar again", "for good"}));
    calls.clear();
    topBar.reset();
    goldChanged.Invoke();
    EXPECT_EQ(calls, (std::vector<const char*>{"for good"}));
    // Of four listeners, the three whose owners died are no longer counted.
    EXPECT_EQ(goldChanged.listenerCount(), 1u);
}

TEST(SignalTest, AListenerMayRaiseItsSignalAgain) {
    engine::Signal<int> counted;
    std::vector<int> calls;
    counted.AddListener([&](int depth) {
        calls.push_back(depth);
        if (depth < 3) counted.Invoke(depth + 1);
    });
    counted.Invoke(1);
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));
}

}  // namespace
