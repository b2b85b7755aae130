/*
 * Returns a callable that, on every itemsBetweenClockReads-th call, reads a timer shared by all
 * its copies; once 15 ms have passed since the last pass, it runs beforePass, lets the application
 * process its pending events and restarts the timer.
 */
#include "pending_events.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <memory>

namespace {

constexpr qint64 kMillisecondsBetweenPasses = 15;

} // namespace

std::function<void()> windowPendingEvents(int itemsBetweenClockReads, std::function<void()> beforePass)
{
    struct State {
        QElapsedTimer sincePass;
        int items = 0;
    };
    auto state = std::make_shared<State>();
    state->sincePass.start();
    return [state, itemsBetweenClockReads, beforePass = std::move(beforePass)] {
        if (++state->items < itemsBetweenClockReads)
            return;
        state->items = 0;
        if (state->sincePass.elapsed() < kMillisecondsBetweenPasses)
            return;
        if (beforePass)
            beforePass();
        QCoreApplication::processEvents();
        state->sincePass.restart();
    };
}
