#pragma once
// The time another program took: on a machine others are using, its processor time is the
// steadier figure beside the wall time.
#include <sys/resource.h>

// Wall and processor time of one run, in milliseconds.
struct RunTimes {
    double wallMs;
    double processorMs;
};

// Processor time so far of `who` (RUSAGE_CHILDREN: the children waited for; RUSAGE_THREAD: the
// calling thread), in milliseconds.
inline double processorMilliseconds(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    const auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

inline double childProcessorMilliseconds() { return processorMilliseconds(RUSAGE_CHILDREN); }

// The least wall time and the least processor time of two measurements.
inline RunTimes leastOf(const RunTimes& a, const RunTimes& b)
{
    return {a.wallMs < b.wallMs ? a.wallMs : b.wallMs, a.processorMs < b.processorMs ? a.processorMs : b.processorMs};
}
