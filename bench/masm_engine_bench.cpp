// The MASM engine against GNU as on the same 100,000 instructions of real code (the .text of
// mingw-w64's i686 libgcc and libstdc++), and the assemble click from text to box text.
#include "assemble/api_address.h"
#include "assemble/program_assembler.h"
#include "bytelist/byte_list.h"
#include "platform/process.h"
#include "platform/system_folder.h"
#include "platform/whole_file.h"
#include "resources/masm_engine_image.h"
#include "x86/assembler.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr size_t kCorpusLines = 100000;
const char* const kCorpusLibraries[] = {
    "/usr/lib/gcc/i686-w64-mingw32/12-posix/libgcc.a",
    "/usr/lib/gcc/i686-w64-mingw32/12-posix/libstdc++.a",
};

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Processor time of the children waited for so far: on a busy machine the fairer measure.
double childCpuMilliseconds()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// Wall and processor time of one run of a program.
struct RunTime {
    double wallMs;
    double cpuMs;
};

std::optional<RunTime> timedRun(const fs::path& program, const std::vector<std::string>& arguments,
                                const fs::path& directory, std::string& output)
{
    const double cpuBefore = childCpuMilliseconds();
    const auto start = Clock::now();
    const auto result = runProcess(program, arguments, directory);
    const RunTime time{millisecondsSince(start), childCpuMilliseconds() - cpuBefore};
    if (!result || result->exitStatus != 0) {
        output = result ? result->output.substr(0, 400) : "cannot start " + program.string();
        return std::nullopt;
    }
    return time;
}

std::string commandOutput(const std::string& command)
{
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return {};
    std::string text;
    char buffer[65536];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe))
        text.append(buffer, n);
    pclose(pipe);
    return text;
}

// "0x1f" -> "01fh": MASM reads hexadecimal with a suffix and a leading digit.
std::string masmNumbers(const std::string& line)
{
    static const std::regex hex("0x([0-9a-f]+)");
    return std::regex_replace(line, hex, "0$1h");
}

struct Corpus {
    std::vector<std::string> masm; // the same instructions in both syntaxes
    std::vector<std::string> gas;
};

// Distinct instructions that both our codec and GNU as take, from objdump's Intel listing.
Corpus distinctInstructions()
{
    std::set<std::string> seen;
    Corpus corpus;
    for (const char* library : kCorpusLibraries) {
        std::istringstream listing(commandOutput("objdump -d -M intel --no-show-raw-insn '" + std::string(library) +
                                                 "' 2>/dev/null"));
        for (std::string line; std::getline(listing, line);) {
            const size_t tab = line.find(":\t");
            if (tab == std::string::npos || line.find('<') != std::string::npos || line.find("(bad)") != std::string::npos)
                continue;
            std::string instruction = line.substr(tab + 2);
            instruction.erase(std::unique(instruction.begin(), instruction.end(),
                                          [](char a, char b) { return a == ' ' && b == ' '; }),
                              instruction.end());
            while (!instruction.empty() && instruction.back() == ' ')
                instruction.pop_back();
            if (instruction.empty() || !seen.insert(instruction).second)
                continue;
            const std::string masm = masmNumbers(instruction);
            const x86::AssembleResult ours = x86::assembleStatement(
                {masm.data(), static_cast<std::uint32_t>(masm.size())}, 0, x86::kMasmDialect, {});
            if (ours.ok && ours.encoding.length > 0) {
                corpus.masm.push_back(masm);
                corpus.gas.push_back(instruction);
            }
        }
    }
    // Keep what GNU as takes too: it names each line it rejects.
    const fs::path probe = fs::temp_directory_path() / ("kodrel-bench-probe-" + std::to_string(getpid()) + ".s");
    std::string text = ".intel_syntax noprefix\n";
    for (const std::string& line : corpus.gas)
        text += line + "\n";
    writeWholeFile(probe, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    const std::string errors = commandOutput("as --32 -o /dev/null '" + probe.string() + "' 2>&1");
    fs::remove(probe);
    std::set<size_t> rejected;
    static const std::regex errorLine(R"(\.s:(\d+): Error)");
    for (std::sregex_iterator it(errors.begin(), errors.end(), errorLine), end; it != end; ++it)
        rejected.insert(std::stoul((*it)[1]) - 2); // line 1 is the syntax directive
    Corpus both;
    for (size_t i = 0; i < corpus.masm.size(); ++i)
        if (!rejected.contains(i)) {
            both.masm.push_back(corpus.masm[i]);
            both.gas.push_back(corpus.gas[i]);
        }
    return both;
}

// The instruction column of objdump's listing: the code as a reader sees it.
std::vector<std::string> disassembly(const fs::path& object)
{
    std::vector<std::string> lines;
    std::istringstream listing(commandOutput("objdump -d -M intel --no-show-raw-insn '" + object.string() + "'"));
    for (std::string line; std::getline(listing, line);)
        if (const size_t tab = line.find(":\t"); tab != std::string::npos)
            lines.push_back(line.substr(tab + 2));
    return lines;
}

void engineAgainstGnuAs(const fs::path& directory)
{
    const Corpus distinct = distinctInstructions();
    if (distinct.masm.empty()) {
        std::printf("engine vs GNU as: no corpus (mingw-w64's libgcc/libstdc++ not found)\n");
        return;
    }
    std::string masm = ".586\r\n.model flat,stdcall\r\n.code\r\n";
    std::string gas = ".intel_syntax noprefix\n.text\n";
    for (size_t i = 0; i < kCorpusLines; ++i) {
        masm += distinct.masm[i % distinct.masm.size()] + "\r\n";
        gas += distinct.gas[i % distinct.gas.size()] + "\n";
    }
    masm += "end\r\n";
    const auto engine = masmEngineImage();
    createNewFile(directory / "asm", engine, NewFileMode::Executable);
    writeWholeFile(directory / "corpus.asm", {reinterpret_cast<const std::uint8_t*>(masm.data()), masm.size()});
    writeWholeFile(directory / "corpus.s", {reinterpret_cast<const std::uint8_t*>(gas.data()), gas.size()});

    std::string failure;
    const auto ours = timedRun(directory / "asm", {"/c", "/coff", "corpus.asm"}, directory, failure);
    const auto theirs = ours ? timedRun("/usr/bin/as", {"--32", "-o", "corpus.o", "corpus.s"}, directory, failure)
                             : std::nullopt;
    if (!ours || !theirs) {
        std::printf("engine vs GNU as: a run failed\n%s\n", failure.c_str());
        return;
    }
    const auto ourCode = disassembly(directory / "corpus.obj");
    const auto theirCode = disassembly(directory / "corpus.o");
    size_t same = 0;
    std::set<std::pair<std::string, std::string>> differences;
    for (size_t i = 0; i < std::min(ourCode.size(), theirCode.size()); ++i) {
        same += ourCode[i] == theirCode[i];
        if (ourCode[i] != theirCode[i])
            differences.emplace(ourCode[i], theirCode[i]);
    }
    const auto rate = [](double ms) { return kCorpusLines / (ms / 1000); };
    std::printf("engine vs GNU as, %zu lines (%zu distinct instructions of real code):\n", kCorpusLines,
                distinct.masm.size());
    std::printf("  ours   %8.1f ms wall %10.0f lines/s, %8.1f ms processor %10.0f lines/s\n", ours->wallMs,
                rate(ours->wallMs), ours->cpuMs, rate(ours->cpuMs));
    std::printf("  GNU as %8.1f ms wall %10.0f lines/s, %8.1f ms processor %10.0f lines/s\n", theirs->wallMs,
                rate(theirs->wallMs), theirs->cpuMs, rate(theirs->cpuMs));
    std::printf("  ratio  %.2f wall, %.2f processor (target at least 2)\n", theirs->wallMs / ours->wallMs,
                theirs->cpuMs / ours->cpuMs);
    std::printf("  same code: %zu of %zu instructions read back alike (%zu and %zu listed)\n", same,
                std::max(ourCode.size(), theirCode.size()), ourCode.size(), theirCode.size());
    for (const auto& [ours, theirs] : differences)
        std::printf("    ours \"%s\", GNU as \"%s\"\n", ours.c_str(), theirs.c_str());
}

void assembleClick(const fs::path& directory)
{
    std::string editorText;
    const char* const statements[] = {"push ebp", "mov ebp,esp", "sub esp,10h", "push ebx", "push esi",
                                      "mov eax,[ebp+8]", "test eax,eax", "je done", "xor ecx,ecx", "again:",
                                      "add ecx,[eax]", "add eax,4", "dec dword ptr [ebp+0Ch]", "jne again",
                                      "mov eax,ecx", "done:", "pop esi", "pop ebx", "leave", "ret 8"};
    for (const char* statement : statements)
        editorText += std::string(statement) + "\r\n";
    std::vector<double> times;
    std::string box;
    for (int i = 0; i < 31; ++i) {
        const auto start = Clock::now();
        box = formatDecimalByteList(assembleEditorText(editorText, directory).code);
        times.push_back(millisecondsSince(start));
    }
    std::sort(times.begin(), times.end());
    std::printf("assemble click, 20 statements to box text: median %.2f ms (target under 30 ms), %s\n",
                times[times.size() / 2], box.size() > 2 ? "assembled" : "REJECTED");

    SystemLibraries libraries(systemLibraryFolders());
    auto start = Clock::now();
    const std::uint32_t first = findApiAddress("LoadLibraryA", libraries);
    const double firstMs = millisecondsSince(start);
    start = Clock::now();
    findApiAddress("LoadLibraryA", libraries);
    const double againMs = millisecondsSince(start);
    std::printf("call LoadLibraryA resolved: first %.2f ms, then %.3f ms (target under 1 ms)%s\n", firstMs, againMs,
                first ? "" : " - no kernel32.dll in the system library folders");
}

} // namespace

int main()
{
    const fs::path directory = fs::temp_directory_path() / ("kodrel-masm-bench-" + std::to_string(getpid()));
    fs::create_directories(directory);
    assembleClick(directory);
    engineAgainstGnuAs(directory);
    fs::remove_all(directory);
    return 0;
}
