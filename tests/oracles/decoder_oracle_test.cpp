// Our decoder against Zydis: every opcode of every map with ModRM/SIB/prefix variants, a million
// random byte strings, and the real code of mingw-w64's libraries.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <random>
#include <set>
#include <vector>

#include "compiled_corpus.h"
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
    t.expectCounts({{Agreement::Same, 191673}, {Agreement::BothInvalid, 398322}, {Agreement::PrefixReadDifferently, 815},
                    {Agreement::NewerThanReference, 486}, {Agreement::BoundsAsNop, 576}});
}

// EVEX: every map, pp and W, vector lengths with and without masking, zeroing and broadcast, every
// opcode, register and memory operands with disp8 (compressed) and disp32, with and without 67.
TEST(DecoderOracle, EveryEvexOpcodeWithVariants)
{
    const std::uint8_t p2s[] = {0x08, 0x28, 0x48, 0x1D, 0xA9, 0xCA, 0x68, 0x00};
    const std::uint8_t modrms[][2] = {{0x00, 0}, {0x0C, 0}, {0x44, 0x24}, {0x84, 0x88}, {0x4D, 0}, {0xC1, 0}, {0xD3, 0}};
    Tally t;
    for (unsigned map : {1u, 2u, 3u, 5u, 6u})
        for (unsigned pp = 0; pp < 4; ++pp)
            for (unsigned w = 0; w < 2; ++w)
                for (std::uint8_t p2 : p2s)
                    for (unsigned op = 0; op < 256; ++op)
                        for (const auto& m : modrms) {
                            std::vector<std::uint8_t> b = {0x62, static_cast<std::uint8_t>(0xF0 | map),
                                                           static_cast<std::uint8_t>((w << 7) | 0x7C | pp), p2,
                                                           static_cast<std::uint8_t>(op), m[0]};
                            if ((m[0] & 7) == 4 && m[0] < 0xC0)
                                b.push_back(m[1]);
                            compareVariant(t, b);
                            if (p2 == 0x48 && m[0] < 0xC0) {
                                b.insert(b.begin(), 0x67);
                                compareVariant(t, b);
                            }
                        }
    t.print("every EVEX opcode");
    EXPECT_EQ(t.disagreements(), 0u);
    // Not in our table: EVEX.b on the registers of VCVTDQ2PD and VCVTUDQ2PD, which round nothing
    // and have no SAE; Zydis reads it as the 512-bit length, the manuals leave it reserved.
    t.expectCounts({{Agreement::Same, 27332}, {Agreement::BothInvalid, 597304}, {Agreement::LengthOnly, 4}});
}

// disp8*N at its edges: the one-byte displacement scaled by the memory operand's size, or by one
// element under a broadcast, for packed and scalar forms, loads, stores and compares, every
// vector length, with 16- and 32-bit addresses.
TEST(DecoderOracle, EvexCompressedDisplacementEdges)
{
    // P0 and P1 (map, W, pp) and the opcode of VADDPS, VADDPD, VADDSS, VADDSD, VMOVUPS load and
    // store, VCMPPS, VFMADD231PD and VPADDQ; VCVTPS2PD (half the vector), VPMOVDB (a quarter),
    // VCOMPRESSPS (in elements), VADDPH (2-byte elements) and VPBROADCASTB (one byte).
    const std::uint8_t forms[][3] = {{0xF1, 0x7C, 0x58}, {0xF1, 0xFD, 0x58}, {0xF1, 0x7E, 0x58}, {0xF1, 0xFF, 0x58},
                                     {0xF1, 0x7C, 0x10}, {0xF1, 0x7C, 0x11}, {0xF1, 0x7C, 0xC2}, {0xF2, 0xFD, 0xB8},
                                     {0xF1, 0xFD, 0xD4}, {0xF1, 0x7C, 0x5A}, {0xF2, 0x7E, 0x31}, {0xF2, 0x7D, 0x8A},
                                     {0xF5, 0x7C, 0x58}, {0xF2, 0x7D, 0x78}};
    Tally t;
    for (const auto& f : forms)
        for (unsigned l = 0; l < 3; ++l)
            for (unsigned b = 0; b < 2; ++b)
                for (std::uint8_t disp : {0x01, 0x7F, 0x80, 0xFF})
                    for (bool addr16 : {false, true}) {
                        std::uint8_t p2 = static_cast<std::uint8_t>((l << 5) | (b << 4) | 0x08 | 0x01);
                        std::vector<std::uint8_t> bytes = {0x62, f[0], f[1], p2, f[2], 0x4C, 0x24, disp};
                        if (addr16)
                            bytes = {0x67, 0x62, f[0], f[1], p2, f[2], 0x4E, disp};
                        compareVariant(t, bytes);
                    }
    t.print("EVEX disp8*N");
    EXPECT_EQ(t.disagreements(), 0u);
    t.expectCounts({{Agreement::Same, 504}, {Agreement::BothInvalid, 168}});
}

// XOP: the three maps, W, L, vvvv used or not, every opcode, register and memory operands.
TEST(DecoderOracle, EveryXopOpcodeWithVariants)
{
    Tally t;
    for (unsigned map = 8; map <= 0xA; ++map)
        for (unsigned wl = 0; wl < 4; ++wl)
            for (unsigned vvvv : {0x0Bu, 0x0Fu})
                for (unsigned op = 0; op < 256; ++op)
                    for (std::uint8_t modrm : {0x00, 0x0C, 0x44, 0xC1, 0xD9}) {
                        unsigned l = wl & 1, w = wl >> 1;
                        compareVariant(t, {0x8F, static_cast<std::uint8_t>(0xE0 | map),
                                           static_cast<std::uint8_t>((w << 7) | (vvvv << 3) | (l << 2)),
                                           static_cast<std::uint8_t>(op), modrm});
                    }
    t.print("every XOP opcode");
    EXPECT_EQ(t.disagreements(), 0u);
    t.expectCounts({{Agreement::Same, 665}, {Agreement::BothInvalid, 30055}});
}

// 3DNow!: every operation byte after register and memory operands.
TEST(DecoderOracle, Every3DNowOperation)
{
    Tally t;
    for (unsigned op = 0; op < 256; ++op)
        for (std::vector<std::uint8_t> modrm : {std::vector<std::uint8_t>{0xC1}, {0x08}, {0x44, 0x24, 0x10}, {0x8D, 0x00, 0x01, 0x00, 0x00}}) {
            std::vector<std::uint8_t> b = {0x0F, 0x0F};
            b.insert(b.end(), modrm.begin(), modrm.end());
            b.push_back(static_cast<std::uint8_t>(op));
            compareVariant(t, b);
        }
    t.print("every 3DNow! operation");
    EXPECT_EQ(t.disagreements(), 0u);
    t.expectCounts({{Agreement::Same, 96}, {Agreement::BothInvalid, 928}});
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
    t.expectCounts({{Agreement::Same, 971935}, {Agreement::BothInvalid, 28042}, {Agreement::BoundsAsNop, 23}});
}

// Every instruction of the sections, from one instruction start to the next as Zydis reads them.
void tallyCode(Tally& t, const std::vector<CodeSection>& sections)
{
    for (const auto& section : sections) {
        const auto& b = section.bytes;
        for (std::size_t pos = 0; pos < b.size();) {
            auto c = compareWithZydis(b.data() + pos, static_cast<std::uint32_t>(b.size() - pos),
                                      static_cast<std::uint32_t>(pos));
            t.add(b.data() + pos, b.size() - pos, c);
            pos += c.referenceLength != 0 ? c.referenceLength : c.ourLength;
        }
    }
}

TEST(DecoderOracle, RealCodeOfMingwLibraries)
{
    auto corpus = loadMingwCorpus(6u << 20);
    ASSERT_FALSE(corpus.empty()) << "install g++-mingw-w64-i686 (scripts/install-deps)";
    Tally t;
    tallyCode(t, corpus);
    t.print("real code");
    EXPECT_EQ(t.disagreements(), 0u);
    t.expectCounts({{Agreement::Same, 635452}, {Agreement::BothInvalid, 7}});
}

// Vector code compiled here for AVX-512 (at GCC's usual width and at 512 bits) and for XOP/FMA4;
// the figures are those of the GCC that scripts/install-deps installs.
TEST(DecoderOracle, CompiledVectorCode)
{
    struct Target {
        const char* march;
        const char* flags;
        std::map<Agreement, std::size_t> expected;
    };
    const Target targets[] = {
        {"sapphirerapids", "", {{Agreement::Same, 1712}}},
        {"sapphirerapids", "-mprefer-vector-width=512 -mfpmath=sse", {{Agreement::Same, 2142}}},
        {"bdver2", "-mfpmath=sse", {{Agreement::Same, 1681}}},
    };
    for (const Target& target : targets) {
        CodeSection code = compileVectorCode(target.march, target.flags);
        ASSERT_FALSE(code.bytes.empty()) << "install gcc and binutils (scripts/install-deps)";
        Tally t;
        tallyCode(t, {code});
        t.print(code.origin.c_str());
        EXPECT_EQ(t.disagreements(), 0u) << code.origin;
        t.expectCounts(target.expected);
    }
}

} // namespace
