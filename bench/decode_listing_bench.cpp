// kodrel-cli decode against objdump -D on the same bytes: the real code of mingw-w64's i686
// libraries (their .text, 2.2 MB) written raw to a file, each listed to /dev/null.
#include "mingw_corpus.h"
#include "timing.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

int main()
{
    std::string code;
    for (const CodeSection& section : loadMingwCorpus(8u << 20))
        code.append(reinterpret_cast<const char*>(section.bytes.data()), section.bytes.size());
    if (code.size() < (1u << 20)) {
        std::printf("decode listing: %zu bytes of real code, too few (install g++-mingw-w64-i686)\n", code.size());
        return 0;
    }
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("kodrel-decode-bench-" + std::to_string(getpid()) + ".bin");
    std::ofstream(file, std::ios::binary).write(code.data(), static_cast<std::streamsize>(code.size()));

    // The least wall time and the least processor time of five runs each.
    const auto best = [](const std::string& command) {
        RunTimes least = commandTimes(command);
        for (int run = 1; run < 5; ++run)
            least = leastOf(least, commandTimes(command));
        return least;
    };
    std::printf("listing %zu bytes of real code (best of 5; wall time, processor time):\n", code.size());
    const RunTimes objdump = best("objdump -D -b binary -m i386 -M intel '" + file.string() + "' > /dev/null");
    for (const char* style : {"builtin", "bea"}) {
        const RunTimes ours = best(std::string(KODREL_CLI) + " decode --style " + style + " --file '" +
                                       file.string() + "' > /dev/null");
        std::printf("  kodrel-cli decode --style %-7s %5.0f ms, %5.0f ms  (%.2fx, %.2fx objdump -D: %.0f ms, %.0f ms)\n",
                    style, ours.wallMs, ours.processorMs, objdump.wallMs / ours.wallMs,
                    objdump.processorMs / ours.processorMs, objdump.wallMs, objdump.processorMs);
    }
    std::filesystem::remove(file);
    return 0;
}
