// Every line of a listing of real code assembles back, in the dialect of its style and at its own
// address, to an instruction of the same length: the same bytes, or bytes that decode to the same
// instruction. So a listing, edited or not, keeps its layout.
#include <gtest/gtest.h>

#include <cstdio>

#include "compiled_corpus.h"
#include "mingw_corpus.h"
#include "test_bytes.h"
#include "x86/assembler.h"
#include "x86/decoder.h"
#include "x86/formatter.h"
#include "x86/listing.h"
#include "x86/table.h"

namespace {

// The same instruction: mnemonic and operand values, whatever the widths of their fields.
bool sameInstruction(const x86::Instruction& a, const x86::Instruction& b)
{
    if (std::string(x86::formMnemonic(a.form)) != x86::formMnemonic(b.form) || a.operandCount != b.operandCount ||
        (a.prefixes & ~x86::kPrefixOpSize) != (b.prefixes & ~x86::kPrefixOpSize))
        return false;
    const x86::Decorations& p = a.decorations;
    const x86::Decorations& q = b.decorations;
    if (x86::isEvexMap(x86::kForms[a.form].map) &&
        (p.mask != q.mask || p.zeroing != q.zeroing || p.broadcast != q.broadcast || p.rounding != q.rounding))
        return false;
    for (unsigned i = 0; i < a.operandCount; ++i) {
        const x86::Operand& x = a.operands[i];
        const x86::Operand& y = b.operands[i];
        if (x.type != y.type || x.reg != y.reg || x.imm != y.imm || x.selector != y.selector ||
            (x.type != x86::OperandType::Relative && x.size != y.size))
            return false;
        if (x.type == x86::OperandType::Memory &&
            (x.mem.segment != y.mem.segment || x.mem.base != y.mem.base ||
             x.mem.index != y.mem.index || x.mem.disp != y.mem.disp ||
             (x.mem.index != x86::Register::None && x.mem.scale != y.mem.scale)))
            return false;
    }
    return true;
}

struct RoundTrip {
    std::size_t lines = 0, sameBytes = 0, sameInstruction = 0, dataLines = 0, failed = 0;
    std::vector<std::string> failures;
};

void checkStyle(const std::vector<CodeSection>& corpus, const x86::ListingStyle& style, RoundTrip& t)
{
    char text[x86::kMaxListingLineText];
    for (const auto& section : corpus) {
        const auto& b = section.bytes;
        for (std::size_t pos = 0; pos < b.size();) {
            x86::Instruction insn;
            std::uint32_t address = static_cast<std::uint32_t>(pos);
            x86::decode(b.data() + pos, static_cast<std::uint32_t>(b.size() - pos), address, insn);
            pos += insn.length;
            x86::formatListingLine(insn, style, text, sizeof text, nullptr);
            ++t.lines;
            auto r = x86::assembleStatement(x86::makeText(text), address, style.dialect, {});
            bool ok = r.ok && r.encoding.length == insn.length;
            if (ok && std::equal(insn.bytes, insn.bytes + insn.length, r.encoding.bytes)) {
                ++t.sameBytes;
                t.dataLines += insn.status == x86::DecodeStatus::Ok && (text[0] == 'D' || text[0] == 'd') &&
                               (text[1] == 'B' || text[1] == 'b') && text[2] == ' ';
                continue;
            }
            if (ok) {
                x86::Instruction back;
                x86::decode(r.encoding.bytes, r.encoding.length, address, back);
                ok = back.status == x86::DecodeStatus::Ok && sameInstruction(back, insn);
            }
            if (ok) {
                ++t.sameInstruction;
                continue;
            }
            ++t.failed;
            if (t.failures.size() < 20)
                t.failures.push_back(hexOf(insn.bytes, insn.length) + " | " + text + " | " +
                                     (r.ok ? hexOf(r.encoding.bytes, r.encoding.length)
                                           : std::string("error: ") + r.error.message));
        }
    }
}

void report(const char* name, const RoundTrip& t)
{
    std::printf("%s: %zu lines, %zu same bytes (%zu of them decodable bytes listed as data), "
                "%zu same instruction and length, %zu failed\n",
                name, t.lines, t.sameBytes, t.dataLines, t.sameInstruction, t.failed);
    for (const auto& f : t.failures)
        std::printf("    %s\n", f.c_str());
}

// The figures are pinned: a change that lists more lines as data, or reads fewer back to the very
// same bytes, must change them here, in its own diff.
void expectFigures(const RoundTrip& t, const RoundTrip& expected)
{
    EXPECT_EQ(t.failed, 0u);
    EXPECT_EQ(t.lines, expected.lines);
    EXPECT_EQ(t.sameBytes, expected.sameBytes);
    EXPECT_EQ(t.dataLines, expected.dataLines);
    EXPECT_EQ(t.sameInstruction, expected.sameInstruction);
}

std::vector<CodeSection> mingwCorpus()
{
    auto corpus = loadMingwCorpus(2u << 20);
    EXPECT_FALSE(corpus.empty()) << "install g++-mingw-w64-i686 (scripts/install-deps)";
    return corpus;
}

TEST(RoundTrip, BuiltinListingKeepsItsLayoutInTheBuiltinDialect)
{
    RoundTrip t;
    checkStyle(mingwCorpus(), x86::kBuiltinListing, t);
    report("builtin", t);
    expectFigures(t, {.lines = 611068, .sameBytes = 522636, .sameInstruction = 88432, .dataLines = 8863});
}

TEST(RoundTrip, BeaListingKeepsItsLayoutInTheMasmDialect)
{
    RoundTrip t;
    checkStyle(mingwCorpus(), x86::kBeaListing, t);
    report("bea", t);
    // One line more than the built-in style's is data: a DS prefix on an address that uses DS anyway,
    // which the MASM dialect leaves out as MASM does.
    expectFigures(t, {.lines = 611068, .sameBytes = 522636, .sameInstruction = 88432, .dataLines = 8864});
}

// Vector code compiled here for AVX-512 and for XOP and FMA4: both listings keep every line's length.
// The figures are those of the GCC that scripts/install-deps installs.
TEST(RoundTrip, CompiledVectorCodeKeepsItsLayoutInBothStyles)
{
    struct Target {
        const char* march;
        const char* flags;
        RoundTrip expected;
    };
    const Target targets[] = {
        {"sapphirerapids", "", {.lines = 1712, .sameBytes = 1436, .sameInstruction = 276, .dataLines = 38}},
        {"sapphirerapids", "-mprefer-vector-width=512 -mfpmath=sse",
         {.lines = 2142, .sameBytes = 1799, .sameInstruction = 343, .dataLines = 54}},
        {"bdver2", "-mfpmath=sse", {.lines = 1681, .sameBytes = 1427, .sameInstruction = 254, .dataLines = 16}},
    };
    for (const Target& target : targets) {
        CodeSection code = compileVectorCode(target.march, target.flags);
        ASSERT_FALSE(code.bytes.empty()) << "install gcc and binutils (scripts/install-deps)";
        for (const x86::ListingStyle* style : {&x86::kBuiltinListing, &x86::kBeaListing}) {
            RoundTrip t;
            checkStyle({code}, *style, t);
            report(code.origin.c_str(), t);
            expectFigures(t, target.expected);
        }
    }
}

} // namespace
