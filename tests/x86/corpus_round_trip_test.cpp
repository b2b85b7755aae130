// Every line of a listing of real code assembles back, in the dialect of its style and at its own
// address, to the very bytes it was listed from; where no text gives them, as data.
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

struct RoundTrip {
    std::size_t lines = 0, sameBytes = 0, dataLines = 0, failed = 0;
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
            if (r.ok && std::equal(insn.bytes, insn.bytes + insn.length, r.encoding.bytes,
                                   r.encoding.bytes + r.encoding.length)) {
                ++t.sameBytes;
                t.dataLines += insn.status == x86::DecodeStatus::Ok && (text[0] == 'D' || text[0] == 'd') &&
                               (text[1] == 'B' || text[1] == 'b') && text[2] == ' ';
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
    std::printf("%s: %zu lines, %zu the very bytes (%zu of them decodable bytes listed as data), %zu failed\n",
                name, t.lines, t.sameBytes, t.dataLines, t.failed);
    for (const auto& f : t.failures)
        std::printf("    %s\n", f.c_str());
}

// The figures are pinned: a change that lists more lines as data must change them here, in its
// own diff.
void expectFigures(const RoundTrip& t, const RoundTrip& expected)
{
    EXPECT_EQ(t.failed, 0u);
    EXPECT_EQ(t.lines, expected.lines);
    EXPECT_EQ(t.sameBytes, t.lines);
    EXPECT_EQ(t.dataLines, expected.dataLines);
}

std::vector<CodeSection> mingwCorpus()
{
    auto corpus = loadMingwCorpus(2u << 20);
    EXPECT_FALSE(corpus.empty()) << "install g++-mingw-w64-i686 (scripts/install-deps)";
    return corpus;
}

TEST(RoundTrip, BuiltinListingGivesItsVeryBytesInTheBuiltinDialect)
{
    RoundTrip t;
    checkStyle(mingwCorpus(), x86::kBuiltinListing, t);
    report("builtin", t);
    expectFigures(t, {.lines = 611068, .dataLines = 0});
}

TEST(RoundTrip, BeaListingGivesItsVeryBytesInTheMasmDialect)
{
    RoundTrip t;
    checkStyle(mingwCorpus(), x86::kBeaListing, t);
    report("bea", t);
    expectFigures(t, {.lines = 611068, .dataLines = 0});
}

// Vector code compiled here for AVX-512 and for XOP and FMA4: both listings give every line's bytes.
// The figures are those of the GCC that scripts/install-deps installs.
TEST(RoundTrip, CompiledVectorCodeGivesItsVeryBytesInBothStyles)
{
    struct Target {
        const char* march;
        const char* flags;
        RoundTrip expected;
    };
    const Target targets[] = {
        {"sapphirerapids", "", {.lines = 1712, .dataLines = 0}},
        {"sapphirerapids", "-mprefer-vector-width=512 -mfpmath=sse",
         {.lines = 2142, .dataLines = 0}},
        {"bdver2", "-mfpmath=sse", {.lines = 1681, .dataLines = 0}},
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
