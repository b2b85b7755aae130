// The remembered answer of the listing check (the words a line needs to read back to its very
// bytes, or data) is the answer itself, for every line of real code, of vector code compiled here
// and of random bytes, in both styles: an instruction's shape holds all the check turns on.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "compiled_corpus.h"
#include "mingw_corpus.h"
#include "test_bytes.h"
#include "x86/decoder.h"
#include "x86/listing.h"
#include "x86/read_back_memo.h"

namespace {

struct Checked {
    std::size_t lines = 0, differing = 0;
    std::string firstDifference;
};

void compare(const std::uint8_t* bytes, std::size_t size, std::uint32_t address, const x86::ListingStyle& style,
             x86::ReadBackMemo& memo, Checked& c)
{
    for (std::size_t pos = 0; pos < size;) {
        x86::Instruction insn;
        x86::decode(bytes + pos, static_cast<std::uint32_t>(size - pos), address + static_cast<std::uint32_t>(pos), insn);
        pos += insn.length;
        if (insn.status != x86::DecodeStatus::Ok)
            continue;
        ++c.lines;
        const x86::ListingChoice kept = x86::listingChoiceMemo(insn, style, memo);
        const x86::ListingChoice worked = x86::listingChoice(insn, style);
        if ((kept.words != worked.words || kept.data != worked.data) && c.differing++ == 0)
            c.firstDifference = hexOf(insn.bytes, insn.length);
    }
}

TEST(ReadBackMemo, GivesTheCheckAnswerOnRealCodeAndRandomBytes)
{
    auto corpus = loadMingwCorpus(2u << 20);
    ASSERT_FALSE(corpus.empty()) << "install g++-mingw-w64-i686 (scripts/install-deps)";
    // Vector code too: EVEX's compressed displacements, XOP, FMA4 (with the is4 byte's low bits set).
    for (const char* march : {"sapphirerapids", "bdver2"})
        corpus.push_back(compileVectorCode(march));
    corpus.push_back({"FMA4 with is4 low bits", {0xC4, 0xE3, 0x71, 0x68, 0xC3, 0x40, 0xC4, 0xE3, 0x71, 0x68, 0xC3, 0x4F}});
    for (const x86::ListingStyle* style : {&x86::kBuiltinListing, &x86::kBeaListing}) {
        auto memo = std::make_unique<x86::ReadBackMemo>();
        Checked c;
        for (const auto& section : corpus)
            compare(section.bytes.data(), section.bytes.size(), 0, *style, *memo, c);
        std::mt19937 random(20261213);
        std::uint8_t bytes[64];
        for (int i = 0; i < 100000; ++i) {
            for (auto& b : bytes)
                b = static_cast<std::uint8_t>(random());
            compare(bytes, sizeof bytes, 0x401000 + static_cast<std::uint32_t>(random() & 0xFFFF), *style, *memo, c);
        }
        EXPECT_EQ(c.differing, 0u) << c.differing << " of " << c.lines << " lines, first " << c.firstDifference;
    }
}

// Branches to every target around a byte's reach: whether the text's target is reached with a
// short form turns on the distance and the instruction's length, which the shape must tell apart.
TEST(ReadBackMemo, GivesTheCheckAnswerForBranchesAroundAByteReach)
{
    // JMP, JNZ and CALL with 32-bit distances, and JMP, LOOP and JECXZ with 8-bit ones, some after
    // a 66 or 67 prefix.
    const std::vector<std::vector<std::uint8_t>> heads = {{0xE9},       {0x0F, 0x85}, {0xE8}, {0x3E, 0xE9},
                                                          {0xEB},       {0xE2},       {0xE3}, {0x67, 0xE3}};
    for (const x86::ListingStyle* style : {&x86::kBuiltinListing, &x86::kBeaListing}) {
        auto memo = std::make_unique<x86::ReadBackMemo>();
        Checked c;
        for (const auto& head : heads) {
            const bool wide = head.back() == 0xE9 || head.back() == 0xE8 || head.back() == 0x85;
            for (int distance = -140; distance <= 140; ++distance) {
                std::vector<std::uint8_t> bytes = head;
                const int rel = distance - static_cast<int>(head.size()) - (wide ? 4 : 1);
                for (unsigned i = 0; i < (wide ? 4u : 1u); ++i)
                    bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(rel) >> (8 * i)));
                compare(bytes.data(), bytes.size(), 0x401000, *style, *memo, c);
            }
        }
        EXPECT_GT(c.lines, 2000u);
        EXPECT_EQ(c.differing, 0u) << c.differing << " of " << c.lines << " lines, first " << c.firstDifference;
    }
}

} // namespace
