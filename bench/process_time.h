#pragma once
// The time another program took: on a machine others are using, its processor time is the
// steadier figure beside the wall time.
#include <sys/resource.h>
#include <time.h>

// Wall and processor time of one run, in milliseconds.
struct RunTimes {
    double wallMs;
    double processorMs;
};

// Processor time of the children waited for so far, in milliseconds.
inline double childProcessorMilliseconds()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// Processor time of the calling thread so far, in milliseconds: what a piece of work costs the
// window's thread, whatever else the machine runs meanwhile.
inline double threadProcessorMilliseconds()
{
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

// The least wall time and the least processor time of two measurements.
inline RunTimes leastOf(const RunTimes& a, const RunTimes& b)
{
    return {a.wallMs < b.wallMs ? a.wallMs : b.wallMs, a.processorMs < b.processorMs ? a.processorMs : b.processorMs};
}
