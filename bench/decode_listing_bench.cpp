// kodrel-cli decode against objdump -D on the same bytes: the real code of mingw-w64's i686
// libraries (their .text, 2.2 MB) written raw to a file, each listed to /dev/null, best of three.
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

    std::printf("listing %zu bytes of real code (best of 3, wall time):\n", code.size());
    double objdump = 0;
    for (const char* style : {"builtin", "bea"}) {
        const double ours = bestOf(3, [&] {
            return commandMilliseconds(std::string(KODREL_CLI) + " decode --style " + style + " --file '" +
                                       file.string() + "' > /dev/null");
        });
        if (objdump == 0)
            objdump = bestOf(3, [&] {
                return commandMilliseconds("objdump -D -b binary -m i386 -M intel '" + file.string() + "' > /dev/null");
            });
        std::printf("  kodrel-cli decode --style %-7s %7.0f ms  (%.2fx objdump -D, %.0f ms)\n", style, ours,
                    objdump / ours, objdump);
    }
    std::filesystem::remove(file);
    return 0;
}
