/*
 * Tests x86::assembleStatement, which turns one line of assembly text at a given address into
 * bytes, or into an error with a column and message, in the built-in and MASM dialects. A local
 * lookup serves as the symbol resolver, assemble() feeds it the text, address and dialect, and
 * expectBytes compares the encoding with spaced hex from hexOf. Parameterised suites pair
 * statements with their bytes for one or both dialects. Single tests cover fixups, the placeless
 * and provisional flags, error columns, labels without a resolver, 16-bit addresses and
 * isMnemonic.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "test_bytes.h"
#include "x86/assembler.h"

namespace {

// lbl: a data label at 1000h holding dwords; code: a code label at 2000h; cnst: absolute 5;
// fwd: a label not yet placed.
x86::Symbol lookup(void*, x86::Text name)
{
    // The name arrives as a pointer and length, not NUL-terminated, so it is copied before
    // comparing. The second field is true for the three labels and false for cnst. The fixup test
    // shows that only the labels give fixups.
    std::string n(name.data, name.size);
    if (n == "lbl")
        return {x86::SymbolState::Defined, true, 4, 0x1000};
    if (n == "code")
        return {x86::SymbolState::Defined, true, 0, 0x2000};
    if (n == "cnst")
        return {x86::SymbolState::Defined, false, 0, 5};
    if (n == "fwd")
        return {x86::SymbolState::Pending, true, 0, 0};
    // Any other name gets a default Symbol. A statement that uses one is refused, as "mov eax,FFh"
    // in MASM is, with "expected a defined symbol".
    return {};
}

// Measures the text with strlen and passes lookup with a null context. Every case in this file
// except NoLabelsWithoutNames therefore resolves lbl, code, cnst and fwd.
x86::AssembleResult assemble(const char* text, std::uint32_t address, const x86::Dialect& d)
{
    return x86::assembleStatement({text, static_cast<std::uint32_t>(std::strlen(text))}, address, d,
                                  {lookup, nullptr});
}

// address is where the statement is placed, so relative branches and $ depend on it. bytes is
// spaced uppercase hex as hexOf writes it, and "" for an empty encoding.
struct EncodeCase {
    const char* statement;
    std::uint32_t address;
    const char* bytes;
};

void expectBytes(const EncodeCase& c, const x86::Dialect& d)
{
    auto r = assemble(c.statement, c.address, d);
    // ASSERT ends the case on failure, so no bytes of a failed encoding are compared, and the
    // message shows the column the assembler refused.
    ASSERT_TRUE(r.ok) << c.statement << ": column " << r.error.column << " " << r.error.message;
    EXPECT_EQ(hexOf(r.encoding.bytes, r.encoding.length), c.bytes) << c.statement;
}

// In the built-in dialect a bare number is hex. "add eax,100" takes the 4-byte immediate 00 01 00
// 00 because 0x100 does not fit a signed byte, while "add eax,1" takes 83 C0 01.
class BuiltinDialect : public testing::TestWithParam<EncodeCase> {};
TEST_P(BuiltinDialect, EncodesShortestForm) { expectBytes(GetParam(), x86::kBuiltinDialect); }

// A branch's distance counts from the end of the instruction. At 0x401000, jmp to 402000 is
// 0x402000 - 0x401005 = 0xFFB as a 4-byte field, while jmp to 401000 fits a byte: 0x401000 -
// 0x401002 = -2, FE. jz to 401100 is 0x401100 - 0x401006 = 0xFA. EVEX divides a byte displacement
// by the memory operand size: [eax+40] on zmm is 0x40 / 64 = 1. [eax+41] is no multiple and takes
// 4 bytes, [eax-2000] gives -128, and a {1to4} dword at [eax+8] gives 8 / 4 = 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, BuiltinDialect,
    testing::Values(EncodeCase{"mov eax,1", 0, "B8 01 00 00 00"}, EncodeCase{"add eax,1", 0, "83 C0 01"},
                    EncodeCase{"add eax,100", 0, "05 00 01 00 00"}, EncodeCase{"add al,1", 0, "04 01"},
                    EncodeCase{"mov eax,7C801D7B", 0, "B8 7B 1D 80 7C"},
                    EncodeCase{"MOV EAX,DWORD PTR [EBP+8]", 0, "8B 45 08"},
                    EncodeCase{"mov eax,[ebp]", 0, "8B 45 00"}, EncodeCase{"mov eax,[esp]", 0, "8B 04 24"},
                    EncodeCase{"mov eax,[ebx+esi*4+10]", 0, "8B 44 B3 10"},
                    EncodeCase{"mov eax,[10+esi*4+ebx]", 0, "8B 44 B3 10"},
                    EncodeCase{"mov eax,[4*esi][ebx]+10", 0, "8B 44 B3 10"},
                    EncodeCase{"mov eax,[esi*4]", 0, "8B 04 B5 00 00 00 00"},
                    EncodeCase{"mov eax,[401000]", 0, "A1 00 10 40 00"},
                    EncodeCase{"mov ecx,[401000]", 0, "8B 0D 00 10 40 00"},
                    EncodeCase{"mov ax,word ptr es:[di]", 0, "26 66 67 8B 05"},
                    EncodeCase{"mov eax,dword ptr fs:[0]", 0, "64 A1 00 00 00 00"},
                    EncodeCase{"jmp 00401000", 0x401000, "EB FE"},
                    EncodeCase{"jmp 00402000", 0x401000, "E9 FB 0F 00 00"},
                    EncodeCase{"jmp near 00401000", 0x401000, "E9 FB FF FF FF"},
                    EncodeCase{"call 401005", 0x401000, "E8 00 00 00 00"},
                    // an address without a size in a branch is near, as MASM reads it; far says so
                    EncodeCase{"call [eax+04]", 0, "FF 50 04"},
                    EncodeCase{"jmp [eax*4+00401000]", 0, "FF 24 85 00 10 40 00"},
                    EncodeCase{"call fword ptr [eax]", 0, "FF 18"},
                    EncodeCase{"je 401000", 0x401000, "74 FE"}, EncodeCase{"jz 401100", 0x401000, "0F 84 FA 00 00 00"},
                    EncodeCase{"push -1", 0, "6A FF"}, EncodeCase{"push 100", 0, "68 00 01 00 00"},
                    EncodeCase{"shl eax,1", 0, "D1 E0"}, EncodeCase{"shl eax,2", 0, "C1 E0 02"},
                    EncodeCase{"imul eax,5", 0, "6B C0 05"}, EncodeCase{"xchg ecx,eax", 0, "91"},
                    EncodeCase{"lock add dword ptr [eax],1", 0, "F0 83 00 01"},
                    EncodeCase{"rep movsb", 0, "F3 A4"}, EncodeCase{"repne scasb", 0, "F2 AE"},
                    EncodeCase{"movs dword ptr es:[edi],dword ptr fs:[esi]", 0, "64 A5"},
                    EncodeCase{"fadd st,st(1)", 0, "D8 C1"}, EncodeCase{"fstp tbyte ptr [eax]", 0, "DB 38"},
                    EncodeCase{"fstsw ax", 0, "9B DF E0"}, EncodeCase{"aam", 0, "D4 0A"},
                    EncodeCase{"movdqa xmm0,[esp]", 0, "66 0F 6F 04 24"},
                    EncodeCase{"vaddps ymm0,ymm1,[eax]", 0, "C5 F4 58 00"},
                    EncodeCase{"vblendvps xmm0,xmm1,xmm2,xmm3", 0, "C4 E3 71 4A C2 30"},
                    EncodeCase{"andn eax,ebx,ecx", 0, "C4 E2 60 F2 C1"},
                    EncodeCase{"popcnt ax,bx", 0, "66 F3 0F B8 C3"},
                    EncodeCase{"crc32 eax,byte ptr [ecx]", 0, "F2 0F 38 F0 01"},
                    EncodeCase{"jmp far 0008:00401000", 0, "EA 00 10 40 00 08 00"},
                    EncodeCase{"vgatherdps xmm0,dword ptr [eax+xmm1*4],xmm2", 0, "C4 E2 69 92 04 88"},
                    // EVEX gathers take the mask as a decoration; widening conversions broadcast
                    // into half a vector; compress counts a byte displacement in elements
                    EncodeCase{"vgatherdps zmm0{k1},dword ptr [eax+zmm1*4]", 0, "62 F2 7D 49 92 04 88"},
                    EncodeCase{"vgatherdpd zmm0{k1},qword ptr [eax+ymm1*8]", 0, "62 F2 FD 49 92 04 C8"},
                    EncodeCase{"vpscatterdd dword ptr [eax+zmm1*4]{k1},zmm1", 0, "62 F2 7D 49 A0 0C 88"},
                    EncodeCase{"vcvtps2pd zmm0,dword ptr [eax]{1to8}", 0, "62 F1 7C 58 5A 00"},
                    EncodeCase{"vcvtpd2ps xmm0,qword ptr [eax]{1to4}", 0, "62 F1 FD 38 5A 00"},
                    EncodeCase{"vcvtpd2ps ymm0,zmm1,{rn-sae}", 0, "62 F1 FD 18 5A C1"},
                    EncodeCase{"vpmovdb xmmword ptr [eax+10],zmm1", 0, "62 F2 7E 48 31 48 01"},
                    EncodeCase{"vcompressps zmmword ptr [eax+4]{k1},zmm1", 0, "62 F2 7D 49 8A 48 01"},
                    EncodeCase{"vcompressps zmmword ptr [eax+2]{k1},zmm1", 0, "62 F2 7D 49 8A 88 02 00 00 00"},
                    EncodeCase{"vfpclassps k1,dword ptr [eax]{1to16},3", 0, "62 F3 7D 58 66 08 03"},
                    EncodeCase{"vaddph zmm0,zmm0,word ptr [eax+2]{1to32}", 0, "62 F5 7C 58 58 40 01"},
                    EncodeCase{"vpermil2ps xmm0,xmm1,xmm2,xmm3,1", 0, "C4 E3 71 48 C2 31"},
                    EncodeCase{"vmrun ax", 0, "67 0F 01 D8"},
                    EncodeCase{"kmovw k1,eax", 0, "C5 F8 92 C8"},
                    EncodeCase{"kmovw eax,k1", 0, "C5 F8 93 C1"},
                    EncodeCase{"kmovq k1,qword ptr [eax]", 0, "C4 E1 F8 90 08"},
                    EncodeCase{"kshiftlw k1,k2,3", 0, "C4 E3 F9 32 CA 03"},
                    EncodeCase{"pfadd mm0,mm1", 0, "0F 0F C1 9E"},
                    EncodeCase{"pfmul mm1,[esp+10]", 0, "0F 0F 4C 24 10 B4"},
                    EncodeCase{"vpcmov xmm0,xmm0,xmm0,xmm3", 0, "8F E8 78 A2 C0 30"},
                    EncodeCase{"vpcmov ymm0,ymm1,ymm2,[eax]", 0, "8F E8 F4 A2 00 20"},
                    EncodeCase{"vfmaddss xmm0,xmm1,xmm2,xmm3", 0, "C4 E3 71 6A C2 30"},
                    EncodeCase{"bextr eax,ecx,1234", 0, "8F EA 78 10 C1 34 12 00 00"},
                    EncodeCase{"vaddps zmm0{k1}{z},zmm1,zmmword ptr [eax+40]", 0, "62 F1 74 C9 58 40 01"},
                    EncodeCase{"vaddps zmm0,zmm1,dword ptr [eax]{1to16}", 0, "62 F1 74 58 58 00"},
                    EncodeCase{"vaddps xmm0,xmm1,dword ptr [eax+8]{1to4}", 0, "62 F1 74 18 58 40 02"},
                    EncodeCase{"vaddpd zmm0,zmm1,zmm2,{rz-sae}", 0, "62 F1 F5 78 58 C2"},
                    EncodeCase{"vmaxps zmm0,zmm1,zmm2,{sae}", 0, "62 F1 74 18 5F C2"},
                    EncodeCase{"vcmpps k1,zmm0,zmmword ptr [esp+C0],1", 0, "62 F1 7C 48 C2 4C 24 03 01"},
                    EncodeCase{"vaddps zmm0,zmm1,[eax+41]", 0, "62 F1 74 48 58 80 41 00 00 00"},
                    EncodeCase{"vaddps zmm0,zmm1,[eax+2000]", 0, "62 F1 74 48 58 80 00 20 00 00"},
                    EncodeCase{"vaddps zmm0,zmm1,[eax-2000]", 0, "62 F1 74 48 58 40 80"},
                    EncodeCase{"vaddps ymm0,ymm1,[eax+800]", 0, "C5 F4 58 80 00 08 00 00"},
                    EncodeCase{"vaddps xmm0{k1},xmm1,xmm2", 0, "62 F1 74 09 58 C2"},
                    EncodeCase{"vmovups [eax]{k1},zmm0", 0, "62 F1 7C 49 11 00"},
                    EncodeCase{"vpord zmm0,zmm1,zmm2", 0, "62 F1 75 48 EB C2"},
                    EncodeCase{"vaddps zmm0,zmm1,[eax+00000040]", 0, "62 F1 74 48 58 40 01"},
                    EncodeCase{"{disp32} vaddps zmm0,zmm1,[eax+40]", 0, "62 F1 74 48 58 80 40 00 00 00"},
                    EncodeCase{"{disp8} vaddps zmm0,zmm1,[eax]", 0, "62 F1 74 48 58 40 00"},
                    EncodeCase{"vcmpps k0,zmm0,zmm1,{sae},1", 0, "62 F1 7C 18 C2 C1 01"},
                    EncodeCase{"DB E8", 0, "E8"}, EncodeCase{"", 0, ""}));

// MASM reads a bare number as decimal and takes a radix suffix: 10 is 0A, 10h is 10, 101b is 5 and
// 17o or 17q is 0F. A hex number starts with a digit, as in 0FFh, because FFh would be a symbol.
class MasmDialect : public testing::TestWithParam<EncodeCase> {};
TEST_P(MasmDialect, EncodesShortestForm) { expectBytes(GetParam(), x86::kMasmDialect); }

// "mov eax,lbl" loads from the dword at 0x1000 (A1), while "offset lbl" places 0x1000 as an
// immediate. "jmp code" at 0x1FF0 is 0x2000 - 0x1FF2 = 0x0E. "call code" at 0x1000 is 0x2000 -
// 0x1005 = 0xFFB. "jmp $" at 0x10 branches to its own address: -2, FE. An EVEX displacement in
// MASM scales too: 0C0h / 64 = 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, MasmDialect,
    testing::Values(EncodeCase{"mov eax,10", 0, "B8 0A 00 00 00"}, EncodeCase{"mov eax,10h", 0, "B8 10 00 00 00"},
                    EncodeCase{"mov eax,0FFh", 0, "B8 FF 00 00 00"}, EncodeCase{"mov eax,101b", 0, "B8 05 00 00 00"},
                    EncodeCase{"mov eax,17o", 0, "B8 0F 00 00 00"}, EncodeCase{"mov eax,17q", 0, "B8 0F 00 00 00"},
                    EncodeCase{"mov eax,12d", 0, "B8 0C 00 00 00"}, EncodeCase{"mov eax,cnst", 0, "B8 05 00 00 00"},
                    EncodeCase{"call [eax+04h]", 0, "FF 50 04"}, EncodeCase{"jmp [ebp-08h]", 0, "FF 65 F8"},
                    EncodeCase{"mov eax,offset lbl", 0, "B8 00 10 00 00"},
                    EncodeCase{"mov eax,lbl", 0, "A1 00 10 00 00"},
                    EncodeCase{"mov eax,[lbl+4]", 0, "A1 04 10 00 00"},
                    EncodeCase{"mov lbl,5", 0, "C7 05 00 10 00 00 05 00 00 00"},
                    EncodeCase{"mov ecx,lbl[ebx]", 0, "8B 8B 00 10 00 00"},
                    EncodeCase{"jmp code", 0x1FF0, "EB 0E"}, EncodeCase{"call code", 0x1000, "E8 FB 0F 00 00"},
                    EncodeCase{"jmp fwd", 0, "E9 FB FF FF FF"}, EncodeCase{"jmp short fwd", 0, "EB 00"},
                    EncodeCase{"loop fwd", 0, "E2 00"}, EncodeCase{"jmp $", 0x10, "EB FE"},
                    // a displacement takes the shortest field however its number is written, as in
                    // MASM: leading zeros and a radix suffix ask for nothing (disp8*N too)
                    EncodeCase{"mov eax,[ebp+08d]", 0, "8B 45 08"}, EncodeCase{"mov eax,[ebp+01b]", 0, "8B 45 01"},
                    EncodeCase{"mov eax,[ebp-00Ch]", 0, "8B 45 F4"},
                    EncodeCase{"vcmpps k1,zmm0,zmmword ptr [esp+0C0h],01h", 0, "62 F1 7C 48 C2 4C 24 03 01"},
                    EncodeCase{"vaddps zmm0,zmm1,[eax+00C0h]", 0, "62 F1 74 48 58 40 03"},
                    EncodeCase{"add eax,[ebx+0C0h]", 0, "03 83 C0 00 00 00"}));

// Where encodings of the same length compete, both dialects pick MASM's; and what a statement
// writes of its encoding (*1, NEAR, EIZ, the encoding and prefix words) is kept. Numbers here
// read alike in both dialects.
class BothDialects : public testing::TestWithParam<EncodeCase> {};
// Each case must give the same bytes in both dialects; the second call runs even if the first
// fails, since ASSERT only ends expectBytes.
TEST_P(BothDialects, EncodeAsMasmDoes)
{
    expectBytes(GetParam(), x86::kBuiltinDialect);
    expectBytes(GetParam(), x86::kMasmDialect);
}

// Without a word, a register pair takes the load direction (33 C0 for xor eax,eax), and {store}
// picks the other opcode. A zero displacement drops away ([esi+0] is 8B 06) unless {disp8} or
// {disp32} asks for it. {disp8} with 200h, which needs more than a byte, falls back to four bytes.
// At 0, "jmp 9" is 9 - 2 = 7 and "jmp near 9" is 9 - 5 = 4.
INSTANTIATE_TEST_SUITE_P(
    Cases, BothDialects,
    testing::Values(EncodeCase{"mov ebp,esp", 0, "8B EC"}, EncodeCase{"mov al,dl", 0, "8A C2"},
                    EncodeCase{"mov dx,ax", 0, "66 8B D0"}, EncodeCase{"xor eax,eax", 0, "33 C0"},
                    EncodeCase{"xor bl,bl", 0, "32 DB"}, EncodeCase{"add eax,ebx", 0, "03 C3"},
                    EncodeCase{"add dl,al", 0, "02 D0"}, EncodeCase{"sub ebx,eax", 0, "2B D8"},
                    EncodeCase{"sub al,cl", 0, "2A C1"}, EncodeCase{"cmp edi,ebx", 0, "3B FB"},
                    EncodeCase{"cmp cl,bl", 0, "3A CB"}, EncodeCase{"or edx,esi", 0, "0B D6"},
                    EncodeCase{"or al,dl", 0, "0A C2"}, EncodeCase{"and ebx,esi", 0, "23 DE"},
                    EncodeCase{"and dl,al", 0, "22 D0"}, EncodeCase{"adc edx,ecx", 0, "13 D1"},
                    EncodeCase{"adc al,bl", 0, "12 C3"}, EncodeCase{"sbb esi,esi", 0, "1B F6"},
                    EncodeCase{"sbb al,al", 0, "1A C0"},
                    // the other direction where memory asks for it
                    EncodeCase{"mov [eax],ecx", 0, "89 08"}, EncodeCase{"add ecx,[eax]", 0, "03 08"},
                    EncodeCase{"int 3", 0, "CC"}, EncodeCase{"int3", 0, "CC"}, EncodeCase{"int 4", 0, "CD 04"},
                    EncodeCase{"cmp ax,4", 0, "66 83 F8 04"}, EncodeCase{"cmp al,4", 0, "3C 04"},
                    EncodeCase{"cmp eax,4", 0, "83 F8 04"}, EncodeCase{"xchg ax,ax", 0, "66 90"},
                    EncodeCase{"nop", 0, "90"},
                    EncodeCase{"mov eax,[esi]", 0, "8B 06"}, EncodeCase{"mov eax,[esi+0]", 0, "8B 06"},
                    EncodeCase{"lea esp,[esp+00000000]", 0, "8D 24 24"},
                    EncodeCase{"mov eax,[eax+0004]", 0, "8B 40 04"},
                    EncodeCase{"mov ax,[bx+0004]", 0, "66 67 8B 47 04"},
                    // the encoding words: the direction of a register-to-register form, the width
                    // of a displacement or an immediate, the VEX or EVEX prefix, VEX.W
                    EncodeCase{"{store} xor eax,eax", 0, "31 C0"}, EncodeCase{"{load} xor eax,eax", 0, "33 C0"},
                    EncodeCase{"{store} mov ebx,esp", 0, "89 E3"}, EncodeCase{"{store} xchg eax,ecx", 0, "87 C8"},
                    EncodeCase{"{store} mov eax,[ebx]", 0, "8B 03"},
                    EncodeCase{"{disp8} mov eax,[esi+0]", 0, "8B 46 00"},
                    EncodeCase{"{disp32} lea esp,[esp+0]", 0, "8D A4 24 00 00 00 00"},
                    EncodeCase{"{disp16} mov ax,[bx+4]", 0, "66 67 8B 87 04 00"},
                    EncodeCase{"{disp8} mov eax,[esi+200h]", 0, "8B 86 00 02 00 00"},
                    EncodeCase{"lea esi,[esi+eiz*1+0]", 0, "8D 34 26"},
                    EncodeCase{"{disp8} lea esi,[esi+eiz*1]", 0, "8D 74 26 00"},
                    EncodeCase{"{disp32} lea esi,[esi+eiz*1]", 0, "8D B4 26 00 00 00 00"},
                    EncodeCase{"{disp8} lea esi,[esi+eiz*4]", 0, "8D 74 A6 00"},
                    EncodeCase{"mov eax,[eiz*1+100h]", 0, "8B 04 25 00 01 00 00"},
                    EncodeCase{"{imm32} push 5", 0, "68 05 00 00 00"}, EncodeCase{"{imm32} add eax,0", 0, "05 00 00 00 00"},
                    EncodeCase{"{imm32} cmp edx,0", 0, "81 FA 00 00 00 00"}, EncodeCase{"{imm16} cmp ax,4", 0, "66 3D 04 00"},
                    EncodeCase{"{vex3} vaddps xmm0,xmm1,xmm2", 0, "C4 E1 70 58 C2"},
                    EncodeCase{"{evex} vaddps xmm0,xmm1,xmm2", 0, "62 F1 74 08 58 C2"},
                    EncodeCase{"{vex} vaddps xmm0,xmm1,xmm2", 0, "C5 F0 58 C2"},
                    EncodeCase{"{vexw1} vfmaddps xmm0,xmm1,xmm4,xmm3", 0, "C4 E3 F1 68 C3 40"},
                    EncodeCase{"vfmaddps xmm0,xmm1,xmm3,xmm4", 0, "C4 E3 71 68 C3 40"},
                    // prefix words: REP and BND before other instructions, and with a segment,
                    // DATA16, ADDR16, XACQUIRE or XRELEASE the prefixes in the order written
                    EncodeCase{"rep ret", 0, "F3 C3"}, EncodeCase{"bnd ret", 0, "F2 C3"},
                    EncodeCase{"bnd jmp eax", 0, "F2 FF E0"}, EncodeCase{"fs inc eax", 0, "64 40"},
                    EncodeCase{"fs mov eax,[ebx]", 0, "64 8B 03"},
                    EncodeCase{"data16 mov word ptr [ebp-8],ss", 0, "66 8C 55 F8"},
                    EncodeCase{"data16 data16 cs nop word ptr cs:[eax+eax*1],ax", 0, "66 66 2E 0F 1F 04 00"},
                    EncodeCase{"xrelease fs addr16 xchg byte ptr fs:[7C5h],dl", 0, "F3 64 67 86 16 C5 07"},
                    EncodeCase{"lock xrelease add dword ptr [ebx],eax", 0, "F0 F3 01 03"},
                    EncodeCase{"xacquire lock add dword ptr [ebx],eax", 0, "F2 F0 01 03"},
                    EncodeCase{"lea ecx,[ecx*2-1]", 0, "8D 0C 4D FF FF FF FF"},
                    EncodeCase{"mov eax,[ecx*1+4]", 0, "8B 04 0D 04 00 00 00"},
                    EncodeCase{"mov eax,[ecx+4]", 0, "8B 41 04"},
                    EncodeCase{"mov eax,[ecx*1+eax]", 0, "8B 04 08"},
                    EncodeCase{"jmp near 9", 0, "E9 04 00 00 00"}, EncodeCase{"jmp 9", 0, "EB 07"},
                    // C's notations: 0x numbers and // comments
                    EncodeCase{"mov eax,0x10", 0, "B8 10 00 00 00"}, EncodeCase{"add eax,0X7f", 0, "83 C0 7F"},
                    EncodeCase{"mov eax,[ebx+0x00000004]", 0, "8B 43 04"},
                    EncodeCase{"push 0x10 // the count", 0, "6A 10"}, EncodeCase{"nop//", 0, "90"},
                    EncodeCase{"nop ; a comment", 0, "90"}, EncodeCase{"// only a comment", 0, ""}));

// EVEX counts a displacement byte in units of N (disp8*N); the whole field of an address without
// a base, or one too far for a byte, holds the distance itself.
class EvexWholeDisplacement : public testing::TestWithParam<EncodeCase> {};
// MASM only. [eax+1FC0h] fits the byte as 0x1FC0 / 64 = 127 (7F), while 2000h gives 128 and needs
// the whole 4-byte field. A base-less address always holds the distance itself. A 16-bit address
// scales the same way: [bx+si+40h] is 1, and its whole field is 2 bytes.
TEST_P(EvexWholeDisplacement, HoldsTheDistanceItself)
{
    expectBytes(GetParam(), x86::kMasmDialect);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EvexWholeDisplacement,
    testing::Values(EncodeCase{"vaddps zmm0,zmm0,zmmword ptr [100h]", 0, "62 F1 7C 48 58 05 00 01 00 00"},
                    EncodeCase{"vgatherdps zmm0{k1},dword ptr [zmm1*4+100h]", 0, "62 F2 7D 49 92 04 8D 00 01 00 00"},
                    EncodeCase{"vcompressps zmmword ptr [100h]{k1},zmm1", 0, "62 F2 7D 49 8A 0D 00 01 00 00"},
                    EncodeCase{"vpbroadcastd zmm0,dword ptr ds:[8]", 0, "62 F2 7D 48 58 05 08 00 00 00"},
                    EncodeCase{"vaddps zmm0,zmm0,zmmword ptr [eax+2000h]", 0, "62 F1 7C 48 58 80 00 20 00 00"},
                    EncodeCase{"vaddps zmm0,zmm0,zmmword ptr [eax+1FC0h]", 0, "62 F1 7C 48 58 40 7F"},
                    EncodeCase{"vaddps zmm0,zmm0,zmmword ptr [bx+si+2000h]", 0, "67 62 F1 7C 48 58 80 00 20"},
                    EncodeCase{"vaddps zmm0,zmm0,zmmword ptr [bx+si+40h]", 0, "67 62 F1 7C 48 58 40 01"}));

// An indirect far branch (FAR before its address) and a branch whose address size only its
// mnemonic says (JCXZ), in either dialect.
class BranchForms : public testing::TestWithParam<EncodeCase> {};
// Run through both dialects like BothDialects. JCXZ takes a 67 prefix, so at 0 the instruction is
// 3 bytes and "jcxz 0" reaches 0 - 3 = -3 (FD). "jecxz 0" is 2 bytes: -2, FE. "jcxz 10h" at 0x10
// again gives 0x10 - 0x13 = -3.
TEST_P(BranchForms, EncodeTheNamedForm)
{
    expectBytes(GetParam(), x86::kBuiltinDialect);
    expectBytes(GetParam(), x86::kMasmDialect);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BranchForms,
    testing::Values(EncodeCase{"jmp far [eax]", 0, "FF 28"}, EncodeCase{"call far [eax]", 0, "FF 18"},
                    EncodeCase{"jmp far fword ptr [eax]", 0, "FF 28"}, EncodeCase{"jmp fword ptr [eax]", 0, "FF 28"},
                    EncodeCase{"call fword ptr [ebp+8]", 0, "FF 5D 08"}, EncodeCase{"jmp [eax]", 0, "FF 20"},
                    EncodeCase{"call dword ptr [eax]", 0, "FF 10"}, EncodeCase{"jcxz 0", 0, "67 E3 FD"},
                    EncodeCase{"jcxz 10h", 0x10, "67 E3 FD"}, EncodeCase{"jecxz 0", 0, "E3 FE"},
                    EncodeCase{"vmrun ax", 0, "67 0F 01 D8"}, EncodeCase{"vmrun eax", 0, "0F 01 D8"}));

// The prefixed form reaching a label: 0x2000 - (0x1FF0 + 3) = 0x0D.
TEST(Assembler, JcxzToALabel)
{
    auto r = assemble("jcxz code", 0x1FF0, x86::kMasmDialect);
    ASSERT_TRUE(r.ok) << r.error.message;
    EXPECT_EQ(hexOf(r.encoding.bytes, r.encoding.length), "67 E3 0D");
}

TEST(Assembler, FarNeedsAnAddressOrAPair)
{
    // FAR needs a memory operand or a segment:offset pair, so a register is refused.
    auto r = assemble("jmp far eax", 0, x86::kMasmDialect);
    EXPECT_FALSE(r.ok);
}

TEST(Assembler, ReportsFixupsForRelocatableFields)
{
    // Both fields come from labels: the displacement lbl+8 = 0x1008 sits after the C7 05 opcode
    // and ModRM at offset 2. The immediate offset code = 0x2000 follows it at offset 6, four bytes
    // long.
    auto r = assemble("mov dword ptr [lbl+8],offset code", 0, x86::kMasmDialect);
    ASSERT_TRUE(r.ok) << r.error.message;
    EXPECT_EQ(hexOf(r.encoding.bytes, r.encoding.length), "C7 05 08 10 00 00 00 20 00 00");
    ASSERT_EQ(r.encoding.fixupCount, 2u);
    EXPECT_EQ(r.encoding.fixups[0].offset, 2u);
    EXPECT_EQ(r.encoding.fixups[1].offset, 6u);
    EXPECT_EQ(r.encoding.fixups[1].size, 4u);

    // The symbol cnst, whose second field is false, and a relative branch to code each report no
    // fixup.
    auto absolute = assemble("mov eax,cnst", 0, x86::kMasmDialect);
    EXPECT_EQ(absolute.encoding.fixupCount, 0u);
    auto branch = assemble("jmp code", 0, x86::kMasmDialect);
    EXPECT_EQ(branch.encoding.fixupCount, 0u);
}

// What a cache of encodings by their text may keep: bytes that follow from the text alone.
TEST(Assembler, SaysWhetherTheBytesFollowFromTheTextAlone)
{
    // placeless is true only when the bytes need neither the address nor a symbol. $ reads the
    // address, branches count from it, and any looked-up name depends on lookup, even the absolute
    // cnst. Each case is placed at 0x10 rather than 0.
    const struct {
        const char* statement;
        const x86::Dialect* dialect;
        bool placeless;
    } cases[] = {
        {"mov eax,1", &x86::kBuiltinDialect, true},     {"mov eax,[ebx+4]", &x86::kMasmDialect, true},
        {"mov eax,10h", &x86::kMasmDialect, true},      {"db 1,2", &x86::kBuiltinDialect, true},
        {"", &x86::kBuiltinDialect, true},              {"push $+7", &x86::kBuiltinDialect, false},
        {"push $+7", &x86::kMasmDialect, false},        {"db $-$", &x86::kMasmDialect, false},
        {"jmp 0", &x86::kBuiltinDialect, false},        {"jmp code", &x86::kMasmDialect, false},
        {"mov eax,cnst", &x86::kMasmDialect, false},    {"mov eax,offset lbl", &x86::kMasmDialect, false},
        {"mov eax,[lbl+ebx]", &x86::kMasmDialect, false},
    };
    for (const auto& c : cases) {
        const auto r = assemble(c.statement, 0x10, *c.dialect);
        ASSERT_TRUE(r.ok) << c.statement << ": " << r.error.message;
        EXPECT_EQ(r.encoding.placeless, c.placeless) << c.statement;
    }
}

TEST(Assembler, MarksEncodingsOfPendingSymbolsProvisional)
{
    // fwd comes back Pending from lookup, so its encoding is marked as one to redo; code is
    // Defined and is not.
    EXPECT_TRUE(assemble("jmp fwd", 0, x86::kMasmDialect).encoding.provisional);
    EXPECT_FALSE(assemble("jmp code", 0, x86::kMasmDialect).encoding.provisional);
}

// column is 1-based and may be one past the text: "mov eax," is 8 characters and reports column 9,
// and "frob eax" reports column 1.
struct ErrorCase {
    const char* statement;
    std::uint32_t column;
    const char* message;
};

class AssemblerErrors : public testing::TestWithParam<ErrorCase> {};

TEST_P(AssemblerErrors, NameColumnAndExpectation)
{
    // Errors are checked in the MASM dialect only; messages are compared as text with
    // EXPECT_STREQ.
    auto r = assemble(GetParam().statement, 0, x86::kMasmDialect);
    ASSERT_FALSE(r.ok) << GetParam().statement;
    EXPECT_EQ(r.error.column, GetParam().column) << GetParam().statement;
    EXPECT_STREQ(r.error.message, GetParam().message) << GetParam().statement;
}

// The column points where the text goes wrong. In the nesting case "mov eax," fills columns 1 to
// 8, so bracket k sits at column 8 + k and column 41 is the 33rd, one more than the 32 allowed.
// "mov eax,[eax*3]" points at '*' (13), "mov eax,1 2" at the 2 (11), and "mov eax,[ebx" one past
// the end (13).
INSTANTIATE_TEST_SUITE_P(
    Cases, AssemblerErrors,
    testing::Values(ErrorCase{"mov eax,", 9, "expected an expression"},
                    ErrorCase{"mov eax,(((((((((((((((((((((((((((((((((1)))))))))))))))))))))))))))))))))", 41,
                              "expected at most 32 nested operators and brackets"},
                    ErrorCase{"vmovups [eax]{k1}{z},zmm0", 18, "expected no {z} on a store, which leaves the masked elements"},
                    ErrorCase{"vaddps zmm0,zmm1,zmm2{1to16}", 22, "expected a broadcast {1toN} only after a memory operand"},
                    ErrorCase{"kmovw k1{k2},eax", 9, "expected no mask: this instruction takes none"},
                    ErrorCase{"vpcmpeqd k1{z},zmm0,zmm1", 12, "expected no {z}: this instruction takes none"},
                    ErrorCase{"vaddps zmm0{z},zmm1,zmm2", 12, "expected a mask {k1} to {k7} before {z}, which zeroes what it leaves"},
                    ErrorCase{"vgatherdps zmm0,dword ptr [eax+zmm1*4]", 12, "expected a mask {k1} to {k7}: a gather or scatter takes one"},
                    ErrorCase{"vaddps xmm0,xmm1,xmm2,{sae}", 23, "expected no {sae}: this instruction takes none"},
                    ErrorCase{"vpord zmm0,zmm1,zmm2,{rn-sae}", 22, "expected no rounding mode: this instruction takes none"},
                    ErrorCase{"vaddps zmm0,zmm1,dword ptr [eax]{1to8}", 33, "expected {1toN} with N elements of the instruction's vector"},
                    ErrorCase{"vaddps xmm0,xmm1,xmm2,{rn-sae}", 23, "expected a rounding mode with zmm registers or scalar operands"},
                    ErrorCase{"vaddps zmm0{k8},zmm1,zmm2", 12, "expected {k1} to {k7}, {z}, {1toN}, {rn-sae}, {rd-sae}, {ru-sae}, {rz-sae} or {sae}"},
                    ErrorCase{"vaddps zmm0{k1,zmm1,zmm2", 12, "expected '}'"},
                    ErrorCase{"vaddps zmm0,zmm1{k1},zmm2", 17, "expected a mask {k1} to {k7} only after the first operand"},
                    ErrorCase{"mov eax,[ebx", 13, "expected ']'"},
                    ErrorCase{"frob eax", 1, "expected a known instruction"},
                    ErrorCase{"inc [eax]", 5, "expected an operand size (byte ptr, word ptr, dword ptr ...)"},
                    ErrorCase{"mov al,eax", 5, "expected operands that suit this instruction"},
                    ErrorCase{"mov al,300", 5, "expected operands that suit this instruction"},
                    ErrorCase{"jmp short code", 5, "expected a target within reach of a short jump"},
                    ErrorCase{"mov eax,[eax+ebx+ecx]", 17, "expected at most two registers in an address"},
                    ErrorCase{"mov eax,[esp*2]", 9, "expected ESP as a base, not as a scaled index"},
                    ErrorCase{"mov eax,[eax*3]", 13, "expected a scale of 1, 2, 4 or 8"},
                    ErrorCase{"mov eax,ebx+1", 9, "expected '[' and ']' around an address"},
                    ErrorCase{"mov eax,1 2", 11, "expected ',' or the end of the statement"},
                    ErrorCase{"lock mov eax,ebx", 10, "expected operands that suit this instruction"},
                    // the encoding and prefix words
                    ErrorCase{"{disp64} mov eax,[ebx]", 1, "expected {load}, {store}, {disp8}, {disp16}, {disp32}, {imm16}, "
                                                          "{imm32}, {vex2}, {vex3}, {evex}, {vexw1}, {vexl1} or {vexl2} "
                                                          "before the instruction"},
                    ErrorCase{"{vexl1} vaddps xmm0,xmm1,xmm2", 16, "expected operands that suit this instruction"},
                    ErrorCase{"addr16 mov eax,[ebx]", 16, "this is not a 16-bit address: base BX or BP, index SI or DI"},
                    ErrorCase{"mov eax,[eiz*1+ecx*2]", 9, "expected EIZ only in place of an index of a 32-bit address"},
                    ErrorCase{"rep addps xmm0,xmm1", 11, "expected operands that suit this instruction"},
                    ErrorCase{"mov eax,FFh", 9, "expected a defined symbol"},
                    ErrorCase{"123", 1, "expected an instruction"},
                    ErrorCase{"mov eax,0x", 9, "expected a valid number"},
                    ErrorCase{"mov eax,0x1G", 9, "expected a valid number"},
                    ErrorCase{"mov rax,rbx", 5, "expected a 32-bit register: 64-bit registers do not exist in 32-bit code"},
                    ErrorCase{"add eax,r8d", 9, "expected a 32-bit register: 64-bit registers do not exist in 32-bit code"},
                    ErrorCase{"mov sil,1", 5, "expected a 32-bit register: 64-bit registers do not exist in 32-bit code"}));

// Without names (the built-in engine) a label, defined or used, is no statement of its own.
TEST(Assembler, NoLabelsWithoutNames)
{
    // These calls pass an empty resolver instead of lookup, so a name or label is refused where it
    // starts, with the shared kNoLabelsMessage: "jmp start" at column 5, "a: nop" at column 1.
    for (const auto& [statement, column] : {std::pair{"start:", 1u}, std::pair{"jmp start", 5u},
                                            std::pair{"call MessageBoxA", 6u}, std::pair{"a: nop", 1u}}) {
        auto r = x86::assembleStatement({statement, static_cast<std::uint32_t>(std::strlen(statement))}, 0,
                                        x86::kBuiltinDialect, {});
        ASSERT_FALSE(r.ok) << statement;
        EXPECT_EQ(r.error.column, column) << statement;
        EXPECT_STREQ(r.error.message, x86::kNoLabelsMessage) << statement;
    }
    // words that are registers or numbers of the dialect stay what they were
    for (const char* statement : {"jmp eax", "jmp 10", "mov eax,FF", "mov eax,r8"})
        EXPECT_NE(x86::assembleStatement({statement, static_cast<std::uint32_t>(std::strlen(statement))}, 0,
                                         x86::kBuiltinDialect, {}).error.message, x86::kNoLabelsMessage) << statement;
}

// A 16-bit address is a base BX or BP and an index SI or DI, either or both, in any order, with a
// displacement of 8 or 16 bits; in both dialects the same bytes, and anything else is refused where
// the address stands rather than encoded as another instruction.
struct Address16Case {
    // Each case runs in both dialects; bytes says which outcome is expected.
    const char* statement;
    const char* bytes; // nullptr: refused, at column 8
};

class Addresses16 : public testing::TestWithParam<Address16Case> {};

TEST_P(Addresses16, EncodeTheEightFormsAndRefuseTheRest)
{
    // A case that gives bytes continues to the next dialect, so the refusal checks below run only
    // for the nullptr cases.
    for (const x86::Dialect* d : {&x86::kBuiltinDialect, &x86::kMasmDialect}) {
        auto r = assemble(GetParam().statement, 0, *d);
        if (GetParam().bytes != nullptr) {
            ASSERT_TRUE(r.ok) << GetParam().statement << ": " << r.error.message;
            EXPECT_EQ(hexOf(r.encoding.bytes, r.encoding.length), GetParam().bytes) << GetParam().statement;
            continue;
        }
        ASSERT_FALSE(r.ok) << GetParam().statement << " gave " << hexOf(r.encoding.bytes, r.encoding.length);
        // Column 8 is the '[' of every statement here, since "mov ax," takes columns 1 to 7.
        EXPECT_EQ(r.error.column, 8u) << GetParam().statement;
        EXPECT_STREQ(r.error.message, "this is not a 16-bit address: base BX or BP, index SI or DI")
            << GetParam().statement;
    }
}

// [bp] alone takes a zero byte displacement (46 00), while [bx] does not. [si*1] counts as a plain
// index and [si+bx] as [bx+si]. 7Fh and -80h fit a signed byte, and 1234h and 0FFFFh take two
// bytes. 10000h exceeds 16 bits and is refused like the register pairs that are not base and
// index.
INSTANTIATE_TEST_SUITE_P(
    Cases, Addresses16,
    testing::Values(Address16Case{"mov ax,[bx+si]", "66 67 8B 00"}, Address16Case{"mov ax,[bx+di]", "66 67 8B 01"},
                    Address16Case{"mov ax,[bp+si]", "66 67 8B 02"}, Address16Case{"mov ax,[bp+di]", "66 67 8B 03"},
                    Address16Case{"mov ax,[si]", "66 67 8B 04"}, Address16Case{"mov ax,[di]", "66 67 8B 05"},
                    Address16Case{"mov ax,[bp]", "66 67 8B 46 00"}, Address16Case{"mov ax,[bx]", "66 67 8B 07"},
                    Address16Case{"mov ax,[si+bx]", "66 67 8B 00"}, Address16Case{"mov ax,[si*1]", "66 67 8B 04"},
                    Address16Case{"mov ax,[bp+di+7Fh]", "66 67 8B 43 7F"},
                    Address16Case{"mov ax,[bx+si-80h]", "66 67 8B 40 80"},
                    Address16Case{"mov ax,[di+1234h]", "66 67 8B 85 34 12"},
                    Address16Case{"mov ax,[bx+si+0FFFFh]", "66 67 8B 80 FF FF"},
                    Address16Case{"mov ax,[si+di]", nullptr}, Address16Case{"mov ax,[bx+bp]", nullptr},
                    Address16Case{"mov ax,[si*2]", nullptr}, Address16Case{"mov ax,[ax]", nullptr},
                    Address16Case{"mov ax,[sp]", nullptr},
                    Address16Case{"mov ax,[bx+10000h]", nullptr}));

} // namespace

namespace {

TEST(Assembler, TellsMnemonicsFromOtherWords)
{
    // Prefixes such as lock and repne count as mnemonics, and case does not matter (JZ).
    for (const char* word : {"mov", "JZ", "lock", "repne", "fstsw", "vgatherdps"})
        EXPECT_TRUE(x86::isMnemonic(x86::makeText(word))) << word;
    // A directive (db), a size word (dword), a register and a plain label are not mnemonics.
    for (const char* word : {"proc", "db", "dword", "eax", "start"})
        EXPECT_FALSE(x86::isMnemonic(x86::makeText(word))) << word;
}

} // namespace
