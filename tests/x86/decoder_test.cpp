#include <gtest/gtest.h>

#include "test_bytes.h"
#include "x86/decoder.h"

namespace {

struct LengthCase {
    const char* bytes;
    unsigned length;
    x86::DecodeStatus status;
};

class DecoderLength : public testing::TestWithParam<LengthCase> {};

TEST_P(DecoderLength, GivesTheExactLength)
{
    auto b = bytesOf(GetParam().bytes);
    x86::Instruction insn;
    EXPECT_EQ(x86::decode(b.data(), static_cast<std::uint32_t>(b.size()), 0, insn), GetParam().status);
    EXPECT_EQ(insn.length, GetParam().length);
}

TEST_P(DecoderLength, NeverUsesBytesPastTheEnd)
{
    // Every cut-off prefix of an instruction is one data byte, not a shorter instruction.
    auto b = bytesOf(GetParam().bytes);
    if (GetParam().status != x86::DecodeStatus::Ok && GetParam().status != x86::DecodeStatus::Unknown)
        return;
    for (unsigned n = 1; n < GetParam().length; ++n) {
        std::vector<std::uint8_t> cut(b.begin(), b.begin() + n);
        x86::Instruction insn;
        EXPECT_EQ(x86::decode(cut.data(), n, 0, insn), x86::DecodeStatus::Truncated) << n;
        EXPECT_EQ(insn.length, 1u);
    }
}

using S = x86::DecodeStatus;
INSTANTIATE_TEST_SUITE_P(
    Cases, DecoderLength,
    testing::Values(LengthCase{"55", 1, S::Ok}, LengthCase{"8B 45 08", 3, S::Ok},
                    LengthCase{"8B 84 24 00 01 00 00", 7, S::Ok},        // SIB + disp32
                    LengthCase{"8B 05 00 10 40 00", 6, S::Ok},           // absolute
                    LengthCase{"67 8B 46 02", 4, S::Ok},                 // 16-bit addressing
                    LengthCase{"67 8B 06 34 12", 5, S::Ok},              // [disp16]
                    LengthCase{"66 B8 34 12", 4, S::Ok},                 // imm16
                    LengthCase{"A1 00 10 40 00", 5, S::Ok}, LengthCase{"67 A1 00 10", 4, S::Ok},
                    LengthCase{"C8 10 00 01", 4, S::Ok},                 // ENTER iw, ib
                    LengthCase{"9A 00 10 40 00 08 00", 7, S::Ok},        // far call
                    LengthCase{"F6 05 00 10 40 00 01", 7, S::Ok},        // TEST has an immediate
                    LengthCase{"F6 15 00 10 40 00", 6, S::Ok},           // NOT has none
                    LengthCase{"0F 3A 0F C1 08", 5, S::Ok},              // PALIGNR
                    LengthCase{"C4 E3 71 4A C2 30", 6, S::Ok},           // VBLENDVPS with is4
                    LengthCase{"C5 FC 58 44 24 10", 6, S::Ok},
                    LengthCase{"62 F1 7C 48 58 C1", 6, S::Ok},           // EVEX VADDPS
                    LengthCase{"62 F1 7E 1D E6 C1", 6, S::Unknown},      // EVEX: length only (b on registers, no rounding)
                    LengthCase{"62 F6 7E 48 56 C3", 1, S::Invalid},      // complex FP16: destination is a source
                    LengthCase{"62 F1 7C C8 58 C1", 1, S::Invalid},      // {z} without a mask
                    LengthCase{"62 F2 7D 48 92 04 88", 1, S::Invalid},   // an EVEX gather without a mask
                    LengthCase{"62 F2 7D 49 92 0C 88", 1, S::Invalid},   // ... or into its index
                    LengthCase{"62 F1 7C 48 C2 4C 24 03 01", 9, S::Ok},  // VCMPPS: imm in map 0F
                    LengthCase{"67 62 F1 7C 48 10 46 01", 8, S::Ok},     // 16-bit address
                    LengthCase{"62 F1 7C 40 58 C1", 1, S::Invalid},      // V' names zmm16 and up
                    LengthCase{"62 F1 7C 69 58 C1", 1, S::Invalid},      // L'L 3
                    LengthCase{"62 F5 7C 48 C2 C1", 6, S::Unknown},      // map 5 takes no immediate
                    LengthCase{"62 F2 7D 49 8A 48 01", 7, S::Ok},        // VCOMPRESSPS
                    LengthCase{"66 62 F1 7C 48 58 C1", 1, S::Invalid},   // 66 belongs in EVEX
                    LengthCase{"0F 0F C1 B4", 4, S::Ok},                 // 3DNow! PFMUL
                    LengthCase{"0F 0F 44 24 10 9E", 6, S::Ok},           // ... the operation last
                    LengthCase{"0F 0F C1 FF", 4, S::Unknown},            // an operation none has
                    LengthCase{"8F E8 78 A2 C0 30", 6, S::Ok},           // XOP VPCMOV with is4
                    LengthCase{"8F EA 78 10 C0 01 00 00 00", 9, S::Ok},  // TBM BEXTR imm32
                    LengthCase{"8F E9 78 FF C0", 5, S::Unknown},         // XOP map 09, no form
                    LengthCase{"C4 E3 71 6A C2 30", 6, S::Ok},           // FMA4 VFMADDSS
                    LengthCase{"C5 F8 93 C1", 4, S::Ok},                 // KMOVW EAX,K1
                    LengthCase{"C7", 1, S::Truncated}, LengthCase{"E8 00 00", 1, S::Truncated},
                    LengthCase{"F0 90", 1, S::Invalid},                  // LOCK NOP
                    LengthCase{"F0 01 C0", 1, S::Invalid},               // LOCK with a register
                    LengthCase{"8E C8", 1, S::Invalid},                  // MOV CS,AX
                    LengthCase{"66 66 66 66 66 66 66 66 66 66 66 66 66 66 66 90", 1, S::Invalid},
                    LengthCase{"66 66 66 66 66 66 66 66 66 66 66 66 66 66 90", 15, S::Ok}));

TEST(Decoder, EmptyInputIsTruncatedWithNoLength)
{
    x86::Instruction insn;
    EXPECT_EQ(x86::decode(nullptr, 0, 0, insn), x86::DecodeStatus::Truncated);
    EXPECT_EQ(insn.length, 0u);
}

TEST(Decoder, BranchTargetsAreAbsolute)
{
    auto b = bytesOf("E8 FB FF FF FF"); // call to itself
    x86::Instruction insn;
    x86::decode(b.data(), 5, 0x401000, insn);
    ASSERT_EQ(insn.operands[0].type, x86::OperandType::Relative);
    EXPECT_EQ(insn.operands[0].imm, 0x401000u);
}

// Only a byte displacement counts in units of N under EVEX; the whole field of an address
// without a base, or of one too far for a byte, is the distance itself.
TEST(Decoder, EvexScalesOnlyAByteDisplacement)
{
    const struct {
        const char* bytes;
        std::int32_t disp;
    } cases[] = {
        {"62 F1 7C 48 58 05 00 01 00 00", 0x100},   // [100h]
        {"62 F2 7D 49 92 04 8D 00 01 00 00", 0x100}, // [zmm1*4+100h]
        {"62 F1 7C 48 58 80 00 20 00 00", 0x2000},  // [eax+2000h]
        {"62 F1 7C 48 58 40 7F", 0x1FC0},           // [eax+7Fh*64]
    };
    for (const auto& c : cases) {
        auto b = bytesOf(c.bytes);
        x86::Instruction insn;
        ASSERT_EQ(x86::decode(b.data(), static_cast<std::uint32_t>(b.size()), 0, insn), x86::DecodeStatus::Ok) << c.bytes;
        const x86::Operand& memory = insn.operands[insn.operands[1].type == x86::OperandType::Memory ? 1 : 2];
        ASSERT_EQ(memory.type, x86::OperandType::Memory) << c.bytes;
        EXPECT_EQ(memory.mem.disp, c.disp) << c.bytes;
    }
}

// What a text of the instruction turns on: nothing, the distance to a branch's target, or the
// address itself where a 16-bit operand size cuts the target to 16 bits.
TEST(Decoder, SaysWhatTheTextTurnsOn)
{
    using D = x86::AddressDependence;
    const struct {
        const char* bytes;
        D dependence;
    } cases[] = {
        {"90", D::None}, {"8B 45 08", D::None}, {"FF 25 00 10 40 00", D::None}, {"C7", D::None},
        {"EB 00", D::Distance}, {"E8 00 00 00 00", D::Distance}, {"67 E3 FD", D::Distance},
        {"66 E9 00 00", D::Address}, {"66 EB 00", D::Address},
    };
    for (const auto& c : cases) {
        auto b = bytesOf(c.bytes);
        x86::Instruction insn;
        x86::decode(b.data(), static_cast<std::uint32_t>(b.size()), 0x401000, insn);
        EXPECT_EQ(x86::addressDependence(insn), c.dependence) << c.bytes;
    }
}

} // namespace
