// kodrel-cli encode and the window's MASM path (kodrel-cli asm) against GNU as, llvm-mc and NASM,
// whole processes side by side on the same 100,000 statements of real code: a 32-bit C library
// (mingw-w64's libmingwex, then libquadmath) listed by objdump, branches left out, each line in
// every assembler's own spelling, and only lines that every one of them takes. Wall time,
// processor time and peak memory (the child's ru_maxrss), best of five rounds, the peers taking
// turns within a round so that a change of the machine's speed reaches all of them alike.
#include "child_run.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <algorithm>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr size_t kStatements = 100000;
constexpr int kRounds = 5;

std::string fileText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeText(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// The instruction column of objdump's Intel listing, symbol annotations dropped and blanks made
// single; branches to numbers (relocations in an object, distances in ours), GNU's eiz
// pseudo-register and undecodable bytes are left out.
void addListing(const fs::path& library, std::vector<std::string>& lines)
{
    std::istringstream listing(commandOutput("objdump -d -M intel --no-show-raw-insn '" + library.string() + "' 2>/dev/null"));
    static const std::regex annotation(" *<[^>]*>");
    static const std::regex branchToNumber(R"(^(j\w+|call|loop\w*) (0x)?[0-9a-f]+$)");
    static const std::regex defaultSegment("\\bds:(0x[0-9a-f]+)");
    for (std::string line; std::getline(listing, line);) {
        const size_t tab = line.find(":\t");
        if (tab == std::string::npos || line.find("(bad)") != std::string::npos || line.find("eiz") != std::string::npos)
            continue;
        std::string text = std::regex_replace(line.substr(tab + 2), annotation, "");
        text.erase(std::unique(text.begin(), text.end(), [](char a, char b) { return a == ' ' && b == ' '; }), text.end());
        while (!text.empty() && text.back() == ' ')
            text.pop_back();
        // objdump names DS before an address by number that has no segment byte; each
        // assembler reads the address alone so, and DS: written as a segment byte.
        text = std::regex_replace(text, defaultSegment, "[$1]");
        if (!text.empty() && !std::regex_match(text, branchToNumber))
            lines.push_back(text);
    }
}

// MASM: 0FFh numbers, fs:[10h] for an address by number with a segment, and the 32-bit names of
// the instructions whose plain names are 16-bit in MASM (PUSHFD, POPAD...).
std::string masmSpelling(const std::string& line)
{
    static const std::regex segmentOffset("\\b([cdefgs]s):0x([0-9a-f]+)");
    static const std::regex hex("0x([0-9a-f]+)");
    static const std::regex word32("^(pushf|popf|pusha|popa|iret)$");
    const std::string bracketed =
        std::regex_replace(std::regex_replace(line, word32, "$1d"), segmentOffset, "$1:[0x$2]");
    std::string masm;
    size_t last = 0;
    for (std::sregex_iterator it(bracketed.begin(), bracketed.end(), hex), end; it != end; ++it) {
        std::string digits = (*it)[1].str();
        digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
        masm += bracketed.substr(last, static_cast<size_t>(it->position()) - last);
        masm += (std::isalpha(static_cast<unsigned char>(digits[0])) ? "0" : "") + digits + "h";
        last = static_cast<size_t>(it->position() + it->length());
    }
    return masm + bracketed.substr(last);
}

// NASM: sizes without PTR, the segment inside the brackets, st1 for st(1).
std::string nasmSpelling(const std::string& line)
{
    static const std::pair<std::regex, const char*> kRules[] = {
        {std::regex("\\bBYTE PTR "), "byte "},       {std::regex("\\bWORD PTR "), "word "},
        {std::regex("\\bDWORD PTR "), "dword "},     {std::regex("\\bQWORD PTR "), "qword "},
        {std::regex("\\bTBYTE PTR "), "tword "},     {std::regex("\\bXMMWORD PTR "), "oword "},
        {std::regex("\\b([cdefgs]s):\\["), "[$1:"},  {std::regex("\\b([cdefgs]s):(0x[0-9a-f]+)"), "[$1:$2]"},
        {std::regex("\\bst\\(([0-7])\\)"), "st$1"},  {std::regex("\\bst(,|$)"), "st0$1"},
    };
    std::string nasm = line;
    for (const auto& [pattern, replacement] : kRules)
        nasm = std::regex_replace(nasm, pattern, replacement);
    return nasm;
}

struct Corpus {
    std::vector<std::string> gas, masm, nasm;
};

// One assembler: how its source file is written and run, and which lines it names as rejected.
struct Peer {
    const char* name;
    const char* file;
    std::string header;
    std::string trailer;
    std::vector<std::string> Corpus::*spelling;
    std::vector<std::string> command; // run in the bench's folder
    std::regex rejectedLine;          // its first group is the line number in the file
};

std::string joined(const std::vector<std::string>& lines, const char* lineEnd)
{
    std::string text;
    for (const std::string& line : lines)
        text.append(line).append(lineEnd);
    return text;
}

std::string sourceText(const Peer& peer, const std::vector<std::string>& lines)
{
    return peer.header + joined(lines, "\n") + peer.trailer;
}

size_t headerLines(const Peer& peer) { return static_cast<size_t>(std::count(peer.header.begin(), peer.header.end(), '\n')); }

// Lines (from 0) that the peer names as rejected.
std::set<size_t> rejectedBy(const Peer& peer, const std::vector<std::string>& lines, const fs::path& folder)
{
    writeText(folder / peer.file, sourceText(peer, lines));
    std::string command = "cd '" + folder.string() + "' &&";
    for (const std::string& word : peer.command)
        command += " '" + word + "'";
    const std::string errors = commandOutput(command + " 2>&1 >/dev/null");
    std::set<size_t> rejected;
    for (std::sregex_iterator it(errors.begin(), errors.end(), peer.rejectedLine), end; it != end; ++it) {
        const size_t line = std::stoul((*it)[1]);
        if (line > headerLines(peer) && line - headerLines(peer) <= lines.size())
            rejected.insert(line - headerLines(peer) - 1);
    }
    return rejected;
}

// The first kStatements lines that every peer takes.
Corpus commonCorpus(const std::vector<std::string>& listed, const std::vector<Peer>& peers, const fs::path& folder)
{
    Corpus corpus;
    for (const std::string& line : listed) {
        if (corpus.gas.size() == kStatements + kStatements / 4) // room for what the peers refuse
            break;
        corpus.gas.push_back(line);
        corpus.masm.push_back(masmSpelling(line));
        corpus.nasm.push_back(nasmSpelling(line));
    }
    // A peer that stops at its first errors (the MASM engine names 100) is asked again.
    for (int round = 0; round < 20; ++round) {
        std::set<size_t> rejected;
        for (const Peer& peer : peers)
            rejected.merge(rejectedBy(peer, corpus.*peer.spelling, folder));
        if (rejected.empty())
            break;
        Corpus kept;
        for (size_t i = 0; i < corpus.gas.size(); ++i)
            if (!rejected.contains(i)) {
                kept.gas.push_back(corpus.gas[i]);
                kept.masm.push_back(corpus.masm[i]);
                kept.nasm.push_back(corpus.nasm[i]);
            }
        corpus = std::move(kept);
    }
    for (auto* lines : {&corpus.gas, &corpus.masm, &corpus.nasm})
        lines->resize(std::min(lines->size(), kStatements));
    return corpus;
}

// The size of the .text section of an ELF32 object.
std::optional<size_t> elfTextSize(const fs::path& object)
{
    const std::string elf = fileText(object);
    const auto u32 = [&](size_t at) -> std::uint32_t {
        std::uint32_t v = 0;
        if (at + 4 <= elf.size())
            std::memcpy(&v, elf.data() + at, 4);
        return v;
    };
    const auto u16 = [&](size_t at) -> std::uint16_t {
        std::uint16_t v = 0;
        if (at + 2 <= elf.size())
            std::memcpy(&v, elf.data() + at, 2);
        return v;
    };
    if (elf.size() < 52 || elf.compare(0, 4, "\x7f" "ELF") != 0)
        return std::nullopt;
    const size_t table = u32(0x20), entry = u16(0x2E), count = u16(0x30);
    const size_t names = u32(table + entry * u16(0x32) + 0x10);
    for (size_t i = 0; i < count; ++i) {
        const size_t header = table + entry * i;
        const size_t name = names + u32(header);
        if (name < elf.size() && std::strcmp(elf.c_str() + name, ".text") == 0)
            return u32(header + 0x14);
    }
    return std::nullopt;
}

// The bytes of kodrel-cli asm's box text, "{85,139,236}".
size_t boxTextBytes(const std::string& box) { return box.size() > 3 ? std::count(box.begin(), box.end(), ',') + 1 : 0; }

// The bytes of kodrel-cli encode's lines, "55 8B EC<TAB>statement".
size_t encodedBytes(const std::string& listing)
{
    size_t bytes = 0;
    std::istringstream lines(listing);
    for (std::string line; std::getline(lines, line);) {
        const size_t tab = line.find('\t');
        if (tab != std::string::npos && tab > 0)
            bytes += (tab + 1) / 3;
    }
    return bytes;
}

struct Measured {
    std::string name;
    std::optional<ChildRun> best;
    std::optional<size_t> codeBytes;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc > 4 && std::strcmp(argv[1], kMeasureOption) == 0)
        return measureChild(argc, argv);
    // With --keep DIR the corpus and every assembler's output stay in DIR, for a profiler.
    const bool keep = argc == 3 && std::strcmp(argv[1], "--keep") == 0;
    const fs::path folder = keep ? fs::path(argv[2]) : fs::temp_directory_path() / ("kodrel-peers-bench-" + std::to_string(getpid()));
    fs::create_directories(folder);
    const std::string cli = KODREL_CLI, engine = KODREL_MASM_ENGINE;
    const std::vector<Peer> peers = {
        {"GNU as", "corpus.s", ".intel_syntax noprefix\n", "", &Corpus::gas, {"as", "--32", "-o", "as.o", "corpus.s"},
         std::regex(R"(corpus\.s:(\d+): Error)")},
        {"llvm-mc", "corpus.s", ".intel_syntax noprefix\n", "", &Corpus::gas,
         {"llvm-mc", "-triple=i386-pc-linux-gnu", "-filetype=obj", "-o", "llvm.o", "corpus.s"},
         std::regex(R"(corpus\.s:(\d+):\d+: error)")},
        {"NASM", "corpus.nasm", "bits 32\n", "", &Corpus::nasm, {"nasm", "-f", "elf32", "-o", "nasm.o", "corpus.nasm"},
         std::regex(R"(corpus\.nasm:(\d+): error)")},
        {"kodrel-cli encode", "corpus.masm", "", "", &Corpus::masm, {cli, "encode", "--dialect", "masm", "corpus.masm"},
         std::regex(R"(line (\d+): column)")},
        {"MASM engine", "corpus.asm", ".586\n.model flat,stdcall\n.code\n", "end\n", &Corpus::masm,
         {engine, "/c", "/coff", "corpus.asm"}, std::regex(R"(corpus\.asm\((\d+)\) : error)")},
    };
    // A C library's code: mingw-w64's own, then GCC's quad-precision maths (in a folder named
    // after GCC's version).
    std::vector<std::string> listed;
    addListing("/usr/i686-w64-mingw32/lib/libmingwex.a", listed);
    std::error_code noFolder;
    for (const auto& entry : fs::directory_iterator("/usr/lib/gcc/i686-w64-mingw32", noFolder))
        if (fs::exists(entry.path() / "libquadmath.a")) {
            addListing(entry.path() / "libquadmath.a", listed);
            break;
        }
    const Corpus corpus = commonCorpus(listed, peers, folder);
    const std::set<std::string> distinct(corpus.masm.begin(), corpus.masm.end());
    std::printf("assembling %zu statements of real code (mingw-w64 libmingwex, libquadmath; %zu distinct), whole\n"
                "processes, best of %d rounds: wall ms, processor ms, peak memory, code bytes, ratio to ours\n",
                corpus.masm.size(), distinct.size(), kRounds);
    if (corpus.masm.size() < kStatements) {
        std::printf("  too few statements that every assembler takes (%zu): install binutils, nasm, llvm, g++-mingw-w64-i686\n",
                    corpus.masm.size());
        fs::remove_all(folder);
        return 0;
    }
    for (const Peer& peer : peers)
        writeText(folder / peer.file, sourceText(peer, corpus.*peer.spelling));
    // The window's path: the editor's text, CR LF lines, through kodrel-cli asm.
    writeText(folder / "editor.txt", joined(corpus.masm, "\r\n"));

    std::vector<Measured> measured;
    std::vector<std::pair<std::vector<std::string>, std::string>> runs; // command, output file
    for (const Peer& peer : peers) {
        measured.push_back({peer.name, std::nullopt, std::nullopt});
        runs.push_back({peer.command, std::strcmp(peer.file, "corpus.masm") == 0 ? "encode.out" : ""});
    }
    measured.push_back({"kodrel-cli asm --engine masm", std::nullopt, std::nullopt});
    runs.push_back({{cli, "asm", "--engine", "masm", "editor.txt"}, "asm.out"});
    bool failed = false;
    for (int round = 0; round < kRounds && !failed; ++round)
        for (size_t i = 0; i < runs.size(); ++i) {
            const std::string output = runs[i].second.empty() ? std::string() : (folder / runs[i].second).string();
            const auto run = measuredRun(fs::canonical("/proc/self/exe"), runs[i].first, output, folder.string());
            if (!run) {
                std::printf("  %s failed\n", measured[i].name.c_str());
                failed = true;
                break;
            }
            measured[i].best = measured[i].best ? leastOf(*measured[i].best, *run) : *run;
        }
    measured[0].codeBytes = elfTextSize(folder / "as.o");
    measured[1].codeBytes = elfTextSize(folder / "llvm.o");
    measured[2].codeBytes = elfTextSize(folder / "nasm.o");
    measured[3].codeBytes = encodedBytes(fileText(folder / "encode.out"));
    measured[5].codeBytes = boxTextBytes(fileText(folder / "asm.out"));
    if (const std::string object = fileText(folder / "corpus.obj"); object.size() >= 44) {
        std::uint32_t size = 0;
        std::memcpy(&size, object.data() + 36, 4);
        measured[4].codeBytes = size;
    }
    const auto row = [](const Measured& m, const Measured& ours) {
        if (!m.best)
            return;
        std::printf("  %-30s %7.0f %7.0f %8.1f MB %8zu   %.2fx wall, %.2fx processor\n", m.name.c_str(), m.best->wallMs,
                    m.best->processorMs, static_cast<double>(m.best->peakKb) / 1024, m.codeBytes.value_or(0),
                    m.best->wallMs / ours.best->wallMs, m.best->processorMs / ours.best->processorMs);
    };
    if (!failed) {
        for (const size_t ours : {size_t{3}, size_t{5}}) {
            std::printf(" against %s (target: at least 2x GNU as%s):\n", measured[ours].name.c_str(),
                        ours == 3 ? " and llvm-mc" : ", no more memory or code than GNU as");
            for (const size_t i : {ours, size_t{0}, size_t{1}, size_t{2}})
                row(measured[i], measured[ours]);
        }
        std::printf(" the MASM engine alone, on its own source file:\n");
        row(measured[4], measured[5]);
    }
    if (!keep)
        fs::remove_all(folder);
    return 0;
}
