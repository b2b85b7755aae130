#include "stop_signals.h"

#include <csignal>

namespace {

constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr int kSignalCount = sizeof kStopSignals / sizeof kStopSignals[0];

volatile std::sig_atomic_t cameSignal = 0;
struct sigaction before[kSignalCount];
int depth = 0; // scopes inside a scope keep the outer one's handlers

void noteSignal(int signal)
{
    cameSignal = signal;
}

} // namespace

StopSignals::StopSignals()
{
    if (depth++ > 0)
        return;
    cameSignal = 0;
    struct sigaction noting {};
    noting.sa_handler = noteSignal;
    sigemptyset(&noting.sa_mask);
    for (int i = 0; i < kSignalCount; ++i) {
        sigaction(kStopSignals[i], nullptr, &before[i]);
        // A signal the program ignores (a background job's SIGINT) stays ignored.
        if (before[i].sa_handler != SIG_IGN)
            sigaction(kStopSignals[i], &noting, nullptr);
    }
}

StopSignals::~StopSignals()
{
    if (--depth > 0)
        return;
    for (int i = 0; i < kSignalCount; ++i)
        sigaction(kStopSignals[i], &before[i], nullptr);
    if (cameSignal != 0)
        std::raise(cameSignal);
}

bool stopSignalCame()
{
    return cameSignal != 0;
}
