// The re-encoding fuzz target's check on its seeds, in the ordinary test run: every listing line of
// the seeds' bytes, in both styles, assembles back to the very bytes it was listed from.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "tests/fuzz/x86_reencode_check.h"

namespace {

TEST(ReencodeSeeds, EveryLineReadsBackToItsVeryBytes)
{
    std::size_t seeds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(KODREL_REENCODE_SEEDS)) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        EXPECT_EQ(reencode::firstLineNotReadBack(bytes.data(), bytes.size()), "") << entry.path().filename();
        ++seeds;
    }
    EXPECT_NE(seeds, 0u);
}

} // namespace
