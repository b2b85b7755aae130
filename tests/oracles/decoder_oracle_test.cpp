// Our decoder against Zydis: every opcode of every map with ModRM/SIB/prefix variants, a million
// random byte strings, and the real code of mingw-w64's libraries.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <random>
#include <set>
#include <vector>

#include "mingw_corpus.h"
#include "zydis_reference.h"

namespace {

struct Tally {
    std::map<Agreement, std::size_t> counts;
    std::map<Agreement, std::vector<std::string>> examples;
    std::size_t total = 0;
    std::set<std::string> seen;

    void add(const std::uint8_t* bytes, std::size_t size, const Comparison& c)
    {
        ++total;
        ++counts[c.agreement];
        auto& list = examples[c.agreement];
        // One example per opcode, so that each distinct fault shows.
        std::string key(reinterpret_cast<const char*>(bytes), size < 3 ? size : 3);
        if (list.size() < 100 && seen.insert(agreementName(c.agreement) + key.substr(0, bytes[0] == 0x0F || bytes[0] >= 0xC4 ? 3 : 2)).second) {
            std::string hex;
            char b[4];
            for (std::size_t i = 0; i < size && i < 15; ++i) {
                std::snprintf(b, sizeof b, "%02X ", bytes[i]);
                hex += b;
            }
            list.push_back(hex + "| ours " + std::to_string(c.ourLength) + " " + c.ours +
                           " | zydis " + std::to_string(c.referenceLength) + " " + c.reference);
        }
    }

    // Pinned: every count, so that a form gained or lost shows in the diff that makes it so.
    void expectCounts(const std::map<Agreement, std::size_t>& expected) const
    {
        for (const auto& [a, n] : expected)
            EXPECT_EQ(counts.count(a) != 0 ? counts.at(a) : 0u, n) << agreementName(a);
        for (const auto& [a, n] : counts)
            EXPECT_NE(expected.count(a), 0u) << agreementName(a) << ": " << n;
    }

    std::size_t disagreements() const
    {
        std::size_t n = 0;
        for (auto a : {Agreement::LengthDiffers, Agreement::MnemonicDiffers,
                       Agreement::OperandsDiffer, Agreement::OursOnly, Agreement::ReferenceOnly})
            if (counts.count(a) != 0)
                n += counts.at(a);
        return n;
    }

    void print(const char* title) const
    {
        std::printf("%s: %zu byte strings\n", title, total);
        for (const auto& [a, n] : counts) {
            std::printf("  %-32s %10zu (%.3f%%)\n", agreementName(a), n, 100.0 * n / total);
            if (a != Agreement::Same && a != Agreement::BothInvalid)
                for (const auto& e : examples.at(a))
                    std::printf("      %s\n", e.c_str());
        }
    }
};

const std::uint8_t kTail[] = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88,
                              0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF};

void compareVariant(Tally& t, std::vector<std::uint8_t> bytes)
{
    bytes.insert(bytes.end(), std::begin(kTail), std::end(kTail));
    t.add(bytes.data(), bytes.size(), compareWithZydis(bytes.data(), static_cast<std::uint32_t>(bytes.size()), 0x401000));
}

TEST(DecoderOracle, EveryOpcodeOfEveryMapWithVariants)
{
    const std::vector<std::vector<std::uint8_t>> prefixes = {{}, {0x66}, {0xF2}, {0xF3}, {0x67}, {0xF0}, {0x64}, {0x66, 0xF3}};
    const std::vector<std::vector<std::uint8_t>> maps = {{}, {0x0F}, {0x0F, 0x38}, {0x0F, 0x3A}};
    std::vector<std::vector<std::uint8_t>> modrms;
    for (unsigned reg = 0; reg < 8; ++reg)
        for (std::uint8_t rm : {0x00, 0x04, 0x05, 0x44, 0x80, 0xC0, 0xC3})
            modrms.push_back({static_cast<std::uint8_t>(rm | (reg << 3))});
    Tally t;
    for (const auto& p : prefixes)
        for (const auto& m : maps)
            for (unsigned op = 0; op < 256; ++op)
                for (const auto& modrm : modrms) {
                    std::vector<std::uint8_t> b = p;
                    b.insert(b.end(), m.begin(), m.end());
                    b.push_back(static_cast<std::uint8_t>(op));
                    b.insert(b.end(), modrm.begin(), modrm.end());
                    compareVariant(t, b);
                }
    // VEX: both prefix forms, every pp, L and W, every opcode of the three maps.
    for (unsigned map = 1; map <= 3; ++map)
        for (unsigned pp = 0; pp < 4; ++pp)
            for (unsigned lw = 0; lw < 4; ++lw)
                for (unsigned op = 0; op < 256; ++op)
                    for (std::uint8_t modrm : {0x00, 0x0C, 0x44, 0xC1, 0xD9}) {
                        unsigned l = lw & 1, w = lw >> 1;
                        std::uint8_t vvvv = 0x0B; // ~4 = register 4... encoded inverted
                        if (map == 1 && w == 0)
                            compareVariant(t, {0xC5, static_cast<std::uint8_t>(0x80 | (vvvv << 3) | (l << 2) | pp), static_cast<std::uint8_t>(op), modrm});
                        compareVariant(t, {0xC4, static_cast<std::uint8_t>(0xE0 | map), static_cast<std::uint8_t>((w << 7) | (vvvv << 3) | (l << 2) | pp), static_cast<std::uint8_t>(op), modrm});
                        compareVariant(t, {0xC4, static_cast<std::uint8_t>(0xE0 | map), static_cast<std::uint8_t>((w << 7) | (0xF << 3) | (l << 2) | pp), static_cast<std::uint8_t>(op), modrm});
                    }
    t.print("every opcode");
    EXPECT_EQ(t.disagreements(), 0u);
    t.expectCounts({{Agreement::Same, 190241}, {Agreement::BothInvalid, 398809}, {Agreement::LengthOnly, 2008},
                    {Agreement::PrefixReadDifferently, 814}});
}

TEST(DecoderOracle, AMillionRandomByteStrings)
{
    std::mt19937 random(20261213);
    Tally t;
    std::uint8_t bytes[16];
    for (int i = 0; i < 1000000; ++i) {
        for (auto& b : bytes)
            b = static_cast<std::uint8_t>(random());
        t.add(bytes, sizeof bytes, compareWithZydis(bytes, sizeof bytes, 0x401000));
    }
    t.print("random");
    EXPECT_EQ(t.disagreements(), 0u);
    t.expectCounts({{Agreement::Same, 971948}, {Agreement::BothInvalid, 28042}, {Agreement::LengthOnly, 10}});
}

TEST(DecoderOracle, RealCodeOfMingwLibraries)
{
    auto corpus = loadMingwCorpus(6u << 20);
    ASSERT_FALSE(corpus.empty()) << "install g++-mingw-w64-i686 (scripts/install-deps)";
    Tally t;
    for (const auto& section : corpus) {
        const auto& b = section.bytes;
        for (std::size_t pos = 0; pos < b.size();) {
            auto c = compareWithZydis(b.data() + pos, static_cast<std::uint32_t>(b.size() - pos),
                                      static_cast<std::uint32_t>(pos));
            t.add(b.data() + pos, b.size() - pos, c);
            pos += c.referenceLength != 0 ? c.referenceLength : c.ourLength;
        }
    }
    t.print("real code");
    EXPECT_EQ(t.disagreements(), 0u);
    t.expectCounts({{Agreement::Same, 635452}, {Agreement::BothInvalid, 7}});
}

} // namespace
