// The MASM engine against GNU as on the same 100,000 instructions of real code (a mingw-w64 DLL),
// once in code order as MASM users write it and once with every instruction distinct, and the
// assemble click from text to box text.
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
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "child_run.h"
#include "mingw_corpus.h"
#include "process_time.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Each input file holds exactly this many lines; a shorter corpus is repeated in turn to reach it,
// and the lines/s rates divide by this count, not by the corpus size.
constexpr size_t kCorpusLines = 100000;
// Each tool is run this many times, and the least wall and least processor time are kept, to damp
// the noise of other load on the machine.
constexpr int kRuns = 3;
// Real code that none of our tests hold: mingw-w64's Fortran runtime, a GCC-built DLL.
const fs::path kCorpusLibrary = mingwGccFolder() / "libgfortran-5.dll";

// Wall milliseconds since `start` as a double, so times under a millisecond keep their fraction.
double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The processor time of one run is the rise in the RUSAGE_CHILDREN total taken around runProcess.
// On a failed start or a non-zero exit, `output` gets the first 400 characters the child wrote, or
// a cannot-start message, and nullopt is returned so the times are dropped.
std::optional<RunTimes> timedRun(const fs::path& program, const std::vector<std::string>& arguments,
                                const fs::path& directory, std::string& output)
{
    const double processorBefore = childProcessorMilliseconds();
    const auto start = Clock::now();
    const auto result = runProcess(program, arguments, directory);
    const RunTimes time{millisecondsSince(start), childProcessorMilliseconds() - processorBefore};
    if (!result || result->exitStatus != 0) {
        output = result ? result->output.substr(0, 400) : "cannot start " + program.string();
        return std::nullopt;
    }
    return time;
}

// The instruction column of objdump's Intel listing of a library, in code order, without symbol
// annotations and with one blank between words; GNU's eiz pseudo-register (no MASM spelling) and
// undecodable bytes are left out.
std::vector<std::string> listedInstructions(const std::string& library)
{
    std::vector<std::string> lines;
    // objdump's errors go to /dev/null, so a missing library gives an empty listing and an empty
    // vector.
    std::istringstream listing(commandOutput("objdump -d -M intel --no-show-raw-insn '" + library + "' 2>/dev/null"));
    static const std::regex annotation(" *<[^>]*>");
    for (std::string line; std::getline(listing, line);) {
        // Only instruction lines have ":\t" after the address; headers and label lines lack it and
        // are skipped.
        const size_t tab = line.find(":\t");
        if (tab == std::string::npos || line.find("(bad)") != std::string::npos || line.find("eiz") != std::string::npos)
            continue;
        // A symbol annotation is cut with the blanks before it, so "call 401000 <foo>" becomes
        // "call 401000".
        std::string instruction = std::regex_replace(line.substr(tab + 2), annotation, "");
        // Each run of blanks shrinks to one because std::unique keeps only the first of each pair
        // of adjacent blanks: "mov  eax,ebx" becomes "mov eax,ebx".
        instruction.erase(std::unique(instruction.begin(), instruction.end(),
                                      [](char a, char b) { return a == ' ' && b == ' '; }),
                          instruction.end());
        // Trailing blanks are dropped so that equal instructions compare equal when corpusOf keeps
        // each line once.
        while (!instruction.empty() && instruction.back() == ' ')
            instruction.pop_back();
        if (!instruction.empty())
            lines.push_back(instruction);
    }
    return lines;
}

// objdump writes branch targets as bare hexadecimal; GNU as reads them with 0x.
std::string gasSpelling(const std::string& line)
{
    // The pattern is anchored at both ends, so only a branch whose whole operand is a bare hex
    // target changes: "jne 401a2c" becomes "jne 0x401a2c".
    static const std::regex target(R"(^(j\w+|call|loop\w*) ([0-9a-f]+)$)");
    return std::regex_replace(line, target, "$1 0x$2");
}

// As a MASM user writes it: 0FFh numbers, ds:[10h], and three hands in turn: upper case
// (MOV EAX,DWORD PTR [EBP+8]), lower case with a blank after commas and DWORD PTR as objdump has
// it, and all lower case.
std::string masmSpelling(const std::string& gasLine, size_t n)
{
    static const std::regex hex("0x([0-9a-f]+)");
    static const std::regex segmentOffset("(\\b[cdefgs]s):0x([0-9a-f]+)");
    // The segment form goes first so its number is still in 0x form for the next step: "ds:0x10"
    // becomes "ds:[0x10]".
    std::string line = std::regex_replace(gasLine, segmentOffset, "$1:[0x$2]");
    std::string masm;
    size_t last = 0;
    for (std::sregex_iterator it(line.begin(), line.end(), hex), end; it != end; ++it) {
        std::string digits = (*it)[1].str();
        // Leading zeros are stripped, but at least one digit is kept: "0x00ff" gives "ff", and
        // "0x0" gives "0".
        digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
        for (char& c : digits)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        masm += line.substr(last, static_cast<size_t>(it->position()) - last);
        // A leading 0 is added when the first digit is a letter, so MASM reads a number rather
        // than a name: "ff" becomes "0FFh", and "10" becomes "10h".
        masm += (std::isalpha(static_cast<unsigned char>(digits[0])) ? "0" : "") + digits + "h";
        last = static_cast<size_t>(it->position() + it->length());
    }
    masm += line.substr(last);
    // corpusOf passes the number of lines kept so far, so the three hands rotate over the kept
    // lines. Case 0 also turns "0FFh" into "0FFH", and the default case turns it into "0ffh".
    switch (n % 3) {
    case 0:
        for (char& c : masm)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        break;
    case 1: {
        static const std::regex comma(",");
        masm = std::regex_replace(masm, comma, ", ");
        break;
    }
    default:
        for (char& c : masm)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return masm;
}

// masm[i] and gas[i] are the same instruction, and the two vectors always grow and shrink
// together.
struct Corpus {
    std::vector<std::string> masm; // the same instructions in both syntaxes
    std::vector<std::string> gas;
};

// Lines of the listing that both our codec and GNU as take, in order or each instruction once.
Corpus corpusOf(const std::vector<std::string>& listed, bool distinct)
{
    std::set<std::string> seen;
    Corpus corpus;
    for (const std::string& line : listed) {
        // With `distinct`, a line is skipped when its objdump text was seen before, whether or not
        // that earlier line was kept.
        if (distinct && !seen.insert(line).second)
            continue;
        const std::string masm = masmSpelling(gasSpelling(line), corpus.masm.size());
        // A line is kept only if our assembler takes its MASM spelling, at address 0 in the MASM
        // dialect, and yields at least one byte.
        const x86::AssembleResult ours = x86::assembleStatement(
            {masm.data(), static_cast<std::uint32_t>(masm.size())}, 0, x86::kMasmDialect, {});
        if (ours.ok && ours.encoding.length > 0) {
            corpus.masm.push_back(masm);
            corpus.gas.push_back(gasSpelling(line));
        }
    }
    // Keep what GNU as takes too: it names each line it rejects.
    const fs::path probe = fs::temp_directory_path() / ("kodrel-bench-probe-" + std::to_string(getpid()) + ".s");
    std::string text = ".intel_syntax noprefix\n";
    for (const std::string& line : corpus.gas)
        text += line + "\n";
    writeWholeFile(probe, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    // All candidate lines go to GNU as at once; its messages are read from the merged stderr.
    const std::string errors = commandOutput("as --32 -o /dev/null '" + probe.string() + "' 2>&1");
    fs::remove(probe);
    std::set<size_t> rejected;
    static const std::regex errorLine(R"(\.s:(\d+): Error)");
    for (std::sregex_iterator it(errors.begin(), errors.end(), errorLine), end; it != end; ++it)
        rejected.insert(std::stoul((*it)[1]) - 2); // line 1 is the syntax directive
    // Filtering keeps the order and the pairing of the two spellings.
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
    // Unlike listedInstructions, annotations and spacing are kept, so both objects are listed the
    // same way for comparison.
    std::vector<std::string> lines;
    std::istringstream listing(commandOutput("objdump -d -M intel --no-show-raw-insn '" + object.string() + "'"));
    for (std::string line; std::getline(listing, line);)
        if (const size_t tab = line.find(":\t"); tab != std::string::npos)
            lines.push_back(line.substr(tab + 2));
    return lines;
}

void engineAgainstGnuAs(const Corpus& corpus, const char* title, const fs::path& directory)
{
    // An empty corpus comes from a missing library or from every line being rejected.
    if (corpus.masm.empty()) {
        std::printf("engine vs GNU as: no corpus (%s not found)\n", kCorpusLibrary.c_str());
        return;
    }
    // The MASM source uses CRLF line ends and closes with `end`. Lines repeat in turn: with 2,000
    // kept lines, line i is corpus[i % 2000], so each one appears 50 times.
    std::string masm = ".586\r\n.model flat,stdcall\r\n.code\r\n";
    std::string gas = ".intel_syntax noprefix\n.text\n";
    for (size_t i = 0; i < kCorpusLines; ++i) {
        masm += corpus.masm[i % corpus.masm.size()] + "\r\n";
        gas += corpus.gas[i % corpus.gas.size()] + "\n";
    }
    masm += "end\r\n";
    const auto engine = masmEngineImage();
    // Both tools run with `directory` as their current folder, so the relative names corpus.asm,
    // corpus.s, corpus.obj and corpus.o all resolve there.
    createNewFile(directory / "asm", engine, NewFileMode::Executable);
    writeWholeFile(directory / "corpus.asm", {reinterpret_cast<const std::uint8_t*>(masm.data()), masm.size()});
    writeWholeFile(directory / "corpus.s", {reinterpret_cast<const std::uint8_t*>(gas.data()), gas.size()});

    std::string failure;
    std::optional<RunTimes> ours, theirs;
    // GNU as runs only after ours succeeds, and any failure ends the loop with its text in
    // `failure`.
    for (int run = 0; run < kRuns && failure.empty(); ++run) {
        const auto a = timedRun(directory / "asm", {"/c", "/coff", "corpus.asm"}, directory, failure);
        const auto b = a ? timedRun("/usr/bin/as", {"--32", "-o", "corpus.o", "corpus.s"}, directory, failure)
                         : std::nullopt;
        if (!a || !b)
            break;
        // The first run is taken as it is; later runs keep the field-wise minimum through leastOf.
        ours = ours ? leastOf(*ours, *a) : a;
        theirs = theirs ? leastOf(*theirs, *b) : b;
    }
    // After a failure, earlier best times are thrown away, so only the error is reported, never
    // partial figures.
    if (!failure.empty())
        ours.reset();
    if (!ours || !theirs) {
        std::printf("engine vs GNU as: a run failed\n%s\n", failure.c_str());
        return;
    }
    const auto ourCode = disassembly(directory / "corpus.obj");
    const auto theirCode = disassembly(directory / "corpus.o");
    // Branches to numbers are left out: GNU as writes a relocation against the number where our
    // object holds the distance. Differences are counted by instruction, one example each.
    static const std::regex branchToNumber(R"(^(j\w+|call|loop\w*) +(0x)?[0-9a-f]+( <.*>)?$)");
    size_t compared = 0, same = 0;
    std::map<std::string, std::pair<size_t, std::string>> differences;
    // The listings are paired by index; if one object has more instructions, its extra tail is not
    // compared.
    for (size_t i = 0; i < std::min(ourCode.size(), theirCode.size()); ++i) {
        if (std::regex_match(theirCode[i], branchToNumber))
            continue;
        ++compared;
        if (ourCode[i] == theirCode[i]) {
            ++same;
            continue;
        }
        // Differences are grouped by our mnemonic, the text before the first blank; only the first
        // one of each group keeps an example.
        auto& [count, example] = differences[ourCode[i].substr(0, ourCode[i].find(' '))];
        if (count++ == 0)
            example = "ours \"" + ourCode[i] + "\", GNU as \"" + theirCode[i] + "\"";
    }
    // For example, 100,000 lines in 250 ms gives 400,000 lines/s.
    const auto rate = [](double ms) { return kCorpusLines / (ms / 1000); };
    std::printf("engine vs GNU as, %zu lines of %s (%zu lines repeated as needed), best of %d runs:\n",
                kCorpusLines, title, corpus.masm.size(), kRuns);
    std::printf("  ours   %8.1f ms wall %10.0f lines/s, %8.1f ms processor %10.0f lines/s\n", ours->wallMs,
                rate(ours->wallMs), ours->processorMs, rate(ours->processorMs));
    std::printf("  GNU as %8.1f ms wall %10.0f lines/s, %8.1f ms processor %10.0f lines/s\n", theirs->wallMs,
                rate(theirs->wallMs), theirs->processorMs, rate(theirs->processorMs));
    // The ratio is GNU time over ours, so a value above 1 means ours is faster.
    std::printf("  ratio  %.2f wall, %.2f processor (target at least 3)\n", theirs->wallMs / ours->wallMs,
                theirs->processorMs / ours->processorMs);
    std::printf("  same code: %zu of %zu instructions other than branches to numbers read back alike\n", same,
                compared);
    for (const auto& [word, difference] : differences)
        std::printf("    %zu x %s: %s\n", difference.first, word.c_str(), difference.second.c_str());
}

void assembleClick()
{
    std::string editorText;
    // Labels and a forward `je done` are included, so the assembler has to resolve a label defined
    // later.
    const char* const statements[] = {"push ebp", "mov ebp,esp", "sub esp,10h", "push ebx", "push esi",
                                      "mov eax,[ebp+8]", "test eax,eax", "je done", "xor ecx,ecx", "again:",
                                      "add ecx,[eax]", "add eax,4", "dec dword ptr [ebp+0Ch]", "jne again",
                                      "mov eax,ecx", "done:", "pop esi", "pop ebx", "leave", "ret 8"};
    for (const char* statement : statements)
        editorText += std::string(statement) + "\r\n";
    std::vector<double> times;
    std::string box;
    // There are 31 timed rounds; after sorting, element 15 is the median.
    for (int i = 0; i < 31; ++i) {
        const auto start = Clock::now();
        box = formatDecimalByteList(assembleEditorText(editorText).code);
        times.push_back(millisecondsSince(start));
    }
    std::sort(times.begin(), times.end());
    std::printf("assemble click, 20 statements to box text: median %.2f ms (target under 30 ms), %s\n",
                times[times.size() / 2], box.size() > 2 ? "assembled" : "REJECTED");

    // The same SystemLibraries object is used for both lookups, so the second time shows the cost
    // of a repeat lookup. A zero address is reported as a missing kernel32.dll.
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
    // The work folder is named by process id and removed at the end. The listing is read once and
    // used for both corpora.
    const fs::path directory = fs::temp_directory_path() / ("kodrel-masm-bench-" + std::to_string(getpid()));
    fs::create_directories(directory);
    assembleClick();
    const std::vector<std::string> listed = listedInstructions(kCorpusLibrary.string());
    engineAgainstGnuAs(corpusOf(listed, false), "real code in order, as MASM users write it", directory);
    engineAgainstGnuAs(corpusOf(listed, true), "distinct instructions (no line twice)", directory);
    fs::remove_all(directory);
    return 0;
}
