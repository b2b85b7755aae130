#pragma once
// One pass of the window's pending events, for loops that run on the window's thread.
#include <functional>

// A callable to call once per item of a long loop. It lets the window handle its pending events
// every few milliseconds rather than after every item, which would cost more than the item. The
// clock is read once in `itemsBetweenClockReads` items: fewer for items that take long.
// `beforePass`, when given, runs just before each pass (to show what the items made so far).
std::function<void()> windowPendingEvents(int itemsBetweenClockReads = 1024,
                                          std::function<void()> beforePass = {});
