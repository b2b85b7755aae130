// 64-bit code's instruction boundaries against Zydis's: our decoder, walking the code as a
// disassembler does, ends each instruction where Zydis ends it; and the listing of that code
// assembles back to its very bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "compiled_corpus.h"
#include "x86/assembler.h"
#include "x86/decoder.h"
#include "x86/formatter.h"
#include "x86/listing.h"
#include "x86/read_back_memo.h"
#include "zydis_reference.h"

namespace {

struct Sweep {
    std::size_t instructions = 0; // where Zydis decodes one
    std::size_t differ = 0;       // of those, where our length is another
    std::vector<std::string> examples;
};

// Walks `code` from its first byte by Zydis's lengths (a byte at a time where it decodes nothing)
// and compares our length at each instruction.
Sweep sweep(const std::vector<std::uint8_t>& code)
{
    Sweep s;
    for (std::size_t pos = 0; pos < code.size();) {
        const auto size = static_cast<std::uint32_t>(code.size() - pos);
        std::string reference;
        const unsigned length = referenceLength64(code.data() + pos, size, &reference);
        if (length == 0) {
            ++pos;
            continue;
        }
        ++s.instructions;
        x86::Instruction insn;
        x86::decode(code.data() + pos, size, pos, insn, x86::Mode::Bits64);
        if (insn.length != length) {
            ++s.differ;
            if (s.examples.size() < 20) {
                char ours[x86::kMaxInstructionText];
                x86::formatInstruction(insn, x86::kBuiltinStyle, ours, sizeof ours);
                char at[32];
                std::snprintf(at, sizeof at, "%zX: ", pos);
                s.examples.push_back(at + reference + " (" + std::to_string(length) + ") / " + ours + " (" +
                                     std::to_string(insn.length) + ")");
            }
        }
        pos += length;
    }
    return s;
}

void expectSameBoundaries(const CodeSection& code)
{
    ASSERT_FALSE(code.bytes.empty()) << code.origin << ": install gcc and binutils (scripts/install-deps)";
    const Sweep s = sweep(code.bytes);
    std::printf("%s: %zu instructions, %zu of other lengths\n", code.origin.c_str(), s.instructions, s.differ);
    EXPECT_GT(s.instructions, 0u) << code.origin;
    EXPECT_EQ(s.differ, 0u) << code.origin;
    for (const std::string& e : s.examples)
        ADD_FAILURE() << code.origin << ": " << e;
}

// One instruction a line: its bytes, then a comment.
std::vector<std::vector<std::uint8_t>> fixtureLines()
{
    std::ifstream in(KODREL_CODE64_FIXTURE);
    std::vector<std::vector<std::uint8_t>> lines;
    for (std::string line; std::getline(in, line);) {
        line = line.substr(0, line.find('#'));
        std::istringstream items(line);
        std::vector<std::uint8_t> bytes;
        for (std::string item; items >> item;)
            bytes.push_back(static_cast<std::uint8_t>(std::stoul(item, nullptr, 16)));
        if (!bytes.empty())
            lines.push_back(bytes);
    }
    return lines;
}

TEST(Boundaries64Oracle, EachFixtureLineIsOneInstructionToBoth)
{
    const auto lines = fixtureLines();
    ASSERT_GT(lines.size(), 50u);
    std::vector<std::uint8_t> all;
    for (const auto& bytes : lines) {
        all.insert(all.end(), bytes.begin(), bytes.end());
        EXPECT_EQ(referenceLength64(bytes.data(), static_cast<std::uint32_t>(bytes.size())), bytes.size());
        x86::Instruction insn;
        x86::decode(bytes.data(), static_cast<std::uint32_t>(bytes.size()), 0, insn, x86::Mode::Bits64);
        EXPECT_EQ(insn.length, bytes.size()) << "line of " << bytes.size() << " bytes, first " << int{bytes[0]};
        EXPECT_EQ(insn.status, x86::DecodeStatus::Ok) << "line of " << bytes.size() << " bytes, first " << int{bytes[0]};
    }
    expectSameBoundaries({"the fixture, line after line", all});
}

// Compilers' code: vector_code.c built here as 64-bit code, plain, for AVX2, for AVX-512 at both
// widths, and for XOP and FMA4.
TEST(Boundaries64Oracle, CompiledCode)
{
    const struct {
        const char* march;
        const char* flags;
    } targets[] = {
        {"x86-64", ""},
        {"haswell", ""},
        {"sapphirerapids", ""},
        {"sapphirerapids", "-mprefer-vector-width=512"},
        {"bdver2", ""},
    };
    for (const auto& target : targets)
        expectSameBoundaries(compileVectorCode(target.march, target.flags, 64));
}

// Hand-written vector code: the C library's and the maths library's string, memory and maths
// routines for each processor generation, as this machine has them.
TEST(Boundaries64Oracle, SystemLibraries)
{
    for (const char* library : {"/lib/x86_64-linux-gnu/libc.so.6", "/lib/x86_64-linux-gnu/libm.so.6"})
        expectSameBoundaries(textSectionOf(library));
}

// Every line of the listing, in both styles, assembled at its place in its style's dialect as
// 64-bit code gives the very bytes it was listed from; data lines (bytes no text gives) are few.
TEST(Boundaries64Oracle, ListingsAssembleBack)
{
    std::vector<CodeSection> code{compileVectorCode("sapphirerapids", "-mprefer-vector-width=512", 64),
                                  compileVectorCode("bdver2", "", 64), textSectionOf("/lib/x86_64-linux-gnu/libc.so.6")};
    for (const CodeSection& section : code) {
        ASSERT_FALSE(section.bytes.empty()) << section.origin;
        for (const x86::ListingStyle* style : {&x86::kBuiltinListing, &x86::kBeaListing}) {
            const auto memo = std::make_unique<x86::ReadBackMemo>();
            std::size_t lines = 0, data = 0, differ = 0;
            for (std::size_t pos = 0; pos < section.bytes.size(); ++lines) {
                x86::Instruction insn;
                x86::decode(section.bytes.data() + pos, static_cast<std::uint32_t>(section.bytes.size() - pos),
                            0x7FF000000000 + pos, insn, x86::Mode::Bits64);
                char text[x86::kMaxListingLineText];
                const std::uint32_t length = x86::formatListingLine(insn, *style, text, sizeof text, memo.get());
                const x86::AssembleResult back = x86::assembleStatement({text, length}, insn.address, style->dialect, {},
                                                                        x86::Mode::Bits64);
                data += text[0] == 'D' || text[0] == 'd' ? (text[1] == 'B' || text[1] == 'b') : 0;
                const bool same = back.ok && back.encoding.length == insn.length &&
                                  std::equal(insn.bytes, insn.bytes + insn.length, back.encoding.bytes);
                if (!same && ++differ < 10)
                    ADD_FAILURE() << section.origin << ": " << text;
                pos += insn.length;
            }
            std::printf("%s: %zu lines, %zu data lines\n", section.origin.c_str(), lines, data);
            EXPECT_EQ(differ, 0u) << section.origin;
            EXPECT_LT(data * 1000, lines) << section.origin; // under 0.1%
        }
    }
}

} // namespace
