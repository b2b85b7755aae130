// Work off the calling thread: the calling thread sees its progress, and a cancel there stops the
// work at once, also in the middle of something that only `stop` can end.
#include "platform/run_aside.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

TEST(RunAside, ACancelCallsStopOnceAndTheWorkSeesItsProgressRefuse)
{
    std::atomic<bool> stopRequested = false;
    int stops = 0;
    int passes = 0;
    std::size_t lastSeen = 0;
    bool workSawRefusal = false;
    const bool cancelled = runAside(
        [&](const Progress& progress) {
            // Something long that only `stop` ends, as an engine call is.
            progress(1, 2);
            while (!stopRequested)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            workSawRefusal = !progress(2, 2);
        },
        [&](std::size_t done, std::size_t total) {
            lastSeen = done;
            EXPECT_EQ(total, 2u);
            return passes < 3;
        },
        [&] {
            ++stops;
            stopRequested = true;
        },
        [&] { ++passes; });
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(lastSeen, 1u);
    EXPECT_TRUE(workSawRefusal);
}

TEST(RunAside, WorkThatIsNotCancelledRunsToItsEnd)
{
    int stops = 0;
    int items = 0;
    const bool cancelled = runAside(
        [&](const Progress& progress) {
            for (; items < 20 && progress(items, 20); ++items)
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
        },
        [](std::size_t, std::size_t) { return true; }, [&] { ++stops; });
    EXPECT_FALSE(cancelled);
    EXPECT_EQ(items, 20);
    EXPECT_EQ(stops, 0);
}
