// Throughput of the x86 codec against its peers, on the same inputs:
//  - decode + format of the real code of mingw-w64's libraries, and of AVX-512 code compiled here,
//    and in 64-bit mode of this machine's own x86-64 libraries and AVX-512 code: ours, Zydis,
//    Capstone;
//  - assembling the same statements: ours (in process), GNU as and NASM (whole runs).
#include <Zydis/Zydis.h>
#include <capstone/capstone.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "compiled_corpus.h"
#include "mingw_corpus.h"
#include "x86/assembler.h"
#include "x86/decoder.h"
#include "x86/formatter.h"

namespace {

using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

struct Rate {
    std::size_t items = 0;
    double seconds = 0;
    double perSecond() const { return seconds > 0 ? items / seconds : 0; }
};

template <typename F> Rate timed(F run)
{
    auto start = Clock::now();
    std::size_t n = run();
    return {n, seconds(start)};
}

void keepBest(Rate& best, const Rate& r)
{
    if (best.items == 0 || r.perSecond() > best.perSecond())
        best = r;
}

// Best of three runs, to keep other load on the machine out of the figures.
template <typename F> Rate bestOf(F run)
{
    Rate best;
    for (int i = 0; i < 3; ++i)
        keepBest(best, timed(run));
    return best;
}

std::size_t sink = 0; // keeps the formatted text observable

// One pass of each decoder over the corpus, decoding and formatting every instruction; the
// number of instructions.
std::size_t ours(const std::vector<CodeSection>& corpus, x86::Mode mode)
{
    std::size_t count = 0;
    char text[x86::kMaxInstructionText];
    x86::Instruction insn; // reused, as Zydis's records are below
    for (const auto& s : corpus)
        for (std::size_t pos = 0; pos < s.bytes.size(); ++count) {
            x86::decode(s.bytes.data() + pos, static_cast<std::uint32_t>(s.bytes.size() - pos), 0x401000 + pos, insn,
                        mode);
            sink += x86::formatInstruction(insn, x86::kBuiltinStyle, text, sizeof text);
            pos += insn.length;
        }
    return count;
}

class Zydis {
public:
    explicit Zydis(x86::Mode mode)
    {
        if (mode == x86::Mode::Bits64)
            ZydisDecoderInit(&decoder_, ZYDIS_MACHINE_MODE_LONG_64, ZYDIS_STACK_WIDTH_64);
        else
            ZydisDecoderInit(&decoder_, ZYDIS_MACHINE_MODE_LEGACY_32, ZYDIS_STACK_WIDTH_32);
        ZydisFormatterInit(&formatter_, ZYDIS_FORMATTER_STYLE_INTEL);
    }
    std::size_t operator()(const std::vector<CodeSection>& corpus)
    {
        std::size_t count = 0;
        char text[256];
        ZydisDecodedInstruction insn;
        ZydisDecodedOperand ops[ZYDIS_MAX_OPERAND_COUNT];
        for (const auto& s : corpus)
            for (std::size_t pos = 0; pos < s.bytes.size(); ++count) {
                if (ZYAN_SUCCESS(ZydisDecoderDecodeFull(&decoder_, s.bytes.data() + pos, s.bytes.size() - pos, &insn, ops))) {
                    ZydisFormatterFormatInstruction(&formatter_, &insn, ops, insn.operand_count_visible,
                                                    text, sizeof text, 0x401000 + pos, nullptr);
                    sink += text[0];
                    pos += insn.length;
                } else {
                    ++pos;
                }
            }
        return count;
    }

private:
    ZydisDecoder decoder_;
    ZydisFormatter formatter_;
};

class Capstone {
public:
    explicit Capstone(x86::Mode mode)
    {
        if (cs_open(CS_ARCH_X86, mode == x86::Mode::Bits64 ? CS_MODE_64 : CS_MODE_32, &handle_) == CS_ERR_OK)
            insn_ = cs_malloc(handle_);
    }
    ~Capstone()
    {
        if (insn_ == nullptr)
            return;
        cs_free(insn_, 1);
        cs_close(&handle_);
    }
    Capstone(const Capstone&) = delete;
    Capstone& operator=(const Capstone&) = delete;
    // No instructions when Capstone would not open.
    std::size_t operator()(const std::vector<CodeSection>& corpus)
    {
        if (insn_ == nullptr)
            return 0;
        std::size_t count = 0;
        for (const auto& s : corpus) {
            std::size_t pos = 0;
            while (pos < s.bytes.size()) {
                const std::uint8_t* code = s.bytes.data() + pos;
                std::size_t size = s.bytes.size() - pos;
                std::uint64_t address = 0x401000 + pos;
                if (cs_disasm_iter(handle_, &code, &size, &address, insn_)) {
                    sink += insn_->op_str[0];
                    pos = s.bytes.size() - size;
                } else {
                    ++pos;
                }
                ++count;
            }
        }
        return count;
    }

private:
    csh handle_ = 0;
    cs_insn* insn_ = nullptr;
};

// The same statements in the spelling of each assembler.
struct Template {
    const char* ours;
    const char* gas;
    const char* nasm;
};

const Template kTemplates[] = {
    {"mov eax,dword ptr [ebp+8]", "mov eax,dword ptr [ebp+8]", "mov eax,dword [ebp+8]"},
    {"add eax,1", "add eax,1", "add eax,1"},
    {"push ebp", "push ebp", "push ebp"},
    {"lea ecx,[esi+edi*4+16]", "lea ecx,[esi+edi*4+16]", "lea ecx,[esi+edi*4+16]"},
    {"cmp dword ptr [eax+12],0", "cmp dword ptr [eax+12],0", "cmp dword [eax+12],0"},
    {"mov dword ptr [esp+4],ecx", "mov dword ptr [esp+4],ecx", "mov dword [esp+4],ecx"},
    {"xor edx,edx", "xor edx,edx", "xor edx,edx"},
    {"call dword ptr [ebx+8]", "call dword ptr [ebx+8]", "call dword [ebx+8]"},
    {"movzx eax,byte ptr [ecx]", "movzx eax,byte ptr [ecx]", "movzx eax,byte [ecx]"},
    {"sub esp,1024", "sub esp,1024", "sub esp,1024"},
    {"test al,1", "test al,1", "test al,1"},
    {"imul eax,ecx,12", "imul eax,ecx,12", "imul eax,ecx,12"},
    {"shl edx,3", "shl edx,3", "shl edx,3"},
    {"fld qword ptr [eax]", "fld qword ptr [eax]", "fld qword [eax]"},
    {"movdqu xmm0,xmmword ptr [esi]", "movdqu xmm0,xmmword ptr [esi]", "movdqu xmm0,oword [esi]"},
    {"pop ebp", "pop ebp", "pop ebp"},
};
constexpr int kRepeats = 20000;

Rate oursAssembling()
{
    std::vector<std::string> lines;
    for (int i = 0; i < kRepeats; ++i)
        for (const auto& t : kTemplates)
            lines.push_back(t.ours);
    return bestOf([&] {
        std::uint32_t address = 0;
        for (const auto& l : lines) {
            auto r = x86::assembleStatement({l.data(), static_cast<std::uint32_t>(l.size())}, address,
                                            x86::kMasmDialect, {});
            address += r.encoding.length;
        }
        sink += address;
        return lines.size();
    });
}

Rate toolAssembling(const char* header, const char* Template::*spelling, const std::string& command)
{
    auto dir = std::filesystem::temp_directory_path() / "kodrel-x86-bench";
    std::filesystem::create_directories(dir);
    {
        std::ofstream f(dir / "in.s");
        f << header;
        for (int i = 0; i < kRepeats; ++i)
            for (const auto& t : kTemplates)
                f << t.*spelling << "\n";
    }
    std::string run = "cd " + dir.string() + " && " + command + " > /dev/null 2>&1";
    Rate r = bestOf([&] { return std::system(run.c_str()) == 0 ? kRepeats * std::size(kTemplates) : 0; });
    std::filesystem::remove_all(dir);
    return r;
}

void row(const char* name, const Rate& r, const Rate& base)
{
    std::printf("  %-14s %12.0f per second  (%.2fx)\n", name, r.perSecond(),
                base.perSecond() > 0 ? r.perSecond() / base.perSecond() : 0.0);
}

void decodeAndFormat(const char* what, const std::vector<CodeSection>& corpus, x86::Mode mode = x86::Mode::Bits32)
{
    std::size_t bytes = 0;
    for (const auto& s : corpus)
        bytes += s.bytes.size();
    std::printf("decode + format, %zu bytes of %s (instructions per second, ratio to Zydis):\n", bytes, what);
    // The machine's speed changes while the bench runs, by up to half at times. The decoders take
    // turns, a pass each per round, so that such a change reaches all of them alike; each keeps
    // its best round.
    Zydis zydis(mode);
    Capstone capstone(mode);
    Rate best[3];
    for (int round = 0; round < 7; ++round) {
        keepBest(best[0], timed([&] { return ours(corpus, mode); }));
        keepBest(best[1], timed([&] { return zydis(corpus); }));
        keepBest(best[2], timed([&] { return capstone(corpus); }));
    }
    row("kodrel x86", best[0], best[1]);
    row("Zydis", best[1], best[1]);
    row("Capstone", best[2], best[1]);
}

} // namespace

int main()
{
    decodeAndFormat("mingw-w64 library code", loadMingwCorpus(8u << 20));
    // The vector loops of the tests, built for Sapphire Rapids at 512 bits, many times over.
    CodeSection avx512 = compileVectorCode("sapphirerapids", "-mprefer-vector-width=512 -mfpmath=sse");
    decodeAndFormat("AVX-512 code (GCC -march=sapphirerapids)", std::vector<CodeSection>(400, avx512));
    // 64-bit code: this machine's C library, C++ library and Qt's GUI library (compilers' code and
    // hand-written vector code), and the vector loops built as 64-bit code.
    std::vector<CodeSection> libraries;
    for (const char* library : {"/lib/x86_64-linux-gnu/libc.so.6", "/lib/x86_64-linux-gnu/libstdc++.so.6",
                                "/lib/x86_64-linux-gnu/libQt6Gui.so.6"})
        libraries.push_back(textSectionOf(library));
    decodeAndFormat("x86-64 library code, 64-bit mode", libraries, x86::Mode::Bits64);
    CodeSection avx512x64 = compileVectorCode("sapphirerapids", "-mprefer-vector-width=512 -mfpmath=sse", 64);
    decodeAndFormat("x86-64 AVX-512 code (GCC -march=sapphirerapids), 64-bit mode",
                    std::vector<CodeSection>(400, avx512x64), x86::Mode::Bits64);

    std::printf("assembling %zu statements (statements per second, ratio to GNU as):\n",
                kRepeats * std::size(kTemplates));
    Rate gas = toolAssembling(".intel_syntax noprefix\n", &Template::gas, "as --32 -o out.o in.s");
    row("kodrel x86", oursAssembling(), gas);
    row("GNU as", gas, gas);
    row("NASM", toolAssembling("bits 32\n", &Template::nasm, "nasm -f elf32 -o out.o in.s"), gas);
    return sink == 42 ? 1 : 0;
}
