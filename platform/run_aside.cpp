/*
 * Runs the work on a worker thread while the calling thread wakes every 15 ms, or when the worker
 * signals it has finished, to run onPass and pass on the latest progress. Atomics carry progress
 * from the worker to the caller and the stop flag back. All locals are captured by reference, so
 * the worker must be joined before returning.
 */
#include "platform/run_aside.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

// Between two passes on the calling thread: a cancel takes effect within about this long.
constexpr auto kPassEvery = std::chrono::milliseconds(15);

} // namespace

bool runAside(const std::function<void(const Progress&)>& work, const Progress& progress,
              const std::function<void()>& stop, const std::function<void()>& onPass)
{
    std::atomic<std::size_t> done = 0;
    std::atomic<std::size_t> total = 0;
    std::atomic<bool> reported = false;
    std::atomic<bool> stopped = false;
    const Progress aside = [&](std::size_t itemsDone, std::size_t items) {
        done = itemsDone;
        total = items;
        reported = true;
        return !stopped.load();
    };
    std::mutex finishing;
    std::condition_variable finishedWake;
    bool finished = false;
    std::thread worker([&] {
        work(aside);
        const std::lock_guard lock(finishing);
        finished = true;
        finishedWake.notify_one();
    });
    std::unique_lock lock(finishing);
    while (!finishedWake.wait_for(lock, kPassEvery, [&] { return finished; })) {
        // The lock is dropped here so the worker can set finished while onPass, progress and stop
        // run. Progress is passed on only after work has reported once, and is not asked again
        // after a stop.
        lock.unlock();
        if (onPass)
            onPass();
        if (progress && reported && !stopped && !progress(done, total)) {
            stopped = true;
            stop();
        }
        lock.lock();
    }
    lock.unlock();
    worker.join();
    return stopped;
}
