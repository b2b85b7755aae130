// The codec's modes: the same table read and written as 64-bit code, where REX, RIP-relative
// addresses, 64-bit operands and immediates, registers 8 to 31 and other instructions come in.
#include <gtest/gtest.h>

#include <cstring>

#include "test_bytes.h"
#include "x86/assembler.h"
#include "x86/decoder.h"
#include "x86/formatter.h"

namespace {

// One 64-bit case: the instruction's bytes as hex text and the listing expected in each style, the
// builtin one in upper case with bare hex, the Bea one in lower case with an h suffix and
// zero-padded fields, as the rows below show.
struct ModeCase {
    const char* bytes;
    const char* builtin;
    const char* bea;
};

// Decodes the hex at address 0x1000 in the given mode and formats it; RIP-relative comments and
// branch targets are computed from that address, so "48 8D 3D F9 FF FF FF", seven bytes, ends at
// 0x1007 and minus 7 reaches the listed 00001000.
std::string format(const char* hex, const x86::FormatStyle& style, x86::Mode mode)
{
    auto b = bytesOf(hex);
    x86::Instruction insn;
    x86::decode(b.data(), static_cast<std::uint32_t>(b.size()), 0x1000, insn, mode);
    // Every case holds exactly one instruction, so a decode whose length differs from the bytes
    // given fails here, before any text is compared.
    EXPECT_EQ(insn.length, b.size()) << hex;
    char text[x86::kMaxInstructionText];
    x86::formatInstruction(insn, style, text, sizeof text);
    return text;
}

// Value-parameterized fixture: each ModeCase instantiated below becomes its own run of
// ListsInBothStyles.
class Code64 : public testing::TestWithParam<ModeCase> {};

TEST_P(Code64, ListsInBothStyles)
{
    // Both styles read the same bytes as 64-bit code; EXPECT_EQ does not stop the test, so a
    // mismatch in one style still lets the other be checked.
    EXPECT_EQ(format(GetParam().bytes, x86::kBuiltinStyle, x86::Mode::Bits64), GetParam().builtin);
    EXPECT_EQ(format(GetParam().bytes, x86::kBeaStyle, x86::Mode::Bits64), GetParam().bea);
}

// More worked targets: FF 25 with displacement 0x1000 is six bytes, so 0x1006 + 0x1000 = 0x2006;
// E3 FE ends at 0x1002 and -2 returns to 0x1000; a 67 prefix turns RIP into EIP. R12's low
// register bits name a SIB byte and R13's, with mod 00, a bare displacement, hence 24 and 45 00.
// In 62 A2 7D 49 against 41 only EVEX.V' differs, which picks ZMM13 or ZMM29 as the gather index.
INSTANTIATE_TEST_SUITE_P(
    Cases, Code64,
    testing::Values(
        ModeCase{"48 89 E5", "MOV RBP,RSP", "mov rbp, rsp"},
        ModeCase{"55", "PUSH RBP", "push rbp"},
        ModeCase{"41 57", "PUSH R15", "push r15"},
        ModeCase{"66 41 89 C0", "MOV R8W,AX", "mov r8w, ax"},
        ModeCase{"44 89 C0", "MOV EAX,R8D", "mov eax, r8d"},
        // A REX makes AH to BH the low bytes of RSP to RDI.
        ModeCase{"40 88 F7", "MOV DIL,SIL", "mov dil, sil"},
        ModeCase{"88 F7", "MOV BH,DH", "mov bh, dh"},
        ModeCase{"44 88 C0", "MOV AL,R8B", "mov al, r8b"},
        ModeCase{"40 0F 94 C6", "SETE SIL", "sete sil"},
        // RIP-relative: the displacement, and the address it reaches after the text.
        ModeCase{"48 8B 05 10 00 00 00", "MOV RAX,QWORD PTR [RIP+10] ; 00001017",
                 "mov rax, qword ptr [rip+00000010h] ; 00001017h"},
        ModeCase{"48 8D 3D F9 FF FF FF", "LEA RDI,[RIP-7] ; 00001000", "lea rdi, [rip-00000007h] ; 00001000h"},
        ModeCase{"67 8B 05 10 00 00 00", "MOV EAX,DWORD PTR [EIP+10] ; 00001017",
                 "mov eax, dword ptr [eip+00000010h] ; 00001017h"},
        ModeCase{"FF 25 00 10 00 00", "JMP QWORD PTR [RIP+1000] ; 00002006",
                 "jmp qword ptr [rip+00001000h] ; 00002006h"},
        // 64-bit immediates and offsets; an immediate of four bytes sign-extends to 64 bits.
        ModeCase{"48 B8 88 77 66 55 44 33 22 11", "MOV RAX,1122334455667788", "mov rax, 1122334455667788h"},
        ModeCase{"48 A1 88 77 66 55 44 33 22 11", "MOV RAX,QWORD PTR [1122334455667788]",
                 "mov rax, qword ptr [1122334455667788h]"},
        ModeCase{"67 A1 44 33 22 11", "MOV EAX,DWORD PTR [11223344]", "mov eax, dword ptr [11223344h]"},
        ModeCase{"48 83 C0 FF", "ADD RAX,FFFFFFFFFFFFFFFF", "add rax, 0FFFFFFFFFFFFFFFFh"},
        ModeCase{"48 C7 C0 00 00 00 80", "MOV RAX,FFFFFFFF80000000", "mov rax, 0FFFFFFFF80000000h"},
        ModeCase{"B8 01 00 00 00", "MOV EAX,1", "mov eax, 00000001h"},
        // Base and index from REX.B and REX.X; R12 and R13 as bases need SIB and a displacement.
        ModeCase{"4A 8B 04 20", "MOV RAX,QWORD PTR [RAX+R12]", "mov rax, qword ptr [rax+r12]"},
        ModeCase{"42 8B 04 A5 00 00 00 00", "MOV EAX,DWORD PTR [R12*4+0]", "mov eax, dword ptr [r12*4+00000000h]"},
        ModeCase{"41 8B 45 00", "MOV EAX,DWORD PTR [R13+0]", "mov eax, dword ptr [r13+00h]"},
        ModeCase{"67 8B 04 24", "MOV EAX,DWORD PTR [ESP]", "mov eax, dword ptr [esp]"},
        // 64-bit defaults and 64-bit code's own instructions.
        ModeCase{"41 FF D3", "CALL R11", "call r11"},
        ModeCase{"41 90", "XCHG R8D,EAX", "xchg r8d, eax"}, // 90 is NOP only without REX.B
        ModeCase{"F3 90", "PAUSE", "pause"},
        ModeCase{"8F C0", "POP RAX", "pop rax"},
        ModeCase{"48 63 C1", "MOVSXD RAX,ECX", "movsxd rax, ecx"},
        ModeCase{"48 98", "CDQE", "cdqe"},
        ModeCase{"F3 48 AB", "REP STOSQ", "rep stosq"},
        ModeCase{"48 0F C7 0E", "CMPXCHG16B XMMWORD PTR [RSI]", "cmpxchg16b xmmword ptr [rsi]"},
        ModeCase{"44 0F 20 C0", "MOV RAX,CR8", "mov rax, cr8"},
        ModeCase{"0F 01 F8", "SWAPGS", "swapgs"},
        ModeCase{"E3 FE", "JRCXZ 00001000", "jrcxz 00001000h"},
        ModeCase{"66 48 0F 6E C0", "MOVQ XMM0,RAX", "movq xmm0, rax"},
        ModeCase{"F2 48 0F 2A C0", "CVTSI2SD XMM0,RAX", "cvtsi2sd xmm0, rax"},
        ModeCase{"C4 E2 F8 F2 C1", "ANDN RAX,RAX,RCX", "andn rax, rax, rcx"},
        ModeCase{"C4 E3 F9 16 C0 01", "VPEXTRQ RAX,XMM0,1", "vpextrq rax, xmm0, 01h"},
        // VEX's sixteen and EVEX's thirty-two vector registers.
        ModeCase{"C4 41 7D 6F C1", "VMOVDQA YMM8,YMM9", "vmovdqa ymm8, ymm9"},
        ModeCase{"C4 E3 79 4A C1 F0", "VBLENDVPS XMM0,XMM0,XMM1,XMM15", "vblendvps xmm0, xmm0, xmm1, xmm15"},
        ModeCase{"62 E1 7C 48 58 C1", "VADDPS ZMM16,ZMM0,ZMM1", "vaddps zmm16, zmm0, zmm1"},
        ModeCase{"62 61 FD 48 6F 4C 24 01", "VMOVDQA64 ZMM25,ZMMWORD PTR [RSP+40]",
                 "vmovdqa64 zmm25, zmmword ptr [rsp+40h]"},
        ModeCase{"62 A2 7D 49 90 04 A8", "VPGATHERDD ZMM16{K1},DWORD PTR [RAX+ZMM13*4]",
                 "vpgatherdd zmm16{k1}, dword ptr [rax+zmm13*4]"},
        ModeCase{"62 A2 7D 41 90 04 A8", "VPGATHERDD ZMM16{K1},DWORD PTR [RAX+ZMM29*4]",
                 "vpgatherdd zmm16{k1}, dword ptr [rax+zmm29*4]"}));

// The same bytes are other instructions, or none, in the two modes.
TEST(Modes, SameBytesReadByTheMode)
{
    // Each row holds bytes and the builtin-style text expected when they are decoded as 32-bit and
    // as 64-bit code; "DB xx" is how a first byte that starts no instruction in that mode is
    // listed.
    const struct {
        const char* bytes;
        const char* in32;
        const char* in64;
    } cases[] = {
        {"40 90", "INC EAX", "NOP"},    // INC, or a REX before the next instruction
        {"06", "PUSH ES", "DB 06"},     // not in 64-bit code
        {"D4 0A", "AAM", "DB D4"},
        {"63 C1", "ARPL CX,AX", "MOVSXD EAX,ECX"},
        {"55", "PUSH EBP", "PUSH RBP"}, // 64 bits by default
        {"62 61 7C 48 58 C1", "BOUND ESP,QWORD PTR [ECX+7C]", "VADDPS ZMM24,ZMM0,ZMM1"}, // BOUND, or EVEX
    };
    for (const auto& c : cases) {
        auto b = bytesOf(c.bytes);
        // Structured bindings over a braced list of pairs give each mode with its expected text,
        // so one body checks both readings.
        for (auto [mode, want] : {std::pair{x86::Mode::Bits32, c.in32}, std::pair{x86::Mode::Bits64, c.in64}}) {
            x86::Instruction insn;
            // Decoded at address 0 with no length check, since a row's bytes need not form exactly
            // one instruction in both modes, as "D4 0A" listed as DB D4 in 64-bit code shows.
            x86::decode(b.data(), static_cast<std::uint32_t>(b.size()), 0, insn, mode);
            char text[x86::kMaxInstructionText];
            x86::formatInstruction(insn, x86::kBuiltinStyle, text, sizeof text);
            EXPECT_EQ(std::string(text), want) << c.bytes << " in " << static_cast<int>(mode) << "-bit code";
        }
    }
}

// A relative target is the next instruction's address plus the displacement, in 64 bits.
TEST(Modes, TargetsAreSixtyFourBits)
{
    // A CALL with zero displacement targets the address just after itself, so the target is the
    // start plus the five bytes.
    auto b = bytesOf("E8 00 00 00 00");
    x86::Instruction insn;
    // Starting at 0x7FFF00001000, above 4 GiB, the target 0x7FFF00001005 is kept whole in the
    // operand's imm and printed with all its digits.
    x86::decode(b.data(), 5, 0x7FFF00001000, insn, x86::Mode::Bits64);
    EXPECT_EQ(insn.operands[0].imm, 0x7FFF00001005u);
    char text[x86::kMaxInstructionText];
    x86::formatInstruction(insn, x86::kBuiltinStyle, text, sizeof text);
    EXPECT_STREQ(text, "CALL NEAR 7FFF00001005");
    // 0xFFFFFFFE + 5 = 0x100000003, which 32-bit code keeps to its low 32 bits, 3.
    x86::decode(b.data(), 5, 0xFFFFFFFE, insn, x86::Mode::Bits32); // 32-bit code wraps at 4 GiB
    EXPECT_EQ(insn.operands[0].imm, 3u);
}

} // namespace

namespace {

// Assembles one statement at address 0x1000 in the given mode and returns either its bytes as
// spaced hex or "error: " and the message, so each table row compares a single string; the dialect
// defaults to MASM's.
std::string assembled(const char* statement, x86::Mode mode, const x86::Dialect& dialect = x86::kMasmDialect)
{
    const x86::AssembleResult r =
        x86::assembleStatement({statement, static_cast<std::uint32_t>(std::strlen(statement))}, 0x1000, dialect, {}, mode);
    return r.ok ? hexOf(r.encoding.bytes, r.encoding.length) : std::string("error: ") + r.error.message;
}

// 64-bit statements give what GNU as --64 gives (objdump's reading in the comments).
TEST(Modes, StatementsOf64BitCode)
{
    // Some rows' reasons in full: in 64-bit code ModRM 05 means RIP-relative, so an absolute
    // address needs SIB 25 with no base or index; 0ffffffffh cannot use C7's imm32, which
    // sign-extends to FFFFFFFFFFFFFFFF, while -1 can; and at 0x1000 "jmp $" is EB FE, landing 2
    // bytes back on itself.
    const struct {
        const char* statement;
        const char* bytes;
    } cases[] = {
        {"mov rax, rbx", "48 8B C3"},
        {"push rbp", "55"},
        {"pop r12", "41 5C"},
        {"mov dil, sil", "40 8A FE"},
        {"mov al, r8b", "41 8A C0"},
        {"mov al, r8l", "41 8A C0"},                          // MASM's name of R8B
        {"mov rax, qword ptr [rip+10h]", "48 8B 05 10 00 00 00"}, // the displacement as written
        {"mov eax, [eip]", "67 8B 05 00 00 00 00"},
        {"mov rax, 1122334455667788h", "48 B8 88 77 66 55 44 33 22 11"}, // movabs
        {"mov rax, 0ffffffffh", "48 B8 FF FF FF FF 00 00 00 00"},     // no sign-extended imm32 holds it
        {"mov rax, -1", "48 C7 C0 FF FF FF FF"},
        {"mov eax, 1", "B8 01 00 00 00"},
        {"add rax, -1", "48 83 C0 FF"},
        {"movsxd rax, ecx", "48 63 C1"},
        {"lea r8, [rip]", "4C 8D 05 00 00 00 00"},
        {"mov eax, [r12+8]", "41 8B 44 24 08"}, // R12 needs SIB, R13 a displacement
        {"mov eax, [r13]", "41 8B 45 00"},
        {"mov rax, [rax+r12]", "4A 8B 04 20"},
        {"mov eax, [esp]", "67 8B 04 24"},
        {"mov eax, dword ptr [1000h]", "8B 04 25 00 10 00 00"},          // a number alone: SIB
        {"mov rax, [1122334455667788h]", "48 A1 88 77 66 55 44 33 22 11"}, // only A1 holds it
        {"call r11", "41 FF D3"},
        {"push 1", "6A 01"},
        {"cdqe", "48 98"},
        {"rep stosq", "F3 48 AB"},
        {"cmpxchg16b [rsi]", "48 0F C7 0E"},
        {"movq xmm0, rax", "66 48 0F 6E C0"},
        {"movq xmm1, qword ptr [r12+10h]", "F3 41 0F 7E 4C 24 10"},
        {"cvtsi2sd xmm0, rax", "F2 48 0F 2A C0"},
        {"mov rax, cr8", "44 0F 20 C0"},
        {"mov cr3, rax", "0F 22 D8"},
        {"inc eax", "FF C0"},
        {"fld1", "D9 E8"},
        {"endbr64", "F3 0F 1E FA"},
        {"vmovdqa ymm8, ymm9", "C4 41 7D 6F C1"},
        {"vaddps zmm16, zmm0, zmm1", "62 E1 7C 48 58 C1"},
        {"vpxorq xmm16, xmm16, xmm16", "62 A1 FD 00 EF C0"},
        {"andn rax, rax, rcx", "C4 E2 F8 F2 C1"},
        {"vpextrq rax, xmm0, 1", "C4 E3 F9 16 C0 01"},
        {"vmovdqa64 zmm25, [rsp+40h]", "62 61 FD 48 6F 4C 24 01"},
        {"vpgatherdd zmm16{k1}, [rax+zmm29*4]", "62 A2 7D 41 90 04 A8"},
        {"jmp $", "EB FE"},
    };
    // Each row's statement is streamed as the failure message, so a mismatch names the line that
    // assembled wrongly.
    for (const auto& c : cases)
        EXPECT_EQ(assembled(c.statement, x86::Mode::Bits64), c.bytes) << c.statement;
}

// 16-bit statements give what GNU as gives after .code16: 66 and 67 ask for 32 bits.
TEST(Modes, StatementsOf16BitCode)
{
    // In 16-bit code 66 selects 32-bit operands and 67 32-bit addresses, so a dword at [esp+18h]
    // gets both, 67 first; "call $+3" at 0x1000 ends at 0x1003, so its 16-bit displacement is 0.
    const struct {
        const char* statement;
        const char* bytes;
    } cases[] = {
        {"mov ax, 1234h", "B8 34 12"},
        {"mov eax, 12345678h", "66 B8 78 56 34 12"},
        {"mov ax, word ptr [bp+8]", "8B 46 08"},
        {"mov ax, word ptr [ebp+8]", "67 8B 45 08"},
        {"mov edx, dword ptr [esp+18h]", "67 66 8B 54 24 18"},
        {"push bp", "55"},
        {"push ebp", "66 55"},
        {"mov ax, word ptr [1234h]", "A1 34 12"},
        {"movzx ax, byte ptr [bx]", "0F B6 07"},
        {"cbw", "98"},
        {"cwde", "66 98"},
        {"lodsw", "AD"},
        {"lodsd", "66 AD"},
        {"jmp word ptr [1234h]", "FF 26 34 12"},
        {"int 21h", "CD 21"},
        {"mov ds, ax", "8E D8"},
        {"add ax, 1", "83 C0 01"},
        {"add eax, 1", "66 83 C0 01"},
        {"push 1234h", "68 34 12"},
        {"lea si, [bx+di+2]", "8D 71 02"},
        {"inc ax", "40"},
        {"jmp $", "EB FE"},
        {"call $+3", "E8 00 00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(assembled(c.statement, x86::Mode::Bits16), c.bytes) << c.statement;
}

// 16-bit code decodes with its own defaults: the same bytes as 32-bit code's other sizes.
TEST(Modes, CodeOf16Bits)
{
    // Bytes decoded at address 0 as 16-bit code and listed in the Bea style; E8 00 00 ends at 3
    // and so targets 3.
    const struct {
        const char* bytes;
        const char* text;
    } cases[] = {
        {"B8 34 12", "mov ax, 1234h"},
        {"66 B8 78 56 34 12", "mov eax, 12345678h"},
        {"8B 46 08", "mov ax, word ptr [bp+08h]"},
        {"67 8B 45 08", "mov ax, word ptr [ebp+08h]"},
        {"66 55", "push ebp"},
        {"A1 34 12", "mov ax, word ptr [1234h]"},
        {"98", "cbw"},
        {"66 AD", "lodsd"},
        {"E8 00 00", "call 00000003h"},
    };
    for (const auto& c : cases) {
        auto b = bytesOf(c.bytes);
        x86::Instruction insn;
        x86::decode(b.data(), static_cast<std::uint32_t>(b.size()), 0, insn, x86::Mode::Bits16);
        // The length shows that 16-bit default sizes were used: B8 with a 32-bit immediate would
        // need five bytes, not three.
        EXPECT_EQ(insn.length, b.size()) << c.bytes;
        char text[x86::kMaxInstructionText];
        x86::formatInstruction(insn, x86::kBeaStyle, text, sizeof text);
        EXPECT_STREQ(text, c.text) << c.bytes;
    }
}

// What 64-bit code has not, or has other than 32-bit code, is told; 32-bit code stays as it was.
TEST(Modes, StatementsTheModeRefuses)
{
    // 64-bit code has no 32-bit PUSH, so the operand matches no form and the general operand error
    // comes back.
    EXPECT_EQ(assembled("push eax", x86::Mode::Bits64), "error: expected operands that suit this instruction");
    // AH can only be encoded without REX and SIL only with it, so no encoding holds both.
    EXPECT_EQ(assembled("mov ah, sil", x86::Mode::Bits64), "error: expected operands that suit this instruction");
    // Registers 16 and above exist only in EVEX, so this AVX mnemonic is encoded as EVEX; its 28
    // byte carries vector length 256 where the 512-bit case above had 48.
    EXPECT_EQ(assembled("vaddps ymm16, ymm0, ymm1", x86::Mode::Bits64), "62 E1 7C 28 58 C1");
    EXPECT_EQ(assembled("vpaddd ymm16, ymm0, ymm1", x86::Mode::Bits64), "62 E1 7D 28 FE C1"); // EVEX only
    EXPECT_EQ(assembled("aaa", x86::Mode::Bits64), "error: expected operands that suit this instruction");
    // A base plus a displacement beyond 32 bits has no encoding; only the A1 form carries a 64-bit
    // address, and that form has no base.
    EXPECT_EQ(assembled("mov rax, [rbx+100000000h]", x86::Mode::Bits64),
              "error: expected operands that suit this instruction");
    // In 32-bit code 40 is still INC EAX, the one-byte form that 64-bit code gives up to REX, and
    // AAA remains.
    EXPECT_EQ(assembled("inc eax", x86::Mode::Bits32), "40");
    EXPECT_EQ(assembled("aaa", x86::Mode::Bits32), "37");
    // Registers that 32-bit code lacks get their own message, unlike operands that merely fit no
    // form.
    EXPECT_EQ(assembled("mov rax, rbx", x86::Mode::Bits32),
              "error: expected a 32-bit register: 64-bit registers do not exist in 32-bit code");
    // CDQE needs REX.W, so it has no 32-bit encoding.
    EXPECT_EQ(assembled("cdqe", x86::Mode::Bits32), "error: expected operands that suit this instruction");
}

} // namespace
