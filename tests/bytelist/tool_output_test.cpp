// What xxd, hexdump, od and objdump write about a file reads back as the file's bytes: lengths
// around a whole line, runs of repeated lines the tools leave out, and every byte value.
#include "bytelist/byte_list.h"
#include "tests/support/run_command.h"

#include <gtest/gtest.h>

namespace {

// Bytes of every value in no order, so that the dumps' ASCII columns hold "|", ">", "<", spaces and
// hexadecimal letters in every place; with a run of zeros the tools leave out.
std::string fileOf(size_t size, bool zeroRun)
{
    std::string bytes;
    std::uint32_t state = 1;
    for (size_t i = 0; i < size; ++i) {
        state = state * 1103515245 + 12345;
        bytes += static_cast<char>(zeroRun && i > 20 && i < 120 ? 0 : state >> 16);
    }
    return bytes;
}

TEST(ToolOutput, ReadsBackAsTheFilesBytes)
{
    const char* tools[] = {
        "xxd", "xxd -a", "xxd -g1", "xxd -g4 -c 12", "xxd -i", "hexdump -C", "od -t x1", "od -A x -t x1z",
        "od -A d -t x1", "od -A x -t x1 -w8",
        // objdump needs a file
        "(f=$(mktemp) && cat > \"$f\" && objdump -D -b binary -m i386 \"$f\"; rm -f \"$f\")",
        "(f=$(mktemp) && cat > \"$f\" && objdump -D -b binary -m i386 -M intel \"$f\"; rm -f \"$f\")",
    };
    const std::pair<size_t, bool> files[] = {{1, false}, {15, false}, {16, false}, {17, false},
                                             {256, false}, {300, true}, {1000, false},
                                             {64 * 1024, false}};
    for (const char* tool : tools) {
        for (const auto& [size, zeroRun] : files) {
            const std::string file = fileOf(size, zeroRun);
            const CommandResult result = runCommand(tool, file);
            ASSERT_EQ(result.status, 0) << tool << ": " << result.errors;
            const ByteListReading reading = parseByteListText(result.output);
            EXPECT_TRUE(reading.ok()) << tool << " of " << size << " bytes: "
                                      << (reading.misfit ? misfitMessage(result.output, *reading.misfit) : "");
            EXPECT_EQ(reading.bytes, ByteList(file.begin(), file.end())) << tool << " of " << size << " bytes";
        }
    }
}

} // namespace
