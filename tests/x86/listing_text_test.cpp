// Listing texts of unusual encodings and of the later extensions read back to their bytes.
#include <gtest/gtest.h>

#include "test_bytes.h"
#include "x86/assembler.h"
#include "x86/decoder.h"
#include "x86/formatter.h"
#include "x86/listing.h"

namespace {

// What the text of an unusual encoding says so that it reads back to its very bytes, one row per
// kind of encoding, in both listing styles; each text assembles back to exactly its bytes.
struct ListingCase {
    const char* bytes;
    const char* builtin;
    const char* bea;
};

class ListingText : public testing::TestWithParam<ListingCase> {};

TEST_P(ListingText, ReadsBackToTheSameBytes)
{
    const ListingCase& c = GetParam();
    auto b = bytesOf(c.bytes);
    x86::Instruction insn;
    x86::decode(b.data(), static_cast<std::uint32_t>(b.size()), 0x6800, insn);
    for (const auto& [style, expected] : {std::pair{x86::kBuiltinListing, c.builtin}, std::pair{x86::kBeaListing, c.bea}}) {
        char text[x86::kMaxListingLineText];
        x86::formatListingLine(insn, style, text, sizeof text, nullptr);
        EXPECT_STREQ(text, expected);
        auto r = x86::assembleStatement(x86::makeText(text), 0x6800, style.dialect, {});
        ASSERT_TRUE(r.ok) << text << ": " << r.error.message;
        EXPECT_EQ(hexOf(r.encoding.bytes, r.encoding.length), c.bytes) << text;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ListingText,
    testing::Values(
        // MASM's direction of a register-to-register form, and the other one
        ListingCase{"8B DC", "MOV EBX,ESP", "mov ebx, esp"},
        ListingCase{"89 E3", "{STORE} MOV EBX,ESP", "{store} mov ebx, esp"},
        ListingCase{"31 C0", "{STORE} XOR EAX,EAX", "{store} xor eax, eax"},
        ListingCase{"87 C1", "{STORE} XCHG ECX,EAX", "{store} xchg ecx, eax"},
        // a zero displacement byte, and a displacement held in 32 bits that a byte could hold
        ListingCase{"8D 76 00", "{DISP8} LEA ESI,[ESI+0]", "{disp8} lea esi, [esi+00h]"},
        ListingCase{"8D A4 24 00 00 00 00", "{DISP32} LEA ESP,[ESP+0]", "{disp32} lea esp, [esp+00000000h]"},
        ListingCase{"8B 80 04 00 00 00", "{DISP32} MOV EAX,DWORD PTR [EAX+4]",
                    "{disp32} mov eax, dword ptr [eax+00000004h]"},
        ListingCase{"8B 45 F8", "MOV EAX,DWORD PTR [EBP-8]", "mov eax, dword ptr [ebp-08h]"},
        ListingCase{"67 8B 87 04 00", "{DISP16} MOV EAX,DWORD PTR [BX+4]", "{disp16} mov eax, dword ptr [bx+0004h]"},
        ListingCase{"62 F1 74 48 58 80 40 00 00 00", "{DISP32} VADDPS ZMM0,ZMM1,ZMMWORD PTR [EAX+40]",
                    "{disp32} vaddps zmm0, zmm1, zmmword ptr [eax+00000040h]"},
        // a SIB byte without an index: GCC's padding, and a number alone
        ListingCase{"8D 74 26 00", "{DISP8} LEA ESI,[ESI+EIZ*1+0]", "{disp8} lea esi, [esi+eiz*1+00h]"},
        ListingCase{"8D B4 26 00 00 00 00", "{DISP32} LEA ESI,[ESI+EIZ*1+0]", "{disp32} lea esi, [esi+eiz*1+00000000h]"},
        ListingCase{"8B 04 25 00 01 00 00", "MOV EAX,DWORD PTR [EIZ*1+100]", "mov eax, dword ptr [eiz*1+00000100h]"},
        // an index without a base, scaled or not
        ListingCase{"8D 0C 4D FF FF FF FF", "LEA ECX,[ECX*2-1]", "lea ecx, [ecx*2-00000001h]"},
        ListingCase{"8B 04 0D 04 00 00 00", "MOV EAX,DWORD PTR [ECX*1+4]",
                    "mov eax, dword ptr [ecx*1+00000004h]"},
        // an immediate in the whole field where a sign-extended byte would do
        ListingCase{"68 5D 00 00 00", "{IMM32} PUSH 5D", "{imm32} push 0000005Dh"},
        ListingCase{"66 3D 04 00", "{IMM16} CMP AX,4", "{imm16} cmp ax, 0004h"},
        // the three-byte VEX prefix, EVEX where VEX would do, FMA4 with its r/m operand last
        ListingCase{"C4 E1 70 58 C2", "{VEX3} VADDPS XMM0,XMM1,XMM2", "{vex3} vaddps xmm0, xmm1, xmm2"},
        ListingCase{"62 F1 74 08 58 C2", "{EVEX} VADDPS XMM0,XMM1,XMM2", "{evex} vaddps xmm0, xmm1, xmm2"},
        ListingCase{"C4 E3 F1 68 C3 40", "{VEXW1} VFMADDPS XMM0,XMM1,XMM4,XMM3",
                    "{vexw1} vfmaddps xmm0, xmm1, xmm4, xmm3"},
        // a near branch a short one could take, and one it could not
        ListingCase{"E9 10 00 00 00", "JMP NEAR 00006815", "jmp near 00006815h"},
        ListingCase{"0F 84 90 FF FF FF", "JE NEAR 00006796", "je near 00006796h"},
        ListingCase{"E9 79 FF FF FF", "JMP 0000677E", "jmp 0000677Eh"},
        ListingCase{"EB 9A", "JMP 0000679C", "jmp 0000679Ch"},
        // a relative call: "CALL" and eight digits alone would be a call through EAX
        ListingCase{"E8 10 00 00 00", "CALL NEAR 00006815", "call 00006815h"},
        // the operand-size NOP, the sign-extended 16-bit immediate, the one-byte breakpoint
        ListingCase{"66 90", "XCHG AX,AX", "xchg ax, ax"},
        ListingCase{"66 83 F8 04", "CMP AX,4", "cmp ax, 0004h"},
        ListingCase{"CC", "INT3", "int3"},
        // prefixes the text does not say, spelled as words in their order
        ListingCase{"F3 C3", "REP RET", "rep ret"},
        ListingCase{"F2 E8 10 00 00 00", "BND CALL NEAR 00006816", "bnd call 00006816h"},
        ListingCase{"64 40", "FS INC EAX", "fs inc eax"},
        ListingCase{"66 8C 15 D8 CC 46 00", "DATA16 MOV WORD PTR [46CCD8],SS", "data16 mov word ptr [0046CCD8h], ss"},
        ListingCase{"66 66 2E 0F 1F 84 00 00 00 00 00", "{DISP32} DATA16 DATA16 CS NOP WORD PTR CS:[EAX+EAX+0],AX",
                    "{disp32} data16 data16 cs nop word ptr cs:[eax+eax+00000000h], ax"},
        ListingCase{"F0 F3 01 03", "LOCK XRELEASE ADD DWORD PTR [EBX],EAX", "lock xrelease add dword ptr [ebx], eax"},
        // XRELEASE and the 16-bit address of a number alone
        ListingCase{"F3 64 67 86 16 C5 07", "XRELEASE FS ADDR16 XCHG BYTE PTR FS:[7C5],DL",
                    "xrelease fs addr16 xchg byte ptr fs:[07C5h], dl"},
        // a branch whose target the 66 prefix cuts to 16 bits, with BND
        ListingCase{"F2 66 0F 8D 00 00", "BND DATA16 JGE NEAR 00006806", "bnd data16 jge near 00006806h"}));

// Instructions of the later extensions, each decoded, written in the builtin style and assembled
// back to its bytes; the last rows are near misses that must stay data bytes.
struct ExtensionCase {
    const char* bytes;
    const char* text;
};

class ExtensionRoundTrip : public testing::TestWithParam<ExtensionCase> {};

TEST_P(ExtensionRoundTrip, DecodesWritesAndAssemblesBack)
{
    auto b = bytesOf(GetParam().bytes);
    x86::Instruction insn;
    x86::decode(b.data(), static_cast<std::uint32_t>(b.size()), 0x401000, insn);
    EXPECT_EQ(static_cast<std::size_t>(insn.length), b.size()) << GetParam().bytes;
    char text[x86::kMaxInstructionText];
    x86::formatInstruction(insn, x86::kBuiltinStyle, text, sizeof text);
    EXPECT_STREQ(text, GetParam().text);
    auto r = x86::assembleStatement(x86::makeText(GetParam().text), 0x401000, x86::kBuiltinDialect, {});
    ASSERT_TRUE(r.ok) << GetParam().text << ": " << r.error.message;
    EXPECT_EQ(hexOf(r.encoding.bytes, r.encoding.length), GetParam().bytes) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExtensionRoundTrip,
    testing::Values(
        // SHA, with SHA256RNDS2's implied XMM0 written out
        ExtensionCase{"0F 38 C8 C1", "SHA1NEXTE XMM0,XMM1"},
        ExtensionCase{"0F 38 C9 04 24", "SHA1MSG1 XMM0,XMMWORD PTR [ESP]"},
        ExtensionCase{"0F 38 CA C1", "SHA1MSG2 XMM0,XMM1"},
        ExtensionCase{"0F 38 CB 48 10", "SHA256RNDS2 XMM1,XMMWORD PTR [EAX+10],XMM0"},
        ExtensionCase{"0F 38 CC C1", "SHA256MSG1 XMM0,XMM1"},
        ExtensionCase{"0F 38 CD C1", "SHA256MSG2 XMM0,XMM1"},
        ExtensionCase{"0F 3A CC C1 03", "SHA1RNDS4 XMM0,XMM1,3"},
        // ADX and the shadow-stack writes share 0F 38 F6 by prefix
        ExtensionCase{"66 0F 38 F6 C1", "ADCX EAX,ECX"},
        ExtensionCase{"F3 0F 38 F6 01", "ADOX EAX,DWORD PTR [ECX]"},
        ExtensionCase{"0F 38 F6 08", "WRSSD DWORD PTR [EAX],ECX"},
        ExtensionCase{"66 0F 38 F5 08", "WRUSSD DWORD PTR [EAX],ECX"},
        // CET in the hint-NOP space and beside the fences
        ExtensionCase{"F3 0F 1E FB", "ENDBR32"}, ExtensionCase{"F3 0F 1E FA", "ENDBR64"},
        ExtensionCase{"F3 0F 1E C8", "RDSSPD EAX"}, ExtensionCase{"F3 0F AE E8", "INCSSPD EAX"},
        ExtensionCase{"F3 0F 01 EA", "SAVEPREVSSP"}, ExtensionCase{"F3 0F 01 28", "RSTORSSP QWORD PTR [EAX]"},
        ExtensionCase{"F3 0F 01 E8", "SETSSBSY"}, ExtensionCase{"F3 0F AE 30", "CLRSSBSY QWORD PTR [EAX]"},
        // AMD SVM with the registers it names, SGX, and the other 0F 01 forms
        ExtensionCase{"0F 01 D8", "VMRUN EAX"}, ExtensionCase{"0F 01 D9", "VMMCALL"},
        ExtensionCase{"0F 01 DA", "VMLOAD EAX"}, ExtensionCase{"0F 01 DB", "VMSAVE EAX"},
        ExtensionCase{"0F 01 DC", "STGI"}, ExtensionCase{"0F 01 DD", "CLGI"},
        ExtensionCase{"0F 01 DE", "SKINIT EAX"}, ExtensionCase{"0F 01 DF", "INVLPGA EAX,ECX"},
        ExtensionCase{"0F 01 CF", "ENCLS"}, ExtensionCase{"0F 01 D7", "ENCLU"},
        ExtensionCase{"0F 01 C0", "ENCLV"}, ExtensionCase{"0F 01 C5", "PCONFIG"},
        ExtensionCase{"0F 01 FA", "MONITORX"}, ExtensionCase{"F3 0F 01 FA", "MCOMMIT"},
        ExtensionCase{"0F 01 FB", "MWAITX"}, ExtensionCase{"0F 01 FD", "RDPRU"},
        ExtensionCase{"0F 01 FF", "TLBSYNC"}, ExtensionCase{"F2 0F 01 E8", "XSUSLDTRK"},
        ExtensionCase{"F2 0F 01 E9", "XRESLDTRK"},
        // Cache and wait control
        ExtensionCase{"0F 1C 00", "CLDEMOTE BYTE PTR [EAX]"},
        ExtensionCase{"0F 38 F9 08", "MOVDIRI DWORD PTR [EAX],ECX"},
        ExtensionCase{"66 0F 38 F8 01", "MOVDIR64B EAX,[ECX]"},
        ExtensionCase{"F3 0F AE F0", "UMONITOR EAX"}, ExtensionCase{"66 0F AE F1", "TPAUSE ECX"},
        ExtensionCase{"F2 0F AE F2", "UMWAIT EDX"}, ExtensionCase{"F3 0F 3A F0 C0 01", "HRESET 1"},
        // VAES and VPCLMULQDQ at both lengths, GFNI, AVX-VNNI
        ExtensionCase{"C4 E2 75 DC C2", "VAESENC YMM0,YMM1,YMM2"},
        ExtensionCase{"C4 E2 71 DF 00", "VAESDECLAST XMM0,XMM1,XMMWORD PTR [EAX]"},
        ExtensionCase{"C4 E3 75 44 C2 11", "VPCLMULHQHQDQ YMM0,YMM1,YMM2"},
        ExtensionCase{"66 0F 38 CF C1", "GF2P8MULB XMM0,XMM1"},
        ExtensionCase{"66 0F 3A CE C1 05", "GF2P8AFFINEQB XMM0,XMM1,5"},
        ExtensionCase{"66 0F 3A CF 01 05", "GF2P8AFFINEINVQB XMM0,XMMWORD PTR [ECX],5"},
        ExtensionCase{"C4 E2 71 CF C2", "VGF2P8MULB XMM0,XMM1,XMM2"},
        ExtensionCase{"C4 E3 F5 CE C2 05", "VGF2P8AFFINEQB YMM0,YMM1,YMM2,5"},
        ExtensionCase{"C4 E3 F1 CF 02 05", "VGF2P8AFFINEINVQB XMM0,XMM1,XMMWORD PTR [EDX],5"},
        ExtensionCase{"C4 E2 71 50 C2", "VPDPBUSD XMM0,XMM1,XMM2"},
        ExtensionCase{"C4 E2 75 53 02", "VPDPWSSDS YMM0,YMM1,YMMWORD PTR [EDX]"},
        // AVX-512's other families, FP16, VPERMIL2PS's five operands, Key Locker, VMRUN's 16-bit
        // address
        ExtensionCase{"62 F2 7D 49 92 04 88", "VGATHERDPS ZMM0{K1},DWORD PTR [EAX+ZMM1*4]"},
        ExtensionCase{"62 F2 7D 49 A0 0C 88", "VPSCATTERDD DWORD PTR [EAX+ZMM1*4]{K1},ZMM1"},
        ExtensionCase{"62 F1 7C 58 5A 00", "VCVTPS2PD ZMM0,DWORD PTR [EAX]{1TO8}"},
        ExtensionCase{"62 F2 7E 48 31 48 01", "VPMOVDB XMMWORD PTR [EAX+10],ZMM1"},
        ExtensionCase{"62 F2 7D 48 7A C0", "VPBROADCASTB ZMM0,EAX"},
        ExtensionCase{"62 F6 7E 48 56 D3", "VFMADDCPH ZMM2,ZMM0,ZMM3"},
        ExtensionCase{"C4 E3 71 48 C2 31", "VPERMIL2PS XMM0,XMM1,XMM2,XMM3,1"},
        ExtensionCase{"F3 0F 38 FA C1", "ENCODEKEY128 EAX,ECX"},
        ExtensionCase{"67 0F 01 D8", "VMRUN AX"},
        // SHA takes no 66
        ExtensionCase{"66 0F 38 C8 C1", "DB 66,0F,38,C8,C1"},
        // VGF2P8AFFINEQB exists only with W1
        ExtensionCase{"C4 E3 71 CE C2 05", "DB C4,E3,71,CE,C2,05"}));

} // namespace
