// An instruction reads the same whatever input follows it. With 16 bytes or more at hand the
// decoder takes a short way for instructions without prefixes; with 15 it takes the whole way,
// which reads every instruction. Both must agree on every field, at every offset of real code,
// of vector code compiled here and of random bytes.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "compiled_corpus.h"
#include "mingw_corpus.h"
#include "test_bytes.h"
#include "x86/decoder.h"

namespace {

bool sameMemory(const x86::MemoryRef& a, const x86::MemoryRef& b)
{
    return a.segment == b.segment && a.base == b.base && a.index == b.index && a.scale == b.scale &&
           a.dispSize == b.dispSize && a.addressSize == b.addressSize && a.disp == b.disp;
}

bool sameOperand(const x86::Operand& a, const x86::Operand& b)
{
    return a.type == b.type && a.size == b.size && a.immSize == b.immSize && a.reg == b.reg &&
           a.selector == b.selector && a.imm == b.imm && sameMemory(a.mem, b.mem);
}

bool sameInstruction(const x86::Instruction& a, const x86::Instruction& b)
{
    if (a.address != b.address || a.form != b.form || a.status != b.status || a.length != b.length ||
        a.prefixes != b.prefixes || a.operandCount != b.operandCount)
        return false;
    for (unsigned i = 0; i < a.length; ++i)
        if (a.bytes[i] != b.bytes[i])
            return false;
    for (unsigned i = 0; i < a.operandCount; ++i)
        if (!sameOperand(a.operands[i], b.operands[i]))
            return false;
    const x86::Decorations &x = a.decorations, &y = b.decorations;
    return x.mask == y.mask && x.zeroing == y.zeroing && x.broadcast == y.broadcast && x.rounding == y.rounding;
}

struct Compared {
    std::size_t offsets = 0, differing = 0;
    std::string firstDifference;
};

// Every offset of the bytes, not only where instructions start: random starts reach the
// prefixes, escapes and invalid bytes.
void compareAt(const std::uint8_t* bytes, std::size_t size, Compared& c)
{
    for (std::size_t pos = 0; pos + 16 <= size; ++pos) {
        const auto address = static_cast<std::uint32_t>(0x401000 + pos);
        x86::Instruction withMore, withFifteen;
        x86::decode(bytes + pos, static_cast<std::uint32_t>(size - pos), address, withMore);
        x86::decode(bytes + pos, 15, address, withFifteen);
        ++c.offsets;
        if (!sameInstruction(withMore, withFifteen) && c.differing++ == 0)
            c.firstDifference = hexOf(bytes + pos, 15);
    }
}

TEST(DecoderPaths, AnInstructionReadsTheSameWhateverFollowsIt)
{
    auto corpus = loadMingwCorpus(2u << 20);
    ASSERT_FALSE(corpus.empty()) << "install g++-mingw-w64-i686 (scripts/install-deps)";
    for (const char* march : {"sapphirerapids", "bdver2"})
        corpus.push_back(compileVectorCode(march));
    Compared c;
    for (const auto& section : corpus)
        compareAt(section.bytes.data(), section.bytes.size(), c);
    std::mt19937 random(20261214);
    std::vector<std::uint8_t> noise(1u << 20);
    for (auto& b : noise)
        b = static_cast<std::uint8_t>(random());
    compareAt(noise.data(), noise.size(), c);
    EXPECT_EQ(c.differing, 0u) << c.differing << " of " << c.offsets << " offsets, first " << c.firstDifference;
}

} // namespace
