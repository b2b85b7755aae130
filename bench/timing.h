#pragma once
// Timing helpers of the benchmarks: a click as the user sees it, the best of several rounds, and
// a shell command's wall and processor time.
#include <QApplication>
#include <QElapsedTimer>

#include "process_time.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

// How long a click takes as the user sees it: the work, then the repaint of what it changed.
inline double millisecondsOf(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    QApplication::processEvents(); // the repaint of what the click changed
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// The least of `rounds` measurements: this machine's speed varies from one second to the next.
inline double bestOf(int rounds, const std::function<double()>& measure)
{
    double best = measure();
    for (int i = 1; i < rounds; ++i)
        best = std::min(best, measure());
    return best;
}

// Wall time of a shell command and the processor time it and its children took.
inline RunTimes commandTimes(const std::string& command)
{
    const double processorBefore = childProcessorMilliseconds();
    const auto start = std::chrono::steady_clock::now();
    if (std::system(command.c_str()) != 0)
        std::printf("  (\"%s\" failed)\n", command.c_str());
    return {std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count(),
            childProcessorMilliseconds() - processorBefore};
}

inline double commandMilliseconds(const std::string& command) { return commandTimes(command).wallMs; }

// The output line of the quickest of `rounds` runs of this program with `arguments`, each in a
// fresh process, so that every run starts with nothing kept (the engines keep the texts they
// made, and a listing in the same process would copy what an earlier one kept). Each run prints
// its measurement in milliseconds as the first number of its one line.
inline std::string quickestFreshRun(int rounds, const char* self, const std::string& arguments)
{
    std::string command = "'";
    command.append(self).append("' ").append(arguments);
    std::string quickest;
    double best = 0;
    for (int round = 0; round < rounds; ++round) {
        std::FILE* run = popen(command.c_str(), "r");
        if (!run)
            return {};
        char line[512] = {};
        const bool read = std::fgets(line, sizeof line, run) != nullptr;
        pclose(run);
        if (!read)
            continue;
        const double ms = std::strtod(line, nullptr);
        if (quickest.empty() || ms < best) {
            best = ms;
            quickest = line;
        }
    }
    return quickest;
}
