// kodrel-cli decode against objdump -D and the Zydis command-line disassembler (ZydisDisasm) on the
// same bytes: the real code of mingw-w64's i686 libraries (their .text, 2.2 MB) written raw to a
// file, each listed to /dev/null as a whole process. Wall time, processor time and peak memory
// (the child's ru_maxrss), best of five rounds, the listers taking turns within a round.
#include "child_run.h"
#include "mingw_corpus.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

int main(int argc, char** argv)
{
    if (argc > 4 && std::strcmp(argv[1], kMeasureOption) == 0)
        return measureChild(argc, argv);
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
    const size_t size = code.size();
    code = {}; // the measured programs start from a small copy of this one

    struct Lister {
        const char* name;
        std::vector<std::string> command;
        std::optional<ChildRun> best;
    };
    std::vector<Lister> listers = {
        {"kodrel-cli decode --style builtin", {KODREL_CLI, "decode", "--style", "builtin", "--file", file.string()}, {}},
        {"kodrel-cli decode --style bea", {KODREL_CLI, "decode", "--style", "bea", "--file", file.string()}, {}},
        {"ZydisDisasm -32", {"ZydisDisasm", "-32", file.string()}, {}},
        {"objdump -D", {"objdump", "-D", "-b", "binary", "-m", "i386", "-M", "intel", file.string()}, {}},
    };
    const std::string self = std::filesystem::canonical("/proc/self/exe");
    for (int round = 0; round < 5; ++round)
        for (Lister& lister : listers)
            if (const auto run = measuredRun(self, lister.command))
                lister.best = lister.best ? leastOf(*lister.best, *run) : *run;
    std::filesystem::remove(file);

    std::printf("listing %zu bytes of real code, whole processes, best of 5: wall ms, processor ms, peak memory\n"
                "(target: kodrel-cli decode at least 1.5x ZydisDisasm and 6x objdump)\n", size);
    for (const Lister& lister : listers) {
        if (!lister.best) {
            std::printf("  %-34s did not run\n", lister.name);
            continue;
        }
        std::printf("  %-34s %6.0f %6.0f %7.1f MB", lister.name, lister.best->wallMs, lister.best->processorMs,
                    static_cast<double>(lister.best->peakKb) / 1024);
        for (const Lister* ours : {&listers[0], &listers[1]})
            if (ours->best && ours != &lister && lister.command[0] != KODREL_CLI)
                std::printf("   %.2fx, %.2fx %s", lister.best->wallMs / ours->best->wallMs,
                            lister.best->processorMs / ours->best->processorMs, ours->command[3].c_str());
        std::printf("\n");
    }
    return 0;
}
