/*
 * Decodes hex byte strings at a fixed address and formats each instruction in the builtin style
 * (uppercase, bare hex) and the bea style (lowercase, h-suffixed hex). Formatting reads only the
 * decoded Instruction, so the same record feeds both styles. Bytes that decode to no instruction
 * come out as DB/db data lines. A last test checks that formatting into a small buffer cuts the
 * text and still terminates it.
 */
#include <gtest/gtest.h>

#include "test_bytes.h"
#include "x86/decoder.h"
#include "x86/formatter.h"

namespace {

// One byte string with its expected text in each of the two styles.
struct FormatCase {
    const char* bytes;
    const char* builtin;
    const char* bea;
};

// Decoding at 0x401000 fixes every relative target. "EB FE" jumps to itself: 0x401002 - 2 =
// 0x401000.
std::string format(const char* hex, const x86::FormatStyle& style)
{
    auto b = bytesOf(hex);
    x86::Instruction insn;
    // The decode result is not checked; unknown bytes are expected to format as DB lines.
    x86::decode(b.data(), static_cast<std::uint32_t>(b.size()), 0x401000, insn);
    char text[x86::kMaxInstructionText];
    // The returned length is ignored here; the buffer is read as a terminated string.
    x86::formatInstruction(insn, style, text, sizeof text);
    return text;
}

class FormatterStyles : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatterStyles, WritesBothStyles)
{
    EXPECT_EQ(format(GetParam().bytes, x86::kBuiltinStyle), GetParam().builtin);
    EXPECT_EQ(format(GetParam().bytes, x86::kBeaStyle), GetParam().bea);
}

// "E9 FB EF BF FF" targets 0x401005 + 0xFFBFEFFB, which wraps to 0. Bea writes a leading 0
// whenever the first hex digit is a letter, as in 0FFFFFFFFh and 0B0401000h.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatterStyles,
    testing::Values(
        FormatCase{"8B 45 08", "MOV EAX,DWORD PTR [EBP+8]", "mov eax, dword ptr [ebp+08h]"},
        FormatCase{"8B 44 24 F8", "MOV EAX,DWORD PTR [ESP-8]", "mov eax, dword ptr [esp-08h]"},
        FormatCase{"8B 04 8D 00 10 40 00", "MOV EAX,DWORD PTR [ECX*4+401000]",
                   "mov eax, dword ptr [ecx*4+00401000h]"},
        FormatCase{"64 A1 00 00 00 00", "MOV EAX,DWORD PTR FS:[0]", "mov eax, dword ptr fs:[00000000h]"},
        FormatCase{"E8 00 00 00 00", "CALL NEAR 00401005", "call 00401005h"},
        FormatCase{"EB FE", "JMP 00401000", "jmp 00401000h"},
        FormatCase{"E9 FB EF BF FF", "JMP 00000000", "jmp 00000000h"},
        FormatCase{"0F 84 FA FF FF AF", "JE B0401000", "je 0B0401000h"},
        FormatCase{"83 C0 FF", "ADD EAX,FFFFFFFF", "add eax, 0FFFFFFFFh"},
        FormatCase{"B0 7F", "MOV AL,7F", "mov al, 7Fh"},
        FormatCase{"F3 A4", "REP MOVSB", "rep movsb"},
        FormatCase{"64 A4", "MOVS BYTE PTR ES:[EDI],BYTE PTR FS:[ESI]",
                   "movs byte ptr es:[edi], byte ptr fs:[esi]"},
        FormatCase{"F0 0F C1 08", "LOCK XADD DWORD PTR [EAX],ECX", "lock xadd dword ptr [eax], ecx"},
        FormatCase{"D4 0A", "AAM", "aam"}, FormatCase{"D4 08", "AAM 8", "aam 08h"},
        FormatCase{"DC C1", "FADD ST(1),ST(0)", "fadd st(1), st(0)"},
        FormatCase{"C5 FC 58 C1", "VADDPS YMM0,YMM0,YMM1", "vaddps ymm0, ymm0, ymm1"},
        FormatCase{"66 0F 6F 04 24", "MOVDQA XMM0,XMMWORD PTR [ESP]", "movdqa xmm0, xmmword ptr [esp]"},
        FormatCase{"C5 F8 93 C1", "KMOVW EAX,K1", "kmovw eax, k1"},
        FormatCase{"C5 F8 90 4C 24 02", "KMOVW K1,WORD PTR [ESP+2]", "kmovw k1, word ptr [esp+02h]"},
        FormatCase{"0F 0F C1 9E", "PFADD MM0,MM1", "pfadd mm0, mm1"},
        FormatCase{"8F E8 78 A2 C0 30", "VPCMOV XMM0,XMM0,XMM0,XMM3", "vpcmov xmm0, xmm0, xmm0, xmm3"},
        FormatCase{"C4 E3 71 6A C2 30", "VFMADDSS XMM0,XMM1,XMM2,XMM3", "vfmaddss xmm0, xmm1, xmm2, xmm3"},
        FormatCase{"62 F1 74 C9 58 40 01", "VADDPS ZMM0{K1}{Z},ZMM1,ZMMWORD PTR [EAX+40]",
                   "vaddps zmm0{k1}{z}, zmm1, zmmword ptr [eax+40h]"},
        FormatCase{"62 F1 74 58 58 00", "VADDPS ZMM0,ZMM1,DWORD PTR [EAX]{1TO16}",
                   "vaddps zmm0, zmm1, dword ptr [eax]{1to16}"},
        FormatCase{"62 F1 F5 78 58 C2", "VADDPD ZMM0,ZMM1,ZMM2,{RZ-SAE}", "vaddpd zmm0, zmm1, zmm2, {rz-sae}"},
        FormatCase{"62 F1 74 18 5F C2", "VMAXPS ZMM0,ZMM1,ZMM2,{SAE}", "vmaxps zmm0, zmm1, zmm2, {sae}"},
        FormatCase{"62 F1 7C 48 C2 4C 24 03 01", "VCMPLTPS K1,ZMM0,ZMMWORD PTR [ESP+C0]",
                   "vcmpltps k1, zmm0, zmmword ptr [esp+0C0h]"},
        FormatCase{"62 F1 7C 18 C2 C1 01", "VCMPLTPS K0,ZMM0,ZMM1,{SAE}", "vcmpltps k0, zmm0, zmm1, {sae}"},
        FormatCase{"C7", "DB C7", "db 0C7h"},
        FormatCase{"62 F1 7E 1D E6 C1", "DB 62,F1,7E,1D,E6,C1", "db 62h, 0F1h, 7Eh, 1Dh, 0E6h, 0C1h"},
        FormatCase{"62 F2 7D 49 92 04 88", "VGATHERDPS ZMM0{K1},DWORD PTR [EAX+ZMM1*4]", "vgatherdps zmm0{k1}, dword ptr [eax+zmm1*4]"},
        FormatCase{"62 F1 FD 18 5A C1", "VCVTPD2PS YMM0,ZMM1,{RN-SAE}", "vcvtpd2ps ymm0, zmm1, {rn-sae}"},
        FormatCase{"62 F2 7D 49 8A 48 01", "VCOMPRESSPS ZMMWORD PTR [EAX+4]{K1},ZMM1", "vcompressps zmmword ptr [eax+04h]{k1}, zmm1"},
        FormatCase{"C4 E3 71 48 C2 31", "VPERMIL2PS XMM0,XMM1,XMM2,XMM3,1", "vpermil2ps xmm0, xmm1, xmm2, xmm3, 01h"},
        FormatCase{"62 F5 7C 48 58 C1", "VADDPH ZMM0,ZMM0,ZMM1", "vaddph zmm0, zmm0, zmm1"}));

// Decodes at address 0. The 8-byte buffer leaves room for 7 characters and the terminator, so "MOV
// EAX,DWORD PTR [EBP+8]" is cut to "MOV EAX" and the return value is the 7 characters written, not
// the full length.
TEST(Formatter, CutsAtTheCapacityAndTerminates)
{
    auto b = bytesOf("8B 45 08");
    x86::Instruction insn;
    x86::decode(b.data(), 3, 0, insn);
    char text[8];
    EXPECT_EQ(x86::formatInstruction(insn, x86::kBuiltinStyle, text, sizeof text), 7u);
    EXPECT_STREQ(text, "MOV EAX");
}

} // namespace
