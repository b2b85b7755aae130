// Instructions as Intel's manual, MASM and the disassemblers write them: the listing writes each
// family so, every text reads back to the bytes in both dialects, and the other writers' texts
// give the same bytes.
#include <gtest/gtest.h>

#include "test_bytes.h"
#include "x86/assembler.h"
#include "x86/decoder.h"
#include "x86/formatter.h"
#include "x86/listing.h"

namespace {

// Bytes -> listing text in both styles -> the same bytes in each style's dialect.
struct WrittenCase {
    const char* bytes;
    const char* builtin;
    const char* bea;
};

class ListedAsWritten : public testing::TestWithParam<WrittenCase> {};

TEST_P(ListedAsWritten, ReadsBackToTheSameBytes)
{
    const WrittenCase& c = GetParam();
    auto b = bytesOf(c.bytes);
    x86::Instruction insn;
    x86::decode(b.data(), static_cast<std::uint32_t>(b.size()), 0, insn);
    ASSERT_EQ(insn.status, x86::DecodeStatus::Ok) << c.bytes;
    ASSERT_EQ(insn.length, b.size()) << c.bytes;
    for (const auto& [style, expected] : {std::pair{x86::kBuiltinListing, c.builtin}, std::pair{x86::kBeaListing, c.bea}}) {
        char text[x86::kMaxListingLineText];
        x86::formatListingLine(insn, style, text, sizeof text, nullptr);
        EXPECT_STREQ(text, expected);
        auto r = x86::assembleStatement(x86::makeText(text), 0, style.dialect, {});
        ASSERT_TRUE(r.ok) << text << ": " << r.error.message;
        EXPECT_EQ(hexOf(r.encoding.bytes, r.encoding.length), c.bytes) << text;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Families, ListedAsWritten,
    testing::Values(
        // compare predicates in the mnemonic, the immediate still read where no name is
        WrittenCase{"0F C2 C1 01", "CMPLTPS XMM0,XMM1", "cmpltps xmm0, xmm1"},
        WrittenCase{"F2 0F C2 C1 07", "CMPORDSD XMM0,XMM1", "cmpordsd xmm0, xmm1"},
        WrittenCase{"0F C2 C1 08", "CMPPS XMM0,XMM1,8", "cmpps xmm0, xmm1, 08h"},
        WrittenCase{"C5 F1 C2 C2 00", "VCMPEQPD XMM0,XMM1,XMM2", "vcmpeqpd xmm0, xmm1, xmm2"},
        WrittenCase{"C5 F1 C2 C2 1F", "VCMPTRUE_USPD XMM0,XMM1,XMM2", "vcmptrue_uspd xmm0, xmm1, xmm2"},
        WrittenCase{"62 F1 FD 58 C2 01 02", "VCMPLEPD K0,ZMM0,QWORD PTR [ECX]{1TO8}",
                    "vcmplepd k0, zmm0, qword ptr [ecx]{1to8}"},
        WrittenCase{"62 F1 7E 18 C2 C8 19", "VCMPNGE_UQSS K1,XMM0,XMM0,{SAE}", "vcmpnge_uqss k1, xmm0, xmm0, {sae}"},
        WrittenCase{"62 F3 75 48 1F C2 06", "VPCMPNLED K0,ZMM1,ZMM2", "vpcmpnled k0, zmm1, zmm2"},
        WrittenCase{"62 F3 75 48 1E C2 00", "VPCMPEQUD K0,ZMM1,ZMM2", "vpcmpequd k0, zmm1, zmm2"},
        // VPCMPEQD is an instruction of its own: the predicate stays a number
        WrittenCase{"62 F3 75 48 1F C2 00", "VPCMPD K0,ZMM1,ZMM2,0", "vpcmpd k0, zmm1, zmm2, 00h"},
        WrittenCase{"8F E8 78 CC C1 06", "VPCOMFALSEB XMM0,XMM0,XMM1", "vpcomfalseb xmm0, xmm0, xmm1"},
        WrittenCase{"66 0F 3A 44 C1 11", "PCLMULHQHQDQ XMM0,XMM1", "pclmulhqhqdq xmm0, xmm1"},
        WrittenCase{"66 0F 3A 44 C1 02", "PCLMULQDQ XMM0,XMM1,2", "pclmulqdq xmm0, xmm1, 02h"},
        // the newer VEX families
        WrittenCase{"C4 E2 7A B1 31", "VBCSTNEBF162PS XMM6,WORD PTR [ECX]", "vbcstnebf162ps xmm6, word ptr [ecx]"},
        WrittenCase{"C4 E2 57 50 F4", "VPDPBSSD YMM6,YMM5,YMM4", "vpdpbssd ymm6, ymm5, ymm4"},
        WrittenCase{"C5 F8 AE 11", "VLDMXCSR DWORD PTR [ECX]", "vldmxcsr dword ptr [ecx]"},
        WrittenCase{"C5 F8 AE 19", "VSTMXCSR DWORD PTR [ECX]", "vstmxcsr dword ptr [ecx]"},
        WrittenCase{"62 F2 7D 49 C6 4C 81 40", "VGATHERPF0DPS DWORD PTR [ECX+ZMM0*4+100]{K1}",
                    "vgatherpf0dps dword ptr [ecx+zmm0*4+100h]{k1}"},
        // ENQCMD's register holds an address of the address size
        WrittenCase{"67 F2 0F 38 F8 08", "ENQCMD CX,ZMMWORD PTR [BX+SI]", "enqcmd cx, zmmword ptr [bx+si]"},
        // MPX, where hint NOPs were
        WrittenCase{"66 0F 1B 9E E8 48 16 B0", "BNDMOV QWORD PTR [ESI-4FE9B718],BND3",
                    "bndmov qword ptr [esi-4FE9B718h], bnd3"},
        WrittenCase{"66 0F 1A C1", "BNDMOV BND0,BND1", "bndmov bnd0, bnd1"},
        WrittenCase{"0F 1A 57 F4", "BNDLDX BND2,[EDI-C]", "bndldx bnd2, [edi-0Ch]"},
        WrittenCase{"F3 0F 1A 02", "BNDCL BND0,DWORD PTR [EDX]", "bndcl bnd0, dword ptr [edx]"},
        WrittenCase{"F3 0F 09", "WBNOINVD", "wbnoinvd"},
        // an operand size that no operand shows
        WrittenCase{"66 06", "PUSHW ES", "pushw es"}, WrittenCase{"66 07", "POPW ES", "popw es"},
        WrittenCase{"66 C3", "RETW", "retw"}, WrittenCase{"66 9C", "PUSHFW", "pushfw"}, WrittenCase{"66 CA 10 00", "RETFW 10", "retfw 0010h"},
        WrittenCase{"66 0F 01 13", "LGDTW FWORD PTR [EBX]", "lgdtw fword ptr [ebx]"},
        WrittenCase{"66 D9 30", "FNSTENVW [EAX]", "fnstenvw [eax]"}, WrittenCase{"66 DD 20", "FRSTORW [EAX]", "frstorw [eax]"},
        // branches with a 16-bit operand size, whose target is a 16-bit instruction pointer
        WrittenCase{"66 E9 18 B4", "JMPW 0000B41C", "jmpw 0000B41Ch"},
        WrittenCase{"66 E9 F8 FF", "JMPW NEAR 0000FFFC", "jmpw near 0000FFFCh"}, // 3 bytes back, past 0
        WrittenCase{"66 F2 0F 80 00 00", "DATA16 BND JO NEAR 00000006", "data16 bnd jo near 00000006h"},
        WrittenCase{"66 E8 18 B4", "CALLW NEAR 0000B41C", "callw 0000B41Ch"},
        WrittenCase{"66 0F 82 5B EC", "DATA16 JB 0000EC60", "data16 jb 0000EC60h"},
        WrittenCase{"66 74 10", "DATA16 JE 00000013", "data16 je 00000013h"},
        WrittenCase{"66 EA 34 12 78 56", "JMPW FAR 5678:00001234", "jmpw far 5678h:00001234h"},
        // the atomic read-modify-writes and the VEX forms of the 52-bit multiply-adds
        WrittenCase{"0F 38 FC 72 BC", "AADD DWORD PTR [EDX-44],ESI", "aadd dword ptr [edx-44h], esi"},
        WrittenCase{"66 0F 38 FC 50 69", "AAND DWORD PTR [EAX+69],EDX", "aand dword ptr [eax+69h], edx"},
        WrittenCase{"F2 0F 38 FC 48 64", "AOR DWORD PTR [EAX+64],ECX", "aor dword ptr [eax+64h], ecx"},
        WrittenCase{"F3 0F 38 FC 08", "AXOR DWORD PTR [EAX],ECX", "axor dword ptr [eax], ecx"},
        WrittenCase{"C4 E2 DD B4 9A C6 86 C1 84", "VPMADD52LUQ YMM3,YMM4,YMMWORD PTR [EDX-7B3E793A]",
                    "vpmadd52luq ymm3, ymm4, ymmword ptr [edx-7B3E793Ah]"},
        // lock elision before the locked instructions of the 0F map
        WrittenCase{"F2 F0 0F C0 28", "XACQUIRE LOCK XADD BYTE PTR [EAX],CH", "xacquire lock xadd byte ptr [eax], ch"},
        WrittenCase{"F3 F0 0F B3 08", "XRELEASE LOCK BTR DWORD PTR [EAX],ECX", "xrelease lock btr dword ptr [eax], ecx"},
        // 3E before an indirect branch: no tracking of its target
        WrittenCase{"3E FF D0", "NOTRACK CALL EAX", "notrack call eax"},
        // a length or W that the form ignores, set
        WrittenCase{"C5 E7 2A F1", "{VEXL1} VCVTSI2SD XMM6,XMM3,ECX", "{vexl1} vcvtsi2sd xmm6, xmm3, ecx"},
        WrittenCase{"C4 E1 EE 59 C1", "{VEXW1} {VEXL1} VMULSS XMM0,XMM2,XMM1", "{vexw1} {vexl1} vmulss xmm0, xmm2, xmm1"},
        WrittenCase{"62 F1 7E 48 59 C1", "{VEXL2} VMULSS XMM0,XMM0,XMM1", "{vexl2} vmulss xmm0, xmm0, xmm1"},
        WrittenCase{"62 F1 7E 28 59 41 01", "{EVEX} {VEXL1} VMULSS XMM0,XMM0,DWORD PTR [ECX+4]",
                    "{evex} {vexl1} vmulss xmm0, xmm0, dword ptr [ecx+04h]"},
        WrittenCase{"62 F2 FD 08 21 E6", "{EVEX} {VEXW1} VPMOVSXBD XMM4,XMM6", "{evex} {vexw1} vpmovsxbd xmm4, xmm6"}));

// What other writers print reads as the same instruction, in both dialects: the bytes they give,
// or (a 32-bit address for DS:) the same instruction in no more bytes.
struct ReadCase {
    const char* text;
    const char* bytes;
    const char* masmBytes = nullptr; // where MASM leaves out a segment the address uses anyway
};

class ReadAsWritten : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadAsWritten, GivesTheBytes)
{
    const ReadCase& c = GetParam();
    for (const x86::Dialect* dialect : {&x86::kBuiltinDialect, &x86::kMasmDialect}) {
        auto r = x86::assembleStatement(x86::makeText(c.text), 0, *dialect, {});
        ASSERT_TRUE(r.ok) << c.text << ": " << r.error.message;
        const bool masm = dialect == &x86::kMasmDialect;
        EXPECT_EQ(hexOf(r.encoding.bytes, r.encoding.length), masm && c.masmBytes ? c.masmBytes : c.bytes) << c.text;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Writers, ReadAsWritten,
    testing::Values(
        // broadcasts as MASM and objdump write them, with or without the count
        ReadCase{"vaddps zmm0,zmm0,DWORD BCST [ecx]", "62 F1 7C 58 58 01"},
        ReadCase{"vaddps zmm0,zmm0,dword bcst [ecx]{1to16}", "62 F1 7C 58 58 01"},
        ReadCase{"vmulpd ymm4,ymm0,QWORD BCST [ecx-0x3c0]", "62 F1 FD 38 59 61 88"},
        ReadCase{"vcmplepd k0,zmm0,QWORD BCST [ecx]", "62 F1 FD 58 C2 01 02"},
        // rounding on the last register, or as an operand of its own
        ReadCase{"vaddps zmm0,zmm0,zmm1{rn-sae}", "62 F1 7C 18 58 C1"},
        ReadCase{"vaddps zmm0,zmm0,zmm1,{rz-sae}", "62 F1 7C 78 58 C1"},
        ReadCase{"vcmpnge_uqss k1,xmm0,xmm0{sae}", "62 F1 7E 18 C2 C8 19"},
        // other assemblers' spellings of the first eight predicates
        ReadCase{"vcmpeq_oqps xmm0,xmm1,xmm2", "C5 F0 C2 C2 00"},
        ReadCase{"cmpnltsd xmm0,xmm1", "F2 0F C2 C1 05"},
        ReadCase{"vpclmullqhqdq ymm5,ymm0,YMMWORD PTR [ecx]", "C4 E3 7D 44 29 10"},
        // string instructions with their operands, DS:[ESI] without a segment byte
        ReadCase{"ins byte ptr [edi],dx", "6C"},
        ReadCase{"outs dx,BYTE PTR fs:[esi]", "64 6E"},
        ReadCase{"lods al,BYTE PTR ds:[esi]", "AC"},
        ReadCase{"stos DWORD PTR es:[edi],eax", "AB"},
        ReadCase{"scas ax,WORD PTR es:[edi]", "66 AF"},
        ReadCase{"cmps byte ptr [esi],byte ptr es:[edi]", "A6"},
        ReadCase{"repz cmps DWORD PTR ds:[esi],DWORD PTR es:[edi]", "F3 A7"},
        // size-suffixed mnemonics
        ReadCase{"pushw cs", "66 0E"}, ReadCase{"pushd 5", "6A 05"}, ReadCase{"pushw 5", "66 6A 05"},
        ReadCase{"pushf", "9C"}, ReadCase{"popa", "61"}, ReadCase{"iret", "CF"}, ReadCase{"leavew", "66 C9"},
        ReadCase{"bndmov [esi-0x4fe9b718],bnd3", "66 0F 1B 9E E8 48 16 B0"}, ReadCase{"lgdtd [eax]", "0F 01 10"}, ReadCase{"sidtw [ebx]", "66 0F 01 0B"},
        // an absolute indirect branch through DS:
        ReadCase{"jmp dword ptr ds:[400h]", "3E FF 25 00 04 00 00", "FF 25 00 04 00 00"},
        // 0x numbers: a wide field only with leading zeros, so disp8*N compresses 0x1a80
        ReadCase{"vpmaxub zmm2,zmm0,ZMMWORD PTR [ecx+0x1a80]", "62 F1 7D 48 DE 51 6A"},
        // the implied registers written out, as Intel's manual and MASM write them
        ReadCase{"monitor eax,ecx,edx", "0F 01 C8"}, ReadCase{"mwait eax,ecx", "0F 01 C9"},
        ReadCase{"clzero ax", "67 0F 01 FC"}, ReadCase{"mwaitx eax,ecx,ebx", "0F 01 FB"},
        // XLAT with its table written out
        ReadCase{"xlat byte ptr [ebx]", "D7"}, ReadCase{"xlat BYTE PTR gs:[ebx]", "65 D7"},
        ReadCase{"xlat byte ptr [bx]", "67 D7"}, ReadCase{"xlatb", "D7"},
        // prefix words with the prefixes the operands show left to the operands
        ReadCase{"xacquire lock xor DWORD PTR cs:[ebx],ebx", "2E F2 F0 31 1B"},
        ReadCase{"xrelease lock or WORD PTR [ecx+0x3d],sp", "66 F3 F0 09 61 3D"},
        ReadCase{"xrelease xchg byte ptr fs:[7C5h],dl", "64 F3 86 15 C5 07 00 00"},
        ReadCase{"bnd jmp WORD PTR [eax]", "66 F2 FF 20"},
        // 16-bit branches by the size suffix or DATA16
        ReadCase{"jmpw 0x1234", "66 E9 30 12"}, ReadCase{"data16 jmp 0x1234", "66 E9 30 12"},
        ReadCase{"callw 0x1234", "66 E8 30 12"}, ReadCase{"data16 jb 0x1234", "66 0F 82 2F 12"},
        ReadCase{"data16 jb 0x10", "66 72 0D"}, ReadCase{"jmpw far 1234h:5678h", "66 EA 78 56 34 12"},
        // NOTRACK; DS: on a number alone is the absolute address disassemblers print, no prefix
        ReadCase{"notrack jmp eax", "3E FF E0"}, ReadCase{"notrack jmp DWORD PTR ds:0x1000", "3E FF 25 00 10 00 00"},
        ReadCase{"mov eax,ds:0x658e500c", "A1 0C 50 8E 65"},
        ReadCase{"call DWORD PTR ds:0x658f14b0", "FF 15 B0 14 8F 65"},
        // the words for a length or W that the form ignores
        ReadCase{"{vexl1} vcvtsi2sd xmm6,xmm3,ecx", "C5 E7 2A F1"},
        ReadCase{"{vexl2} vmulss xmm0,xmm0,xmm1", "62 F1 7E 48 59 C1"},
        ReadCase{"{vexw1} vpmovsxbd zmm0,xmm1", "62 F2 FD 48 21 C1"},
        // the newer families as Intel's manual and objdump write them
        ReadCase{"aadd dword ptr [edx-0x44],esi", "0F 38 FC 72 BC"},
        ReadCase{"{vex} vpmadd52luq ymm3,ymm4,YMMWORD PTR [edx-0x7b3e793a]", "C4 E2 DD B4 9A C6 86 C1 84"}));

TEST(ReadAsWritten, AbsoluteBranchThroughDsIsAnAddress)
{
    auto r = x86::assembleStatement(x86::makeText("jmp dword ptr ds:9DBh"), 0, x86::kMasmDialect, {});
    ASSERT_TRUE(r.ok) << r.error.message;
    EXPECT_EQ(hexOf(r.encoding.bytes + r.encoding.length - 6, 6), "FF 25 DB 09 00 00");
}

// A 16-bit register names a 16-bit address only where no address of registers is written: ENQCMD
// CX with a 32-bit address is no instruction (it was encoded as [BX+SI]).
TEST(ReadAsWritten, SixteenBitRegisterKeepsAWrittenAddress)
{
    EXPECT_FALSE(x86::assembleStatement(x86::makeText("enqcmd cx,[ebx]"), 0, x86::kMasmDialect, {}).ok);
    auto r = x86::assembleStatement(x86::makeText("enqcmd ecx,[ebx]"), 0, x86::kMasmDialect, {});
    ASSERT_TRUE(r.ok) << r.error.message;
    EXPECT_EQ(hexOf(r.encoding.bytes, r.encoding.length), "F2 0F 38 F8 0B");
}

// Lock elision and bound hints are named before the instruction they stand before.
TEST(ListedAsWritten, HintPrefixesAreNamed)
{
    const struct {
        const char* bytes;
        const char* text;
    } cases[] = {
        {"F2 F0 80 11 64", "XACQUIRE LOCK ADC BYTE PTR [ECX],64"},
        {"F3 F0 0F B1 0B", "XRELEASE LOCK CMPXCHG DWORD PTR [EBX],ECX"},
        {"F3 89 08", "XRELEASE MOV DWORD PTR [EAX],ECX"},
        {"F2 86 08", "XACQUIRE XCHG BYTE PTR [EAX],CL"},
        {"F2 E8 00 00 00 00", "BND CALL NEAR 00000006"},
        {"F2 C3", "BND RET"},
    };
    for (const auto& c : cases) {
        auto b = bytesOf(c.bytes);
        x86::Instruction insn;
        x86::decode(b.data(), static_cast<std::uint32_t>(b.size()), 0, insn);
        ASSERT_EQ(insn.status, x86::DecodeStatus::Ok) << c.bytes;
        EXPECT_EQ(insn.length, b.size()) << c.bytes;
        char text[x86::kMaxInstructionText];
        x86::formatInstruction(insn, x86::kBuiltinStyle, text, sizeof text);
        EXPECT_STREQ(text, c.text);
    }
}

} // namespace
