#include "pending_events.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <memory>

namespace {

constexpr int kItemsBetweenClockReads = 1024;
constexpr qint64 kMillisecondsBetweenPasses = 15;

} // namespace

std::function<void()> windowPendingEvents()
{
    struct State {
        QElapsedTimer sincePass;
        int items = 0;
    };
    auto state = std::make_shared<State>();
    state->sincePass.start();
    return [state] {
        if (++state->items < kItemsBetweenClockReads)
            return;
        state->items = 0;
        if (state->sincePass.elapsed() < kMillisecondsBetweenPasses)
            return;
        QCoreApplication::processEvents();
        state->sincePass.restart();
    };
}
