/*
 * Holds the instruction table as one character array built from a raw string literal, so the text
 * that is parsed is exactly the bytes written below. The constant declared just above the literal
 * records the header line on which that text begins. A reader of the text can therefore turn a
 * row's position, its count of preceding newlines, into a line of this header when it reports a
 * bad row. Both are inline constexpr: every file that includes the header shares one definition,
 * and the text can be read in constant expressions. Nothing here parses the rows; it only supplies
 * them and their starting line.
 */
#pragma once
// The instruction table: every instruction form once, read by the decoder and the encoder (the
// lookup structures are derived from this text at compile time, table.cpp).
//
// One row per form:  MNEMONIC | OPCODE | OPERANDS | CPU [lock] [rep|repe] [dupdest] [call]
//
// OPCODE, in the notation of the opcode column of the Intel manuals:
//   o16 / o32      only with / without the 66 operand-size prefix
//   a16 / a32      only with / without the 67 address-size prefix
//   NP, 66, F3, F2 mandatory prefix (NP: none of the three may be present)
//   VEX.L.pp.map.W L is 128/L0, 256/L1, LIG (ignored), LZ (must be 0) or Lx (either; the
//                  Vx/Wx/Hx/Ux/Lx operands are xmm or ymm by L); pp is omitted for none
//   XOP.L.map.W    the same fields in AMD's 8F prefix, with its maps 08, 09 and 0A
//   EVEX.L.pp.map.W  the same in the 62 prefix; L also 512/L2, map also MAP5 and MAP6 (FP16).
//                  What an EVEX form allows beside its operands follows the CPU (see the
//                  AVX-512 rows)
//   hex bytes      0F, 0F 38, 0F 3A select the map; the next byte is the opcode; a further byte
//                  is a fixed ModRM byte (D9 E8)
//   +r, +cc        the opcode's low bits hold a register / a condition (cc in the mnemonic)
//   /r             ModRM, reg is an operand;  /0../7 ModRM with reg fixed;  /x ModRM, reg ignored
//   0F 0F /r xx    3DNow!: the byte xx after ModRM and the address names the operation
//
// OPERANDS use the operand abbreviations of the Intel opcode maps (E, G, M, I, J, O, V, W, H, ...);
// operand_kinds.h lists each one. Immediate fields follow from the operands. A form has at most
// five operands (VPERMIL2PS: four registers and a selector).
//
// CPU names the extension; lock: LOCK may stand before a memory destination; rep / repe: the
// string instructions REP or REPE/REPNE apply to; dupdest: a statement may write the first operand
// once for the first two (IMUL reg,imm for IMUL reg,reg,imm); call: the relative CALL, which the
// built-in listing writes with NEAR.
//
// A row the table cannot read stops the build with its line number (table.cpp).
//
// Order matters twice: the decoder names a byte string by the first form that matches it, and
// the encoder keeps the first of equally short encodings. The rows are ordered so that the
// encoder picks what MASM and Microsoft's compiler pick: a register-to-register form of a two-way
// instruction takes the "reg, r/m" opcode (MOV EBP,ESP is 8B EC), and a sign-extended byte
// immediate beats the accumulator form of the same length (CMP AX,4 is 66 83 F8 04).

namespace x86 {

// __LINE__ expands to the line holding this declaration, so adding one gives the line that opens
// the literal below. That holds only while the literal starts on the very next line; any line
// inserted between the two shifts every reported row by one. The text's first newline comes right
// after the opening delimiter, so a row preceded by n newlines sits n lines below this value. For
// example, the first ADD row follows three newlines (the opening one, the blank line and the
// section note) and is reported at kInstructionRowsLine + 3.
inline constexpr unsigned kInstructionRowsLine = __LINE__ + 1; // the line the rows start on
// The delimiter ROWS makes the text end only at the closing )ROWS followed by a quote, so rows may
// hold parentheses and quotation marks freely. Byte strings that appear in several rows are
// deliberate. TEST 84 /r is listed as Eb,Gb and then as Gb,Eb, so decoding names it by the first
// row while a statement with the operands swapped still finds the second. SHL under /6 repeats SHL
// under /4, so either byte decodes as SHL, and the encoder, keeping the first of equally long
// encodings, writes /4. The array holds the text plus its terminating zero.
inline constexpr char kInstructionRows[] = R"ROWS(

# General-purpose, one-byte map
ADD               | 02 /r                     | Gb,Eb           | 386
ADD               | 03 /r                     | Gv,Ev           | 386
ADD               | 00 /r                     | Eb,Gb           | 386 lock
ADD               | 01 /r                     | Ev,Gv           | 386 lock
OR                | 0A /r                     | Gb,Eb           | 386
OR                | 0B /r                     | Gv,Ev           | 386
OR                | 08 /r                     | Eb,Gb           | 386 lock
OR                | 09 /r                     | Ev,Gv           | 386 lock
ADC               | 12 /r                     | Gb,Eb           | 386
ADC               | 13 /r                     | Gv,Ev           | 386
ADC               | 10 /r                     | Eb,Gb           | 386 lock
ADC               | 11 /r                     | Ev,Gv           | 386 lock
SBB               | 1A /r                     | Gb,Eb           | 386
SBB               | 1B /r                     | Gv,Ev           | 386
SBB               | 18 /r                     | Eb,Gb           | 386 lock
SBB               | 19 /r                     | Ev,Gv           | 386 lock
AND               | 22 /r                     | Gb,Eb           | 386
AND               | 23 /r                     | Gv,Ev           | 386
AND               | 20 /r                     | Eb,Gb           | 386 lock
AND               | 21 /r                     | Ev,Gv           | 386 lock
SUB               | 2A /r                     | Gb,Eb           | 386
SUB               | 2B /r                     | Gv,Ev           | 386
SUB               | 28 /r                     | Eb,Gb           | 386 lock
SUB               | 29 /r                     | Ev,Gv           | 386 lock
XOR               | 32 /r                     | Gb,Eb           | 386
XOR               | 33 /r                     | Gv,Ev           | 386
XOR               | 30 /r                     | Eb,Gb           | 386 lock
XOR               | 31 /r                     | Ev,Gv           | 386 lock
CMP               | 3A /r                     | Gb,Eb           | 386
CMP               | 3B /r                     | Gv,Ev           | 386
CMP               | 38 /r                     | Eb,Gb           | 386
CMP               | 39 /r                     | Ev,Gv           | 386
ADD               | 80 /0                     | Eb,Ib           | 386 lock
ADD               | 81 /0                     | Ev,Iz           | 386 lock
ADD               | 83 /0                     | Ev,Ibs          | 386 lock
ADD               | 82 /0                     | Eb,Ib           | 386 lock
OR                | 80 /1                     | Eb,Ib           | 386 lock
OR                | 81 /1                     | Ev,Iz           | 386 lock
OR                | 83 /1                     | Ev,Ibs          | 386 lock
OR                | 82 /1                     | Eb,Ib           | 386 lock
ADC               | 80 /2                     | Eb,Ib           | 386 lock
ADC               | 81 /2                     | Ev,Iz           | 386 lock
ADC               | 83 /2                     | Ev,Ibs          | 386 lock
ADC               | 82 /2                     | Eb,Ib           | 386 lock
SBB               | 80 /3                     | Eb,Ib           | 386 lock
SBB               | 81 /3                     | Ev,Iz           | 386 lock
SBB               | 83 /3                     | Ev,Ibs          | 386 lock
SBB               | 82 /3                     | Eb,Ib           | 386 lock
AND               | 80 /4                     | Eb,Ib           | 386 lock
AND               | 81 /4                     | Ev,Iz           | 386 lock
AND               | 83 /4                     | Ev,Ibs          | 386 lock
AND               | 82 /4                     | Eb,Ib           | 386 lock
SUB               | 80 /5                     | Eb,Ib           | 386 lock
SUB               | 81 /5                     | Ev,Iz           | 386 lock
SUB               | 83 /5                     | Ev,Ibs          | 386 lock
SUB               | 82 /5                     | Eb,Ib           | 386 lock
XOR               | 80 /6                     | Eb,Ib           | 386 lock
XOR               | 81 /6                     | Ev,Iz           | 386 lock
XOR               | 83 /6                     | Ev,Ibs          | 386 lock
XOR               | 82 /6                     | Eb,Ib           | 386 lock
CMP               | 80 /7                     | Eb,Ib           | 386
CMP               | 81 /7                     | Ev,Iz           | 386
CMP               | 83 /7                     | Ev,Ibs          | 386
CMP               | 82 /7                     | Eb,Ib           | 386
# The accumulator forms, after the sign-extended ones they tie with at 16 bits.
ADD               | 04                        | AL,Ib           | 386
ADD               | 05                        | eAX,Iz          | 386
OR                | 0C                        | AL,Ib           | 386
OR                | 0D                        | eAX,Iz          | 386
ADC               | 14                        | AL,Ib           | 386
ADC               | 15                        | eAX,Iz          | 386
SBB               | 1C                        | AL,Ib           | 386
SBB               | 1D                        | eAX,Iz          | 386
AND               | 24                        | AL,Ib           | 386
AND               | 25                        | eAX,Iz          | 386
SUB               | 2C                        | AL,Ib           | 386
SUB               | 2D                        | eAX,Iz          | 386
XOR               | 34                        | AL,Ib           | 386
XOR               | 35                        | eAX,Iz          | 386
CMP               | 3C                        | AL,Ib           | 386
CMP               | 3D                        | eAX,Iz          | 386
PUSH              | 06                        | ES              | 386
PUSH              | 0E                        | CS              | 386
PUSH              | 16                        | SS              | 386
PUSH              | 1E                        | DS              | 386
POP               | 07                        | ES              | 386
POP               | 17                        | SS              | 386
POP               | 1F                        | DS              | 386
DAA               | 27                        |                 | 386
DAS               | 2F                        |                 | 386
AAA               | 37                        |                 | 386
AAS               | 3F                        |                 | 386
INC               | 40+r                      | Zv              | 386
DEC               | 48+r                      | Zv              | 386
PUSH              | 50+r                      | Zv              | 386
POP               | 58+r                      | Zv              | 386
PUSHAW            | o16 60                    |                 | 386
PUSHAD            | o32 60                    |                 | 386
POPAW             | o16 61                    |                 | 386
POPAD             | o32 61                    |                 | 386
BOUND             | 62 /r                     | Gv,Ma           | 386
ARPL              | 63 /r                     | Ew,Gw           | 386
PUSH              | 68                        | Iz              | 386
PUSH              | 6A                        | Ibs             | 386
IMUL              | 69 /r                     | Gv,Ev,Iz        | 386 dupdest
IMUL              | 6B /r                     | Gv,Ev,Ibs       | 386 dupdest
INSB              | 6C                        | Yb,DX           | 386 rep
INSW              | o16 6D                    | Yv,DX           | 386 rep
INSD              | o32 6D                    | Yv,DX           | 386 rep
OUTSB             | 6E                        | DX,Xb           | 386 rep
OUTSW             | o16 6F                    | DX,Xv           | 386 rep
OUTSD             | o32 6F                    | DX,Xv           | 386 rep
Jcc               | 70+cc                     | Jb              | 386
TEST              | 84 /r                     | Eb,Gb           | 386
TEST              | 85 /r                     | Ev,Gv           | 386
TEST              | 84 /r                     | Gb,Eb           | 386
TEST              | 85 /r                     | Gv,Ev           | 386
XCHG              | 86 /r                     | Eb,Gb           | 386 lock
XCHG              | 87 /r                     | Ev,Gv           | 386 lock
XCHG              | 86 /r                     | Gb,Eb           | 386 lock
XCHG              | 87 /r                     | Gv,Ev           | 386 lock
MOV               | 8A /r                     | Gb,Eb           | 386
MOV               | 8B /r                     | Gv,Ev           | 386
MOV               | 88 /r                     | Eb,Gb           | 386
MOV               | 89 /r                     | Ev,Gv           | 386
MOV               | 8C /r                     | Ewv,Sw          | 386
LEA               | 8D /r                     | Gv,M            | 386
MOV               | 8E /r                     | Sw,Ew           | 386
POP               | 8F /0                     | Ev              | 386
NOP               | o32 90                    |                 | 386
PAUSE             | F3 90                     |                 | SSE2
XCHG              | 90+r                      | Zv,eAX          | 386
XCHG              | 90+r                      | eAX,Zv          | 386
CBW               | o16 98                    |                 | 386
CWDE              | o32 98                    |                 | 386
CWD               | o16 99                    |                 | 386
CDQ               | o32 99                    |                 | 386
CALL              | 9A                        | Ap              | 386
FWAIT             | 9B                        |                 | 386
PUSHFW            | o16 9C                    |                 | 386
PUSHFD            | o32 9C                    |                 | 386
POPFW             | o16 9D                    |                 | 386
POPFD             | o32 9D                    |                 | 386
SAHF              | 9E                        |                 | 386
LAHF              | 9F                        |                 | 386
MOV               | A0                        | AL,Ob           | 386
MOV               | A1                        | eAX,Ov          | 386
MOV               | A2                        | Ob,AL           | 386
MOV               | A3                        | Ov,eAX          | 386
MOVSB             | A4                        | Yb,Xb           | 386 rep
MOVSW             | o16 A5                    | Yv,Xv           | 386 rep
MOVSD             | o32 A5                    | Yv,Xv           | 386 rep
CMPSB             | A6                        | Xb,Yb           | 386 repe
CMPSW             | o16 A7                    | Xv,Yv           | 386 repe
CMPSD             | o32 A7                    | Xv,Yv           | 386 repe
TEST              | A8                        | AL,Ib           | 386
TEST              | A9                        | eAX,Iz          | 386
STOSB             | AA                        | Yb,AL           | 386 rep
STOSW             | o16 AB                    | Yv,eAX          | 386 rep
STOSD             | o32 AB                    | Yv,eAX          | 386 rep
LODSB             | AC                        | AL,Xb           | 386 rep
LODSW             | o16 AD                    | eAX,Xv          | 386 rep
LODSD             | o32 AD                    | eAX,Xv          | 386 rep
SCASB             | AE                        | AL,Yb           | 386 repe
SCASW             | o16 AF                    | eAX,Yv          | 386 repe
SCASD             | o32 AF                    | eAX,Yv          | 386 repe
MOV               | B0+r                      | Zb,Ib           | 386
MOV               | B8+r                      | Zv,Iz           | 386
ROL               | C0 /0                     | Eb,Ib           | 386
ROL               | C1 /0                     | Ev,Ib           | 386
ROL               | D0 /0                     | Eb,1            | 386
ROL               | D1 /0                     | Ev,1            | 386
ROL               | D2 /0                     | Eb,CL           | 386
ROL               | D3 /0                     | Ev,CL           | 386
ROR               | C0 /1                     | Eb,Ib           | 386
ROR               | C1 /1                     | Ev,Ib           | 386
ROR               | D0 /1                     | Eb,1            | 386
ROR               | D1 /1                     | Ev,1            | 386
ROR               | D2 /1                     | Eb,CL           | 386
ROR               | D3 /1                     | Ev,CL           | 386
RCL               | C0 /2                     | Eb,Ib           | 386
RCL               | C1 /2                     | Ev,Ib           | 386
RCL               | D0 /2                     | Eb,1            | 386
RCL               | D1 /2                     | Ev,1            | 386
RCL               | D2 /2                     | Eb,CL           | 386
RCL               | D3 /2                     | Ev,CL           | 386
RCR               | C0 /3                     | Eb,Ib           | 386
RCR               | C1 /3                     | Ev,Ib           | 386
RCR               | D0 /3                     | Eb,1            | 386
RCR               | D1 /3                     | Ev,1            | 386
RCR               | D2 /3                     | Eb,CL           | 386
RCR               | D3 /3                     | Ev,CL           | 386
SHL               | C0 /4                     | Eb,Ib           | 386
SHL               | C1 /4                     | Ev,Ib           | 386
SHL               | D0 /4                     | Eb,1            | 386
SHL               | D1 /4                     | Ev,1            | 386
SHL               | D2 /4                     | Eb,CL           | 386
SHL               | D3 /4                     | Ev,CL           | 386
SHR               | C0 /5                     | Eb,Ib           | 386
SHR               | C1 /5                     | Ev,Ib           | 386
SHR               | D0 /5                     | Eb,1            | 386
SHR               | D1 /5                     | Ev,1            | 386
SHR               | D2 /5                     | Eb,CL           | 386
SHR               | D3 /5                     | Ev,CL           | 386
SHL               | C0 /6                     | Eb,Ib           | 386
SHL               | C1 /6                     | Ev,Ib           | 386
SHL               | D0 /6                     | Eb,1            | 386
SHL               | D1 /6                     | Ev,1            | 386
SHL               | D2 /6                     | Eb,CL           | 386
SHL               | D3 /6                     | Ev,CL           | 386
SAR               | C0 /7                     | Eb,Ib           | 386
SAR               | C1 /7                     | Ev,Ib           | 386
SAR               | D0 /7                     | Eb,1            | 386
SAR               | D1 /7                     | Ev,1            | 386
SAR               | D2 /7                     | Eb,CL           | 386
SAR               | D3 /7                     | Ev,CL           | 386
RET               | C3                        |                 | 386
RET               | C2                        | Iw              | 386
LES               | C4 /r                     | Gv,Mp           | 386
LDS               | C5 /r                     | Gv,Mp           | 386
MOV               | C6 /0                     | Eb,Ib           | 386
MOV               | C7 /0                     | Ev,Iz           | 386
XABORT            | C6 F8                     | Ib              | RTM
XBEGIN            | C7 F8                     | Jz              | RTM
ENTER             | C8                        | Iw,Ib           | 386
LEAVE             | C9                        |                 | 386
RETF              | CB                        |                 | 386
RETF              | CA                        | Iw              | 386
INT3              | CC                        |                 | 386
INT               | CD                        | Ib              | 386
# INT 3 written with its operand is the one-byte breakpoint, as MASM assembles it.
INT               | CC                        | 3               | 386
INTO              | CE                        |                 | 386
IRETW             | o16 CF                    |                 | 386
IRETD             | o32 CF                    |                 | 386
AAM               | D4                        | Ib10            | 386
AAD               | D5                        | Ib10            | 386
SALC              | D6                        |                 | 386
# XLAT reads its table at DS:[EBX]: listed bare, and read also with the table written out.
XLAT              | D7                        |                 | 386
XLAT              | D7                        | Xbx             | 386
LOOPNE            | E0                        | Jb              | 386
LOOPE             | E1                        | Jb              | 386
LOOP              | E2                        | Jb              | 386
JECXZ             | a32 E3                    | Jb              | 386
JCXZ              | a16 E3                    | Jb              | 386
IN                | E4                        | AL,Ib           | 386
IN                | E5                        | eAX,Ib          | 386
OUT               | E6                        | Ib,AL           | 386
OUT               | E7                        | Ib,eAX          | 386
CALL              | E8                        | Jz              | 386 call
JMP               | E9                        | Jz              | 386
JMP               | EA                        | Ap              | 386
JMP               | EB                        | Jb              | 386
IN                | EC                        | AL,DX           | 386
IN                | ED                        | eAX,DX          | 386
OUT               | EE                        | DX,AL           | 386
OUT               | EF                        | DX,eAX          | 386
INT1              | F1                        |                 | 386
HLT               | F4                        |                 | 386
CMC               | F5                        |                 | 386
TEST              | F6 /0                     | Eb,Ib           | 386
TEST              | F6 /1                     | Eb,Ib           | 386
TEST              | F7 /0                     | Ev,Iz           | 386
TEST              | F7 /1                     | Ev,Iz           | 386
NOT               | F6 /2                     | Eb              | 386 lock
NOT               | F7 /2                     | Ev              | 386 lock
NEG               | F6 /3                     | Eb              | 386 lock
NEG               | F7 /3                     | Ev              | 386 lock
MUL               | F6 /4                     | Eb              | 386
MUL               | F7 /4                     | Ev              | 386
IMUL              | F6 /5                     | Eb              | 386
IMUL              | F7 /5                     | Ev              | 386
DIV               | F6 /6                     | Eb              | 386
DIV               | F7 /6                     | Ev              | 386
IDIV              | F6 /7                     | Eb              | 386
IDIV              | F7 /7                     | Ev              | 386
CLC               | F8                        |                 | 386
STC               | F9                        |                 | 386
CLI               | FA                        |                 | 386
STI               | FB                        |                 | 386
CLD               | FC                        |                 | 386
STD               | FD                        |                 | 386
INC               | FE /0                     | Eb              | 386 lock
DEC               | FE /1                     | Eb              | 386 lock
INC               | FF /0                     | Ev              | 386 lock
DEC               | FF /1                     | Ev              | 386 lock
CALL              | FF /2                     | Ev              | 386
CALL              | FF /3                     | Mp              | 386
JMP               | FF /4                     | Ev              | 386
JMP               | FF /5                     | Mp              | 386
PUSH              | FF /6                     | Ev              | 386

# General-purpose and system, two-byte map
SLDT              | 0F 00 /0                  | Ewv             | 386
STR               | 0F 00 /1                  | Ewv             | 386
LLDT              | 0F 00 /2                  | Ew              | 386
LTR               | 0F 00 /3                  | Ew              | 386
VERR              | 0F 00 /4                  | Ew              | 386
VERW              | 0F 00 /5                  | Ew              | 386
ENCLV             | NP 0F 01 C0               |                 | 386
PCONFIG           | NP 0F 01 C5               |                 | 386
ENCLS             | NP 0F 01 CF               |                 | 386
ENCLU             | NP 0F 01 D7               |                 | 386
SETSSBSY          | F3 0F 01 E8               |                 | 386
SAVEPREVSSP       | F3 0F 01 EA               |                 | 386
XSUSLDTRK         | F2 0F 01 E8               |                 | 386
XRESLDTRK         | F2 0F 01 E9               |                 | 386
MCOMMIT           | F3 0F 01 FA               |                 | 386
SERIALIZE         | NP 0F 01 E8               |                 | 386
RDPKRU            | NP 0F 01 EE               |                 | 386
WRPKRU            | NP 0F 01 EF               |                 | 386
# The registers these read are implied; they are listed bare, and read also written out as
# Intel's manual and MASM write them (MONITOR EAX,ECX,EDX), AX with a 16-bit address.
CLZERO            | NP 0F 01 FC               |                 | 386
CLZERO            | a32 NP 0F 01 FC           | EAX             | 386
CLZERO            | a16 NP 0F 01 FC           | AX              | 386
VMCALL            | 0F 01 C1                  |                 | 386
VMLAUNCH          | 0F 01 C2                  |                 | 386
VMRESUME          | 0F 01 C3                  |                 | 386
VMXOFF            | 0F 01 C4                  |                 | 386
MONITOR           | 0F 01 C8                  |                 | 386
MONITOR           | a32 0F 01 C8              | EAX,ECX,EDX     | 386
MONITOR           | a16 0F 01 C8              | AX,ECX,EDX      | 386
MWAIT             | 0F 01 C9                  |                 | 386
MWAIT             | 0F 01 C9                  | EAX,ECX         | 386
CLAC              | 0F 01 CA                  |                 | 386
STAC              | 0F 01 CB                  |                 | 386
XGETBV            | 0F 01 D0                  |                 | 386
XSETBV            | 0F 01 D1                  |                 | 386
XEND              | 0F 01 D5                  |                 | 386
XTEST             | 0F 01 D6                  |                 | 386
RDTSCP            | 0F 01 F9                  |                 | 386
VMRUN             | a32 0F 01 D8              | EAX             | 386
VMRUN             | a16 0F 01 D8              | AX              | 386
VMMCALL           | 0F 01 D9                  |                 | 386
VMLOAD            | a32 0F 01 DA              | EAX             | 386
VMLOAD            | a16 0F 01 DA              | AX              | 386
VMSAVE            | a32 0F 01 DB              | EAX             | 386
VMSAVE            | a16 0F 01 DB              | AX              | 386
STGI              | 0F 01 DC                  |                 | 386
CLGI              | 0F 01 DD                  |                 | 386
SKINIT            | 0F 01 DE                  | EAX             | 386
INVLPGA           | a32 0F 01 DF              | EAX,ECX         | 386
INVLPGA           | a16 0F 01 DF              | AX,ECX          | 386
MONITORX          | NP 0F 01 FA               |                 | 386
MONITORX          | a32 NP 0F 01 FA           | EAX,ECX,EDX     | 386
MONITORX          | a16 NP 0F 01 FA           | AX,ECX,EDX      | 386
MWAITX            | NP 0F 01 FB               |                 | 386
MWAITX            | NP 0F 01 FB               | EAX,ECX,EBX     | 386
RDPRU             | 0F 01 FD                  |                 | 386
TLBSYNC           | NP 0F 01 FF               |                 | 386
SGDT              | 0F 01 /0                  | Ms              | 386
SIDT              | 0F 01 /1                  | Ms              | 386
LGDT              | 0F 01 /2                  | Ms              | 386
LIDT              | 0F 01 /3                  | Ms              | 386
SMSW              | 0F 01 /4                  | Ewv             | 386
LMSW              | 0F 01 /6                  | Ew              | 386
RSTORSSP          | F3 0F 01 /5               | Mq              | 386
INVLPG            | 0F 01 /7                  | Mb              | 386
LAR               | 0F 02 /r                  | Gv,Ewv          | 386
LSL               | 0F 03 /r                  | Gv,Ewv          | 386
SYSCALL           | 0F 05                     |                 | 386
CLTS              | 0F 06                     |                 | 386
SYSRET            | 0F 07                     |                 | 386
INVD              | 0F 08                     |                 | 386
WBINVD            | 0F 09                     |                 | 386
WBNOINVD          | F3 0F 09                  |                 | 386
UD2               | 0F 0B                     |                 | 386
PREFETCH          | 0F 0D /0                  | Mb              | 386
PREFETCHW         | 0F 0D /1                  | Mb              | 386
PREFETCHWT1       | 0F 0D /2                  | Mb              | 386
PREFETCH          | 0F 0D /x                  | Mb              | 386
PREFETCHNTA       | 0F 18 /0                  | Mb              | SSE
PREFETCHT0        | 0F 18 /1                  | Mb              | SSE
PREFETCHT1        | 0F 18 /2                  | Mb              | SSE
PREFETCHT2        | 0F 18 /3                  | Mb              | SSE
NOP               | 0F 1F /r                  | Ev,Gv           | 686
NOP               | 0F 1F /0                  | Ev              | 686
NOP               | 0F 0D /r                  | Ev,Gv           | 686
NOP               | 0F 18 /x                  | Rv              | 686
NOP               | 0F 18 /4                  | Mv              | 686
NOP               | 0F 18 /5                  | Mv              | 686
NOP               | 0F 18 /6                  | Mv              | 686
NOP               | 0F 18 /7                  | Mv              | 686
# MPX: bound registers in the hint NOPs' opcodes; with a 16-bit address they stay NOPs
BNDMK             | a32 F3 0F 1B /r           | BG,M            | MPX
BNDCL             | a32 F3 0F 1A /r           | BG,Ed           | MPX
BNDCU             | a32 F2 0F 1A /r           | BG,Ed           | MPX
BNDCN             | a32 F2 0F 1B /r           | BG,Ed           | MPX
BNDMOV            | a32 66 0F 1A /r           | BG,BE           | MPX
BNDMOV            | a32 66 0F 1B /r           | BE,BG           | MPX
BNDLDX            | a32 NP 0F 1A /r           | BG,M            | MPX
BNDSTX            | a32 NP 0F 1B /r           | M,BG            | MPX
NOP               | 0F 1A /r                  | Mv              | 686
NOP               | 0F 1A /r                  | Gv              | 686
NOP               | 0F 1B /r                  | Mv              | 686
NOP               | 0F 1B /r                  | Gv              | 686
NOP               | 0F 19 /r                  | Ev,Gv           | 686
CLDEMOTE          | NP 0F 1C /0               | Mb              | 386
NOP               | 0F 1C /r                  | Ev,Gv           | 686
NOP               | 0F 1D /r                  | Ev,Gv           | 686
ENDBR32           | F3 0F 1E FB               |                 | 386
ENDBR64           | F3 0F 1E FA               |                 | 386
RDSSPD            | F3 0F 1E /1               | Rd              | 386
NOP               | 0F 1E /r                  | Ev,Gv           | 686
MOV               | 0F 20 /r                  | Ry,Cd           | 386
MOV               | 0F 21 /r                  | Ry,Dd           | 386
MOV               | 0F 22 /r                  | Cd,Ry           | 386
MOV               | 0F 23 /r                  | Dd,Ry           | 386
WRMSR             | 0F 30                     |                 | 586
RDTSC             | 0F 31                     |                 | 586
RDMSR             | 0F 32                     |                 | 586
RDPMC             | 0F 33                     |                 | 586
SYSENTER          | 0F 34                     |                 | 586
SYSEXIT           | 0F 35                     |                 | 586
GETSEC            | 0F 37                     |                 | 586
CMOVcc            | 0F 40+cc /r               | Gv,Ev           | 686
Jcc               | 0F 80+cc                  | Jz              | 386
SETcc             | 0F 90+cc /x               | Eb              | 386
PUSH              | 0F A0                     | FS              | 386
POP               | 0F A1                     | FS              | 386
CPUID             | 0F A2                     |                 | 486
BT                | 0F A3 /r                  | Ev,Gv           | 386
SHLD              | 0F A4 /r                  | Ev,Gv,Ib        | 386
SHLD              | 0F A5 /r                  | Ev,Gv,CL        | 386
PUSH              | 0F A8                     | GS              | 386
POP               | 0F A9                     | GS              | 386
RSM               | 0F AA                     |                 | 386
BTS               | 0F AB /r                  | Ev,Gv           | 386 lock
SHRD              | 0F AC /r                  | Ev,Gv,Ib        | 386
SHRD              | 0F AD /r                  | Ev,Gv,CL        | 386
LFENCE            | NP 0F AE E8               |                 | SSE2
LFENCE            | NP 0F AE E9               |                 | SSE2
LFENCE            | NP 0F AE EA               |                 | SSE2
LFENCE            | NP 0F AE EB               |                 | SSE2
LFENCE            | NP 0F AE EC               |                 | SSE2
LFENCE            | NP 0F AE ED               |                 | SSE2
LFENCE            | NP 0F AE EE               |                 | SSE2
LFENCE            | NP 0F AE EF               |                 | SSE2
MFENCE            | NP 0F AE F0               |                 | SSE2
MFENCE            | NP 0F AE F1               |                 | SSE2
MFENCE            | NP 0F AE F2               |                 | SSE2
MFENCE            | NP 0F AE F3               |                 | SSE2
MFENCE            | NP 0F AE F4               |                 | SSE2
MFENCE            | NP 0F AE F5               |                 | SSE2
MFENCE            | NP 0F AE F6               |                 | SSE2
MFENCE            | NP 0F AE F7               |                 | SSE2
SFENCE            | NP 0F AE F8               |                 | SSE
SFENCE            | NP 0F AE F9               |                 | SSE
SFENCE            | NP 0F AE FA               |                 | SSE
SFENCE            | NP 0F AE FB               |                 | SSE
SFENCE            | NP 0F AE FC               |                 | SSE
SFENCE            | NP 0F AE FD               |                 | SSE
SFENCE            | NP 0F AE FE               |                 | SSE
SFENCE            | NP 0F AE FF               |                 | SSE
CLWB              | 66 0F AE /6               | M               | CLWB
CLFLUSHOPT        | 66 0F AE /7               | M               | CLWB
FXSAVE            | NP 0F AE /0               | M               | SSE
FXRSTOR           | NP 0F AE /1               | M               | SSE
LDMXCSR           | NP 0F AE /2               | Md              | SSE
STMXCSR           | NP 0F AE /3               | Md              | SSE
XSAVE             | NP 0F AE /4               | M               | SSE
XRSTOR            | NP 0F AE /5               | M               | SSE
XSAVEOPT          | NP 0F AE /6               | M               | SSE
CLFLUSH           | NP 0F AE /7               | M               | SSE
INCSSPD           | F3 0F AE /5               | Rd              | 386
UMONITOR          | a32 F3 0F AE /6           | Rd              | 386
CLRSSBSY          | F3 0F AE /6               | Mq              | 386
TPAUSE            | 66 0F AE /6               | Rd              | 386
UMWAIT            | F2 0F AE /6               | Rd              | 386
IMUL              | 0F AF /r                  | Gv,Ev           | 386
CMPXCHG           | 0F B0 /r                  | Eb,Gb           | 486 lock
CMPXCHG           | 0F B1 /r                  | Ev,Gv           | 486 lock
LSS               | 0F B2 /r                  | Gv,Mp           | 386
BTR               | 0F B3 /r                  | Ev,Gv           | 386 lock
LFS               | 0F B4 /r                  | Gv,Mp           | 386
LGS               | 0F B5 /r                  | Gv,Mp           | 386
MOVZX             | 0F B6 /r                  | Gv,Eb           | 386
MOVZX             | 0F B7 /r                  | Gv,Ew           | 386
POPCNT            | F3 0F B8 /r               | Gv,Ev           | POPCNT
UD1               | 0F B9 /r                  | Gv,Ev           | 386
UD0               | 0F FF /r                  | Gv,Ev           | 386
BT                | 0F BA /4                  | Ev,Ib           | 386
BTS               | 0F BA /5                  | Ev,Ib           | 386 lock
BTR               | 0F BA /6                  | Ev,Ib           | 386 lock
BTC               | 0F BA /7                  | Ev,Ib           | 386 lock
BTC               | 0F BB /r                  | Ev,Gv           | 386 lock
BSF               | 0F BC /r                  | Gv,Ev           | 386
TZCNT             | F3 0F BC /r               | Gv,Ev           | BMI1
BSR               | 0F BD /r                  | Gv,Ev           | 386
LZCNT             | F3 0F BD /r               | Gv,Ev           | LZCNT
MOVSX             | 0F BE /r                  | Gv,Eb           | 386
MOVSX             | 0F BF /r                  | Gv,Ew           | 386
XADD              | 0F C0 /r                  | Eb,Gb           | 486 lock
XADD              | 0F C1 /r                  | Ev,Gv           | 486 lock
MOVNTI            | 0F C3 /r                  | Md,Gd           | SSE2
CMPXCHG8B         | 0F C7 /1                  | Mq              | 586 lock
XRSTORS           | NP 0F C7 /3               | M               | 586
XSAVEC            | NP 0F C7 /4               | M               | 586
XSAVES            | NP 0F C7 /5               | M               | 586
VMPTRLD           | NP 0F C7 /6               | Mq              | VMX
VMPTRST           | NP 0F C7 /7               | Mq              | VMX
VMCLEAR           | 66 0F C7 /6               | Mq              | VMX
VMXON             | F3 0F C7 /6               | Mq              | VMX
INVEPT            | 66 0F 38 80 /r            | Gd,Mdq          | VMX
INVVPID           | 66 0F 38 81 /r            | Gd,Mdq          | VMX
INVPCID           | 66 0F 38 82 /r            | Gd,Mdq          | 586
RDRAND            | 0F C7 /6                  | Rv              | RDRAND
RDPID             | F3 0F C7 /7               | Rd              | RDPID
RDSEED            | 0F C7 /7                  | Rv              | RDSEED
BSWAP             | 0F C8+r                   | Zv              | 486
MOVBE             | 0F 38 F0 /r               | Gv,Mv           | MOVBE
MOVBE             | 0F 38 F1 /r               | Mv,Gv           | MOVBE
CRC32             | F2 0F 38 F0 /r            | Gd,Eb           | SSE42
CRC32             | F2 0F 38 F1 /r            | Gd,Ev           | SSE42
ADCX              | 66 0F 38 F6 /r            | Gd,Ed           | 386
ADOX              | F3 0F 38 F6 /r            | Gd,Ed           | 386
WRSSD             | NP 0F 38 F6 /r            | Md,Gd           | 386
WRUSSD            | 66 0F 38 F5 /r            | Md,Gd           | 386
MOVDIRI           | NP 0F 38 F9 /r            | Md,Gd           | 386
MOVDIR64B         | a32 66 0F 38 F8 /r        | Gd,M            | 386
MOVDIR64B         | a16 66 0F 38 F8 /r        | Gw,M            | 386
# RAO-INT: atomic read-modify-writes to memory, without a result
AADD              | NP 0F 38 FC /r            | Md,Gd           | RAOINT
AAND              | 66 0F 38 FC /r            | Md,Gd           | RAOINT
AOR               | F2 0F 38 FC /r            | Md,Gd           | RAOINT
AXOR              | F3 0F 38 FC /r            | Md,Gd           | RAOINT
HRESET            | F3 0F 3A F0 C0            | Ib              | 386

# x87
FADD              | D8 /0                     | Md              | X87
FMUL              | D8 /1                     | Md              | X87
FCOM              | D8 /2                     | Md              | X87
FCOMP             | D8 /3                     | Md              | X87
FSUB              | D8 /4                     | Md              | X87
FSUBR             | D8 /5                     | Md              | X87
FDIV              | D8 /6                     | Md              | X87
FDIVR             | D8 /7                     | Md              | X87
FADD              | D8 /0                     | ST0,STi         | X87
FMUL              | D8 /1                     | ST0,STi         | X87
FCOM              | D8 /2                     | STi             | X87
FCOMP             | D8 /3                     | STi             | X87
FSUB              | D8 /4                     | ST0,STi         | X87
FSUBR             | D8 /5                     | ST0,STi         | X87
FDIV              | D8 /6                     | ST0,STi         | X87
FDIVR             | D8 /7                     | ST0,STi         | X87
FLD               | D9 /0                     | Md              | X87
FST               | D9 /2                     | Md              | X87
FSTP              | D9 /3                     | Md              | X87
FLDENV            | D9 /4                     | M               | X87
FLDCW             | D9 /5                     | Mw              | X87
FNSTENV           | D9 /6                     | M               | X87
FNSTCW            | D9 /7                     | Mw              | X87
FLD               | D9 /0                     | STi             | X87
FXCH              | D9 /1                     | STi             | X87
FSTPNCE           | D9 /3                     | STi             | X87
FNOP              | D9 D0                     |                 | X87
FCHS              | D9 E0                     |                 | X87
FABS              | D9 E1                     |                 | X87
FTST              | D9 E4                     |                 | X87
FXAM              | D9 E5                     |                 | X87
FLD1              | D9 E8                     |                 | X87
FLDL2T            | D9 E9                     |                 | X87
FLDL2E            | D9 EA                     |                 | X87
FLDPI             | D9 EB                     |                 | X87
FLDLG2            | D9 EC                     |                 | X87
FLDLN2            | D9 ED                     |                 | X87
FLDZ              | D9 EE                     |                 | X87
F2XM1             | D9 F0                     |                 | X87
FYL2X             | D9 F1                     |                 | X87
FPTAN             | D9 F2                     |                 | X87
FPATAN            | D9 F3                     |                 | X87
FXTRACT           | D9 F4                     |                 | X87
FPREM1            | D9 F5                     |                 | X87
FDECSTP           | D9 F6                     |                 | X87
FINCSTP           | D9 F7                     |                 | X87
FPREM             | D9 F8                     |                 | X87
FYL2XP1           | D9 F9                     |                 | X87
FSQRT             | D9 FA                     |                 | X87
FSINCOS           | D9 FB                     |                 | X87
FRNDINT           | D9 FC                     |                 | X87
FSCALE            | D9 FD                     |                 | X87
FSIN              | D9 FE                     |                 | X87
FCOS              | D9 FF                     |                 | X87
FIADD             | DA /0                     | Md              | X87
FIMUL             | DA /1                     | Md              | X87
FICOM             | DA /2                     | Md              | X87
FICOMP            | DA /3                     | Md              | X87
FISUB             | DA /4                     | Md              | X87
FISUBR            | DA /5                     | Md              | X87
FIDIV             | DA /6                     | Md              | X87
FIDIVR            | DA /7                     | Md              | X87
FCMOVB            | DA /0                     | ST0,STi         | 686
FCMOVE            | DA /1                     | ST0,STi         | 686
FCMOVBE           | DA /2                     | ST0,STi         | 686
FCMOVU            | DA /3                     | ST0,STi         | 686
FUCOMPP           | DA E9                     |                 | X87
FILD              | DB /0                     | Md              | X87
FISTTP            | DB /1                     | Md              | X87
FIST              | DB /2                     | Md              | X87
FISTP             | DB /3                     | Md              | X87
FLD               | DB /5                     | Mt              | X87
FSTP              | DB /7                     | Mt              | X87
FCMOVNB           | DB /0                     | ST0,STi         | 686
FCMOVNE           | DB /1                     | ST0,STi         | 686
FCMOVNBE          | DB /2                     | ST0,STi         | 686
FCMOVNU           | DB /3                     | ST0,STi         | 686
FNCLEX            | DB E2                     |                 | X87
FENI8087_NOP      | DB E0                     |                 | X87
FDISI8087_NOP     | DB E1                     |                 | X87
FSETPM287_NOP     | DB E4                     |                 | X87
FNINIT            | DB E3                     |                 | X87
FUCOMI            | DB /5                     | ST0,STi         | 686
FCOMI             | DB /6                     | ST0,STi         | 686
FADD              | DC /0                     | Mq              | X87
FMUL              | DC /1                     | Mq              | X87
FCOM              | DC /2                     | Mq              | X87
FCOMP             | DC /3                     | Mq              | X87
FSUB              | DC /4                     | Mq              | X87
FSUBR             | DC /5                     | Mq              | X87
FDIV              | DC /6                     | Mq              | X87
FDIVR             | DC /7                     | Mq              | X87
FADD              | DC /0                     | STi,ST0         | X87
FMUL              | DC /1                     | STi,ST0         | X87
FSUBR             | DC /4                     | STi,ST0         | X87
FSUB              | DC /5                     | STi,ST0         | X87
FDIVR             | DC /6                     | STi,ST0         | X87
FDIV              | DC /7                     | STi,ST0         | X87
FCOM              | DC /2                     | STi             | X87
FCOMP             | DC /3                     | STi             | X87
FLD               | DD /0                     | Mq              | X87
FISTTP            | DD /1                     | Mq              | X87
FST               | DD /2                     | Mq              | X87
FSTP              | DD /3                     | Mq              | X87
FRSTOR            | DD /4                     | M               | X87
FNSAVE            | DD /6                     | M               | X87
FNSTSW            | DD /7                     | Mw              | X87
FFREE             | DD /0                     | STi             | X87
FXCH              | DD /1                     | STi             | X87
FST               | DD /2                     | STi             | X87
FSTP              | DD /3                     | STi             | X87
FUCOM             | DD /4                     | STi             | X87
FUCOMP            | DD /5                     | STi             | X87
FIADD             | DE /0                     | Mw              | X87
FIMUL             | DE /1                     | Mw              | X87
FICOM             | DE /2                     | Mw              | X87
FICOMP            | DE /3                     | Mw              | X87
FISUB             | DE /4                     | Mw              | X87
FISUBR            | DE /5                     | Mw              | X87
FIDIV             | DE /6                     | Mw              | X87
FIDIVR            | DE /7                     | Mw              | X87
FADDP             | DE /0                     | STi,ST0         | X87
FMULP             | DE /1                     | STi,ST0         | X87
FSUBRP            | DE /4                     | STi,ST0         | X87
FSUBP             | DE /5                     | STi,ST0         | X87
FDIVRP            | DE /6                     | STi,ST0         | X87
FDIVP             | DE /7                     | STi,ST0         | X87
FCOMPP            | DE D9                     |                 | X87
FCOMP             | DE /2                     | STi             | X87
FILD              | DF /0                     | Mw              | X87
FISTTP            | DF /1                     | Mw              | X87
FIST              | DF /2                     | Mw              | X87
FISTP             | DF /3                     | Mw              | X87
FBLD              | DF /4                     | Mt              | X87
FILD              | DF /5                     | Mq              | X87
FBSTP             | DF /6                     | Mt              | X87
FISTP             | DF /7                     | Mq              | X87
FNSTSW            | DF E0                     | AX              | X87
FFREEP            | DF /0                     | STi             | X87
FXCH              | DF /1                     | STi             | X87
FSTP              | DF /2                     | STi             | X87
FSTP              | DF /3                     | STi             | X87
FUCOMIP           | DF /5                     | ST0,STi         | 686
FCOMIP            | DF /6                     | ST0,STi         | 686

# MMX, SSE to SSE4.2, AES-NI, PCLMULQDQ, SHA, GFNI; the AVX form of each follows it
SQRTPS            | NP 0F 51 /r               | Vx,Wx           | SSE
VSQRTPS           | VEX.Lx.0F.WIG 51 /r       | Vx,Wx           | AVX
SQRTPD            | 66 0F 51 /r               | Vx,Wx           | SSE2
VSQRTPD           | VEX.Lx.66.0F.WIG 51 /r    | Vx,Wx           | AVX
SQRTSS            | F3 0F 51 /r               | Vdq,Wss         | SSE
VSQRTSS           | VEX.LIG.F3.0F.WIG 51 /r   | Vdq,Hdq,Wss     | AVX
SQRTSD            | F2 0F 51 /r               | Vdq,Wsd         | SSE2
VSQRTSD           | VEX.LIG.F2.0F.WIG 51 /r   | Vdq,Hdq,Wsd     | AVX
RSQRTPS           | NP 0F 52 /r               | Vx,Wx           | SSE
VRSQRTPS          | VEX.Lx.0F.WIG 52 /r       | Vx,Wx           | AVX
RSQRTSS           | F3 0F 52 /r               | Vdq,Wss         | SSE
VRSQRTSS          | VEX.LIG.F3.0F.WIG 52 /r   | Vdq,Hdq,Wss     | AVX
RCPPS             | NP 0F 53 /r               | Vx,Wx           | SSE
VRCPPS            | VEX.Lx.0F.WIG 53 /r       | Vx,Wx           | AVX
RCPSS             | F3 0F 53 /r               | Vdq,Wss         | SSE
VRCPSS            | VEX.LIG.F3.0F.WIG 53 /r   | Vdq,Hdq,Wss     | AVX
ADDPS             | NP 0F 58 /r               | Vx,Wx           | SSE
VADDPS            | VEX.Lx.0F.WIG 58 /r       | Vx,Hx,Wx        | AVX
ADDPD             | 66 0F 58 /r               | Vx,Wx           | SSE2
VADDPD            | VEX.Lx.66.0F.WIG 58 /r    | Vx,Hx,Wx        | AVX
ADDSS             | F3 0F 58 /r               | Vdq,Wss         | SSE
VADDSS            | VEX.LIG.F3.0F.WIG 58 /r   | Vdq,Hdq,Wss     | AVX
ADDSD             | F2 0F 58 /r               | Vdq,Wsd         | SSE2
VADDSD            | VEX.LIG.F2.0F.WIG 58 /r   | Vdq,Hdq,Wsd     | AVX
MULPS             | NP 0F 59 /r               | Vx,Wx           | SSE
VMULPS            | VEX.Lx.0F.WIG 59 /r       | Vx,Hx,Wx        | AVX
MULPD             | 66 0F 59 /r               | Vx,Wx           | SSE2
VMULPD            | VEX.Lx.66.0F.WIG 59 /r    | Vx,Hx,Wx        | AVX
MULSS             | F3 0F 59 /r               | Vdq,Wss         | SSE
VMULSS            | VEX.LIG.F3.0F.WIG 59 /r   | Vdq,Hdq,Wss     | AVX
MULSD             | F2 0F 59 /r               | Vdq,Wsd         | SSE2
VMULSD            | VEX.LIG.F2.0F.WIG 59 /r   | Vdq,Hdq,Wsd     | AVX
SUBPS             | NP 0F 5C /r               | Vx,Wx           | SSE
VSUBPS            | VEX.Lx.0F.WIG 5C /r       | Vx,Hx,Wx        | AVX
SUBPD             | 66 0F 5C /r               | Vx,Wx           | SSE2
VSUBPD            | VEX.Lx.66.0F.WIG 5C /r    | Vx,Hx,Wx        | AVX
SUBSS             | F3 0F 5C /r               | Vdq,Wss         | SSE
VSUBSS            | VEX.LIG.F3.0F.WIG 5C /r   | Vdq,Hdq,Wss     | AVX
SUBSD             | F2 0F 5C /r               | Vdq,Wsd         | SSE2
VSUBSD            | VEX.LIG.F2.0F.WIG 5C /r   | Vdq,Hdq,Wsd     | AVX
MINPS             | NP 0F 5D /r               | Vx,Wx           | SSE
VMINPS            | VEX.Lx.0F.WIG 5D /r       | Vx,Hx,Wx        | AVX
MINPD             | 66 0F 5D /r               | Vx,Wx           | SSE2
VMINPD            | VEX.Lx.66.0F.WIG 5D /r    | Vx,Hx,Wx        | AVX
MINSS             | F3 0F 5D /r               | Vdq,Wss         | SSE
VMINSS            | VEX.LIG.F3.0F.WIG 5D /r   | Vdq,Hdq,Wss     | AVX
MINSD             | F2 0F 5D /r               | Vdq,Wsd         | SSE2
VMINSD            | VEX.LIG.F2.0F.WIG 5D /r   | Vdq,Hdq,Wsd     | AVX
DIVPS             | NP 0F 5E /r               | Vx,Wx           | SSE
VDIVPS            | VEX.Lx.0F.WIG 5E /r       | Vx,Hx,Wx        | AVX
DIVPD             | 66 0F 5E /r               | Vx,Wx           | SSE2
VDIVPD            | VEX.Lx.66.0F.WIG 5E /r    | Vx,Hx,Wx        | AVX
DIVSS             | F3 0F 5E /r               | Vdq,Wss         | SSE
VDIVSS            | VEX.LIG.F3.0F.WIG 5E /r   | Vdq,Hdq,Wss     | AVX
DIVSD             | F2 0F 5E /r               | Vdq,Wsd         | SSE2
VDIVSD            | VEX.LIG.F2.0F.WIG 5E /r   | Vdq,Hdq,Wsd     | AVX
MAXPS             | NP 0F 5F /r               | Vx,Wx           | SSE
VMAXPS            | VEX.Lx.0F.WIG 5F /r       | Vx,Hx,Wx        | AVX
MAXPD             | 66 0F 5F /r               | Vx,Wx           | SSE2
VMAXPD            | VEX.Lx.66.0F.WIG 5F /r    | Vx,Hx,Wx        | AVX
MAXSS             | F3 0F 5F /r               | Vdq,Wss         | SSE
VMAXSS            | VEX.LIG.F3.0F.WIG 5F /r   | Vdq,Hdq,Wss     | AVX
MAXSD             | F2 0F 5F /r               | Vdq,Wsd         | SSE2
VMAXSD            | VEX.LIG.F2.0F.WIG 5F /r   | Vdq,Hdq,Wsd     | AVX
ANDPS             | NP 0F 54 /r               | Vx,Wx           | SSE
VANDPS            | VEX.Lx.0F.WIG 54 /r       | Vx,Hx,Wx        | AVX
ANDPD             | 66 0F 54 /r               | Vx,Wx           | SSE2
VANDPD            | VEX.Lx.66.0F.WIG 54 /r    | Vx,Hx,Wx        | AVX
ANDNPS            | NP 0F 55 /r               | Vx,Wx           | SSE
VANDNPS           | VEX.Lx.0F.WIG 55 /r       | Vx,Hx,Wx        | AVX
ANDNPD            | 66 0F 55 /r               | Vx,Wx           | SSE2
VANDNPD           | VEX.Lx.66.0F.WIG 55 /r    | Vx,Hx,Wx        | AVX
ORPS              | NP 0F 56 /r               | Vx,Wx           | SSE
VORPS             | VEX.Lx.0F.WIG 56 /r       | Vx,Hx,Wx        | AVX
ORPD              | 66 0F 56 /r               | Vx,Wx           | SSE2
VORPD             | VEX.Lx.66.0F.WIG 56 /r    | Vx,Hx,Wx        | AVX
XORPS             | NP 0F 57 /r               | Vx,Wx           | SSE
VXORPS            | VEX.Lx.0F.WIG 57 /r       | Vx,Hx,Wx        | AVX
XORPD             | 66 0F 57 /r               | Vx,Wx           | SSE2
VXORPD            | VEX.Lx.66.0F.WIG 57 /r    | Vx,Hx,Wx        | AVX
UNPCKLPS          | NP 0F 14 /r               | Vx,Wx           | SSE
VUNPCKLPS         | VEX.Lx.0F.WIG 14 /r       | Vx,Hx,Wx        | AVX
UNPCKLPD          | 66 0F 14 /r               | Vx,Wx           | SSE2
VUNPCKLPD         | VEX.Lx.66.0F.WIG 14 /r    | Vx,Hx,Wx        | AVX
UNPCKHPS          | NP 0F 15 /r               | Vx,Wx           | SSE
VUNPCKHPS         | VEX.Lx.0F.WIG 15 /r       | Vx,Hx,Wx        | AVX
UNPCKHPD          | 66 0F 15 /r               | Vx,Wx           | SSE2
VUNPCKHPD         | VEX.Lx.66.0F.WIG 15 /r    | Vx,Hx,Wx        | AVX
MOVUPS            | NP 0F 10 /r               | Vx,Wx           | SSE
VMOVUPS           | VEX.Lx.0F.WIG 10 /r       | Vx,Wx           | AVX
MOVUPD            | 66 0F 10 /r               | Vx,Wx           | SSE2
VMOVUPD           | VEX.Lx.66.0F.WIG 10 /r    | Vx,Wx           | AVX
MOVUPS            | NP 0F 11 /r               | Wx,Vx           | SSE
VMOVUPS           | VEX.Lx.0F.WIG 11 /r       | Wx,Vx           | AVX
MOVUPD            | 66 0F 11 /r               | Wx,Vx           | SSE2
VMOVUPD           | VEX.Lx.66.0F.WIG 11 /r    | Wx,Vx           | AVX
MOVAPS            | NP 0F 28 /r               | Vx,Wx           | SSE
VMOVAPS           | VEX.Lx.0F.WIG 28 /r       | Vx,Wx           | AVX
MOVAPD            | 66 0F 28 /r               | Vx,Wx           | SSE2
VMOVAPD           | VEX.Lx.66.0F.WIG 28 /r    | Vx,Wx           | AVX
MOVAPS            | NP 0F 29 /r               | Wx,Vx           | SSE
VMOVAPS           | VEX.Lx.0F.WIG 29 /r       | Wx,Vx           | AVX
MOVAPD            | 66 0F 29 /r               | Wx,Vx           | SSE2
VMOVAPD           | VEX.Lx.66.0F.WIG 29 /r    | Wx,Vx           | AVX
MOVNTPS           | NP 0F 2B /r               | Mx,Vx           | SSE
VMOVNTPS          | VEX.Lx.0F.WIG 2B /r       | Mx,Vx           | AVX
MOVNTPD           | 66 0F 2B /r               | Mx,Vx           | SSE2
VMOVNTPD          | VEX.Lx.66.0F.WIG 2B /r    | Mx,Vx           | AVX
MOVSS             | F3 0F 10 /r               | Vdq,Wss         | SSE
MOVSS             | F3 0F 11 /r               | Wss,Vdq         | SSE
VMOVSS            | VEX.LIG.F3.0F.WIG 10 /r   | Vdq,Hdq,Udq     | AVX
VMOVSS            | VEX.LIG.F3.0F.WIG 10 /r   | Vdq,Md          | AVX
VMOVSS            | VEX.LIG.F3.0F.WIG 11 /r   | Udq,Hdq,Vdq     | AVX
VMOVSS            | VEX.LIG.F3.0F.WIG 11 /r   | Md,Vdq          | AVX
MOVSD             | F2 0F 10 /r               | Vdq,Wsd         | SSE2
MOVSD             | F2 0F 11 /r               | Wsd,Vdq         | SSE2
VMOVSD            | VEX.LIG.F2.0F.WIG 10 /r   | Vdq,Hdq,Udq     | AVX
VMOVSD            | VEX.LIG.F2.0F.WIG 10 /r   | Vdq,Mq          | AVX
VMOVSD            | VEX.LIG.F2.0F.WIG 11 /r   | Udq,Hdq,Vdq     | AVX
VMOVSD            | VEX.LIG.F2.0F.WIG 11 /r   | Mq,Vdq          | AVX
MOVHLPS           | NP 0F 12 /r               | Vdq,Udq         | SSE
MOVLPS            | NP 0F 12 /r               | Vdq,Mq          | SSE
MOVLPD            | 66 0F 12 /r               | Vdq,Mq          | SSE2
VMOVHLPS          | VEX.L0.0F.WIG 12 /r       | Vdq,Hdq,Udq     | AVX
VMOVLPS           | VEX.L0.0F.WIG 12 /r       | Vdq,Hdq,Mq      | AVX
VMOVLPD           | VEX.L0.66.0F.WIG 12 /r    | Vdq,Hdq,Mq      | AVX
MOVDDUP           | F2 0F 12 /r               | Vdq,Wsd         | SSE3
VMOVDDUP          | VEX.L0.F2.0F.WIG 12 /r    | Vdq,Wsd         | AVX
VMOVDDUP          | VEX.L1.F2.0F.WIG 12 /r    | Vqq,Wqq         | AVX
MOVSLDUP          | F3 0F 12 /r               | Vx,Wx           | SSE3
VMOVSLDUP         | VEX.Lx.F3.0F.WIG 12 /r    | Vx,Wx           | AVX
MOVLPS            | NP 0F 13 /r               | Mq,Vdq          | SSE
MOVLPD            | 66 0F 13 /r               | Mq,Vdq          | SSE2
VMOVLPS           | VEX.L0.0F.WIG 13 /r       | Mq,Vdq          | AVX
VMOVLPD           | VEX.L0.66.0F.WIG 13 /r    | Mq,Vdq          | AVX
MOVLHPS           | NP 0F 16 /r               | Vdq,Udq         | SSE
MOVHPS            | NP 0F 16 /r               | Vdq,Mq          | SSE
MOVHPD            | 66 0F 16 /r               | Vdq,Mq          | SSE2
VMOVLHPS          | VEX.L0.0F.WIG 16 /r       | Vdq,Hdq,Udq     | AVX
VMOVHPS           | VEX.L0.0F.WIG 16 /r       | Vdq,Hdq,Mq      | AVX
VMOVHPD           | VEX.L0.66.0F.WIG 16 /r    | Vdq,Hdq,Mq      | AVX
MOVSHDUP          | F3 0F 16 /r               | Vx,Wx           | SSE3
VMOVSHDUP         | VEX.Lx.F3.0F.WIG 16 /r    | Vx,Wx           | AVX
MOVHPS            | NP 0F 17 /r               | Mq,Vdq          | SSE
MOVHPD            | 66 0F 17 /r               | Mq,Vdq          | SSE2
VMOVHPS           | VEX.L0.0F.WIG 17 /r       | Mq,Vdq          | AVX
VMOVHPD           | VEX.L0.66.0F.WIG 17 /r    | Mq,Vdq          | AVX
CVTPI2PS          | NP 0F 2A /r               | Vdq,Qq          | SSE
CVTPI2PD          | 66 0F 2A /r               | Vdq,Qq          | SSE2
CVTSI2SS          | F3 0F 2A /r               | Vdq,Ed          | SSE
CVTSI2SD          | F2 0F 2A /r               | Vdq,Ed          | SSE2
VCVTSI2SS         | VEX.LIG.F3.0F.WIG 2A /r   | Vdq,Hdq,Ed      | AVX
VCVTSI2SD         | VEX.LIG.F2.0F.WIG 2A /r   | Vdq,Hdq,Ed      | AVX
CVTTPS2PI         | NP 0F 2C /r               | Pq,Wsd          | SSE
CVTTPD2PI         | 66 0F 2C /r               | Pq,Wdq          | SSE2
CVTTSS2SI         | F3 0F 2C /r               | Gd,Wss          | SSE
CVTTSD2SI         | F2 0F 2C /r               | Gd,Wsd          | SSE2
VCVTTSS2SI        | VEX.LIG.F3.0F.WIG 2C /r   | Gd,Wss          | AVX
VCVTTSD2SI        | VEX.LIG.F2.0F.WIG 2C /r   | Gd,Wsd          | AVX
CVTPS2PI          | NP 0F 2D /r               | Pq,Wsd          | SSE
CVTPD2PI          | 66 0F 2D /r               | Pq,Wdq          | SSE2
CVTSS2SI          | F3 0F 2D /r               | Gd,Wss          | SSE
CVTSD2SI          | F2 0F 2D /r               | Gd,Wsd          | SSE2
VCVTSS2SI         | VEX.LIG.F3.0F.WIG 2D /r   | Gd,Wss          | AVX
VCVTSD2SI         | VEX.LIG.F2.0F.WIG 2D /r   | Gd,Wsd          | AVX
UCOMISS           | NP 0F 2E /r               | Vdq,Wss         | SSE
UCOMISD           | 66 0F 2E /r               | Vdq,Wsd         | SSE2
VUCOMISS          | VEX.LIG.0F.WIG 2E /r      | Vdq,Wss         | AVX
VUCOMISD          | VEX.LIG.66.0F.WIG 2E /r   | Vdq,Wsd         | AVX
COMISS            | NP 0F 2F /r               | Vdq,Wss         | SSE
COMISD            | 66 0F 2F /r               | Vdq,Wsd         | SSE2
VCOMISS           | VEX.LIG.0F.WIG 2F /r      | Vdq,Wss         | AVX
VCOMISD           | VEX.LIG.66.0F.WIG 2F /r   | Vdq,Wsd         | AVX
MOVMSKPS          | NP 0F 50 /r               | Gd,Ux           | SSE
MOVMSKPD          | 66 0F 50 /r               | Gd,Ux           | SSE2
VMOVMSKPS         | VEX.Lx.0F.WIG 50 /r       | Gd,Ux           | AVX
VMOVMSKPD         | VEX.Lx.66.0F.WIG 50 /r    | Gd,Ux           | AVX
CVTPS2PD          | NP 0F 5A /r               | Vdq,Wsd         | SSE2
CVTPD2PS          | 66 0F 5A /r               | Vdq,Wdq         | SSE2
VCVTPD2PS         | VEX.L0.66.0F.WIG 5A /r    | Vdq,Wdq         | AVX
VCVTPD2PS         | VEX.L1.66.0F.WIG 5A /r    | Vdq,Wqq         | AVX
CVTSS2SD          | F3 0F 5A /r               | Vdq,Wss         | SSE2
CVTSD2SS          | F2 0F 5A /r               | Vdq,Wsd         | SSE2
VCVTPS2PD         | VEX.L0.0F.WIG 5A /r       | Vdq,Wsd         | AVX
VCVTPS2PD         | VEX.L1.0F.WIG 5A /r       | Vqq,Wdq         | AVX
VCVTSS2SD         | VEX.LIG.F3.0F.WIG 5A /r   | Vdq,Hdq,Wss     | AVX
VCVTSD2SS         | VEX.LIG.F2.0F.WIG 5A /r   | Vdq,Hdq,Wsd     | AVX
CVTDQ2PS          | NP 0F 5B /r               | Vx,Wx           | SSE2
VCVTDQ2PS         | VEX.Lx.0F.WIG 5B /r       | Vx,Wx           | AVX
CVTPS2DQ          | 66 0F 5B /r               | Vx,Wx           | SSE2
VCVTPS2DQ         | VEX.Lx.66.0F.WIG 5B /r    | Vx,Wx           | AVX
CVTTPS2DQ         | F3 0F 5B /r               | Vx,Wx           | SSE2
VCVTTPS2DQ        | VEX.Lx.F3.0F.WIG 5B /r    | Vx,Wx           | AVX
CMPPS             | NP 0F C2 /r               | Vx,Wx,Ib        | SSE
VCMPPS            | VEX.Lx.0F.WIG C2 /r       | Vx,Hx,Wx,Ib     | AVX
SHUFPS            | NP 0F C6 /r               | Vx,Wx,Ib        | SSE
VSHUFPS           | VEX.Lx.0F.WIG C6 /r       | Vx,Hx,Wx,Ib     | AVX
CMPPD             | 66 0F C2 /r               | Vx,Wx,Ib        | SSE2
VCMPPD            | VEX.Lx.66.0F.WIG C2 /r    | Vx,Hx,Wx,Ib     | AVX
SHUFPD            | 66 0F C6 /r               | Vx,Wx,Ib        | SSE2
VSHUFPD           | VEX.Lx.66.0F.WIG C6 /r    | Vx,Hx,Wx,Ib     | AVX
CMPSS             | F3 0F C2 /r               | Vdq,Wss,Ib      | SSE
VCMPSS            | VEX.LIG.F3.0F.WIG C2 /r   | Vdq,Hdq,Wss,Ib  | AVX
CMPSD             | F2 0F C2 /r               | Vdq,Wsd,Ib      | SSE2
VCMPSD            | VEX.LIG.F2.0F.WIG C2 /r   | Vdq,Hdq,Wsd,Ib  | AVX
ADDSUBPD          | 66 0F D0 /r               | Vx,Wx           | SSE3
VADDSUBPD         | VEX.Lx.66.0F.WIG D0 /r    | Vx,Hx,Wx        | AVX
ADDSUBPS          | F2 0F D0 /r               | Vx,Wx           | SSE3
VADDSUBPS         | VEX.Lx.F2.0F.WIG D0 /r    | Vx,Hx,Wx        | AVX
HADDPD            | 66 0F 7C /r               | Vx,Wx           | SSE3
VHADDPD           | VEX.Lx.66.0F.WIG 7C /r    | Vx,Hx,Wx        | AVX
HADDPS            | F2 0F 7C /r               | Vx,Wx           | SSE3
VHADDPS           | VEX.Lx.F2.0F.WIG 7C /r    | Vx,Hx,Wx        | AVX
HSUBPD            | 66 0F 7D /r               | Vx,Wx           | SSE3
VHSUBPD           | VEX.Lx.66.0F.WIG 7D /r    | Vx,Hx,Wx        | AVX
HSUBPS            | F2 0F 7D /r               | Vx,Wx           | SSE3
VHSUBPS           | VEX.Lx.F2.0F.WIG 7D /r    | Vx,Hx,Wx        | AVX
LDDQU             | F2 0F F0 /r               | Vx,Mx           | SSE3
VMREAD            | NP 0F 78 /r               | Ed,Gd           | VMX
VMWRITE           | NP 0F 79 /r               | Gd,Ed           | VMX
EXTRQ             | 66 0F 78 /0               | Udq,Ib,Ib       | SSE4A
INSERTQ           | F2 0F 78 /r               | Vdq,Udq,Ib,Ib   | SSE4A
EXTRQ             | 66 0F 79 /r               | Vdq,Udq         | SSE4A
INSERTQ           | F2 0F 79 /r               | Vdq,Udq         | SSE4A
MOVNTSS           | F3 0F 2B /r               | Md,Vdq          | SSE4A
MOVNTSD           | F2 0F 2B /r               | Mq,Vdq          | SSE4A
VLDDQU            | VEX.Lx.F2.0F.WIG F0 /r    | Vx,Mx           | AVX
CVTTPD2DQ         | 66 0F E6 /r               | Vdq,Wdq         | SSE2
VCVTTPD2DQ        | VEX.L0.66.0F.WIG E6 /r    | Vdq,Wdq         | AVX
VCVTTPD2DQ        | VEX.L1.66.0F.WIG E6 /r    | Vdq,Wqq         | AVX
CVTDQ2PD          | F3 0F E6 /r               | Vdq,Wsd         | SSE2
CVTPD2DQ          | F2 0F E6 /r               | Vdq,Wdq         | SSE2
VCVTPD2DQ         | VEX.L0.F2.0F.WIG E6 /r    | Vdq,Wdq         | AVX
VCVTPD2DQ         | VEX.L1.F2.0F.WIG E6 /r    | Vdq,Wqq         | AVX
VCVTDQ2PD         | VEX.L0.F3.0F.WIG E6 /r    | Vdq,Wsd         | AVX
VCVTDQ2PD         | VEX.L1.F3.0F.WIG E6 /r    | Vqq,Wdq         | AVX
MOVNTQ            | NP 0F E7 /r               | Mq,Pq           | SSE
MOVNTDQ           | 66 0F E7 /r               | Mx,Vx           | SSE2
VMOVNTDQ          | VEX.Lx.66.0F.WIG E7 /r    | Mx,Vx           | AVX
MASKMOVQ          | NP 0F F7 /r               | Pq,Nq           | SSE
MASKMOVDQU        | 66 0F F7 /r               | Vdq,Udq         | SSE2
VMASKMOVDQU       | VEX.L0.66.0F.WIG F7 /r    | Vdq,Udq         | AVX
MOVQ              | 66 0F D6 /r               | Wsd,Vdq         | SSE2
VMOVQ             | VEX.L0.66.0F.WIG D6 /r    | Wsd,Vdq         | AVX
MOVQ2DQ           | F3 0F D6 /r               | Vdq,Nq          | SSE2
MOVDQ2Q           | F2 0F D6 /r               | Pq,Udq          | SSE2
PMOVMSKB          | NP 0F D7 /r               | Gd,Nq           | SSE
PMOVMSKB          | 66 0F D7 /r               | Gd,Ux           | SSE2
VPMOVMSKB         | VEX.Lx.66.0F.WIG D7 /r    | Gd,Ux           | AVX
MOVD              | NP 0F 6E /r               | Pq,Ed           | MMX
MOVD              | 66 0F 6E /r               | Vdq,Ed          | SSE2
VMOVD             | VEX.L0.66.0F.WIG 6E /r    | Vdq,Ed          | AVX
MOVD              | NP 0F 7E /r               | Ed,Pq           | MMX
MOVD              | 66 0F 7E /r               | Ed,Vdq          | SSE2
VMOVD             | VEX.L0.66.0F.WIG 7E /r    | Ed,Vdq          | AVX
MOVQ              | F3 0F 7E /r               | Vdq,Wsd         | SSE2
VMOVQ             | VEX.L0.F3.0F.WIG 7E /r    | Vdq,Wsd         | AVX
MOVQ              | NP 0F 6F /r               | Pq,Qq           | MMX
MOVQ              | NP 0F 7F /r               | Qq,Pq           | MMX
MOVDQA            | 66 0F 6F /r               | Vx,Wx           | SSE2
VMOVDQA           | VEX.Lx.66.0F.WIG 6F /r    | Vx,Wx           | AVX
MOVDQA            | 66 0F 7F /r               | Wx,Vx           | SSE2
VMOVDQA           | VEX.Lx.66.0F.WIG 7F /r    | Wx,Vx           | AVX
MOVDQU            | F3 0F 6F /r               | Vx,Wx           | SSE2
VMOVDQU           | VEX.Lx.F3.0F.WIG 6F /r    | Vx,Wx           | AVX
MOVDQU            | F3 0F 7F /r               | Wx,Vx           | SSE2
VMOVDQU           | VEX.Lx.F3.0F.WIG 7F /r    | Wx,Vx           | AVX
PSHUFW            | NP 0F 70 /r               | Pq,Qq,Ib        | SSE
PSHUFD            | 66 0F 70 /r               | Vx,Wx,Ib        | SSE2
VPSHUFD           | VEX.Lx.66.0F.WIG 70 /r    | Vx,Wx,Ib        | AVX
PSHUFHW           | F3 0F 70 /r               | Vx,Wx,Ib        | SSE2
VPSHUFHW          | VEX.Lx.F3.0F.WIG 70 /r    | Vx,Wx,Ib        | AVX
PSHUFLW           | F2 0F 70 /r               | Vx,Wx,Ib        | SSE2
VPSHUFLW          | VEX.Lx.F2.0F.WIG 70 /r    | Vx,Wx,Ib        | AVX
PSRLW             | NP 0F 71 /2               | Nq,Ib           | MMX
PSRLW             | 66 0F 71 /2               | Ux,Ib           | SSE2
VPSRLW            | VEX.Lx.66.0F.WIG 71 /2    | Hx,Ux,Ib        | AVX
PSRAW             | NP 0F 71 /4               | Nq,Ib           | MMX
PSRAW             | 66 0F 71 /4               | Ux,Ib           | SSE2
VPSRAW            | VEX.Lx.66.0F.WIG 71 /4    | Hx,Ux,Ib        | AVX
PSLLW             | NP 0F 71 /6               | Nq,Ib           | MMX
PSLLW             | 66 0F 71 /6               | Ux,Ib           | SSE2
VPSLLW            | VEX.Lx.66.0F.WIG 71 /6    | Hx,Ux,Ib        | AVX
PSRLD             | NP 0F 72 /2               | Nq,Ib           | MMX
PSRLD             | 66 0F 72 /2               | Ux,Ib           | SSE2
VPSRLD            | VEX.Lx.66.0F.WIG 72 /2    | Hx,Ux,Ib        | AVX
PSRAD             | NP 0F 72 /4               | Nq,Ib           | MMX
PSRAD             | 66 0F 72 /4               | Ux,Ib           | SSE2
VPSRAD            | VEX.Lx.66.0F.WIG 72 /4    | Hx,Ux,Ib        | AVX
PSLLD             | NP 0F 72 /6               | Nq,Ib           | MMX
PSLLD             | 66 0F 72 /6               | Ux,Ib           | SSE2
VPSLLD            | VEX.Lx.66.0F.WIG 72 /6    | Hx,Ux,Ib        | AVX
PSRLQ             | NP 0F 73 /2               | Nq,Ib           | MMX
PSRLQ             | 66 0F 73 /2               | Ux,Ib           | SSE2
VPSRLQ            | VEX.Lx.66.0F.WIG 73 /2    | Hx,Ux,Ib        | AVX
PSRLDQ            | 66 0F 73 /3               | Ux,Ib           | SSE2
VPSRLDQ           | VEX.Lx.66.0F.WIG 73 /3    | Hx,Ux,Ib        | AVX
PSLLQ             | NP 0F 73 /6               | Nq,Ib           | MMX
PSLLQ             | 66 0F 73 /6               | Ux,Ib           | SSE2
VPSLLQ            | VEX.Lx.66.0F.WIG 73 /6    | Hx,Ux,Ib        | AVX
PSLLDQ            | 66 0F 73 /7               | Ux,Ib           | SSE2
VPSLLDQ           | VEX.Lx.66.0F.WIG 73 /7    | Hx,Ux,Ib        | AVX
EMMS              | NP 0F 77                  |                 | MMX
FEMMS             | 0F 0E                     |                 | MMX
VZEROUPPER        | VEX.L0.0F.WIG 77          |                 | AVX
VZEROALL          | VEX.L1.0F.WIG 77          |                 | AVX
VLDMXCSR          | VEX.LZ.0F.WIG AE /2       | Md              | AVX
VSTMXCSR          | VEX.LZ.0F.WIG AE /3       | Md              | AVX
PUNPCKLBW         | NP 0F 60 /r               | Pq,Qd           | MMX
PUNPCKLBW         | 66 0F 60 /r               | Vx,Wx           | SSE2
VPUNPCKLBW        | VEX.Lx.66.0F.WIG 60 /r    | Vx,Hx,Wx        | AVX
PUNPCKLWD         | NP 0F 61 /r               | Pq,Qd           | MMX
PUNPCKLWD         | 66 0F 61 /r               | Vx,Wx           | SSE2
VPUNPCKLWD        | VEX.Lx.66.0F.WIG 61 /r    | Vx,Hx,Wx        | AVX
PUNPCKLDQ         | NP 0F 62 /r               | Pq,Qd           | MMX
PUNPCKLDQ         | 66 0F 62 /r               | Vx,Wx           | SSE2
VPUNPCKLDQ        | VEX.Lx.66.0F.WIG 62 /r    | Vx,Hx,Wx        | AVX
PACKSSWB          | NP 0F 63 /r               | Pq,Qq           | MMX
PACKSSWB          | 66 0F 63 /r               | Vx,Wx           | SSE2
VPACKSSWB         | VEX.Lx.66.0F.WIG 63 /r    | Vx,Hx,Wx        | AVX
PCMPGTB           | NP 0F 64 /r               | Pq,Qq           | MMX
PCMPGTB           | 66 0F 64 /r               | Vx,Wx           | SSE2
VPCMPGTB          | VEX.Lx.66.0F.WIG 64 /r    | Vx,Hx,Wx        | AVX
PCMPGTW           | NP 0F 65 /r               | Pq,Qq           | MMX
PCMPGTW           | 66 0F 65 /r               | Vx,Wx           | SSE2
VPCMPGTW          | VEX.Lx.66.0F.WIG 65 /r    | Vx,Hx,Wx        | AVX
PCMPGTD           | NP 0F 66 /r               | Pq,Qq           | MMX
PCMPGTD           | 66 0F 66 /r               | Vx,Wx           | SSE2
VPCMPGTD          | VEX.Lx.66.0F.WIG 66 /r    | Vx,Hx,Wx        | AVX
PACKUSWB          | NP 0F 67 /r               | Pq,Qq           | MMX
PACKUSWB          | 66 0F 67 /r               | Vx,Wx           | SSE2
VPACKUSWB         | VEX.Lx.66.0F.WIG 67 /r    | Vx,Hx,Wx        | AVX
PUNPCKHBW         | NP 0F 68 /r               | Pq,Qq           | MMX
PUNPCKHBW         | 66 0F 68 /r               | Vx,Wx           | SSE2
VPUNPCKHBW        | VEX.Lx.66.0F.WIG 68 /r    | Vx,Hx,Wx        | AVX
PUNPCKHWD         | NP 0F 69 /r               | Pq,Qq           | MMX
PUNPCKHWD         | 66 0F 69 /r               | Vx,Wx           | SSE2
VPUNPCKHWD        | VEX.Lx.66.0F.WIG 69 /r    | Vx,Hx,Wx        | AVX
PUNPCKHDQ         | NP 0F 6A /r               | Pq,Qq           | MMX
PUNPCKHDQ         | 66 0F 6A /r               | Vx,Wx           | SSE2
VPUNPCKHDQ        | VEX.Lx.66.0F.WIG 6A /r    | Vx,Hx,Wx        | AVX
PACKSSDW          | NP 0F 6B /r               | Pq,Qq           | MMX
PACKSSDW          | 66 0F 6B /r               | Vx,Wx           | SSE2
VPACKSSDW         | VEX.Lx.66.0F.WIG 6B /r    | Vx,Hx,Wx        | AVX
PUNPCKLQDQ        | 66 0F 6C /r               | Vx,Wx           | SSE2
VPUNPCKLQDQ       | VEX.Lx.66.0F.WIG 6C /r    | Vx,Hx,Wx        | AVX
PUNPCKHQDQ        | 66 0F 6D /r               | Vx,Wx           | SSE2
VPUNPCKHQDQ       | VEX.Lx.66.0F.WIG 6D /r    | Vx,Hx,Wx        | AVX
PCMPEQB           | NP 0F 74 /r               | Pq,Qq           | MMX
PCMPEQB           | 66 0F 74 /r               | Vx,Wx           | SSE2
VPCMPEQB          | VEX.Lx.66.0F.WIG 74 /r    | Vx,Hx,Wx        | AVX
PCMPEQW           | NP 0F 75 /r               | Pq,Qq           | MMX
PCMPEQW           | 66 0F 75 /r               | Vx,Wx           | SSE2
VPCMPEQW          | VEX.Lx.66.0F.WIG 75 /r    | Vx,Hx,Wx        | AVX
PCMPEQD           | NP 0F 76 /r               | Pq,Qq           | MMX
PCMPEQD           | 66 0F 76 /r               | Vx,Wx           | SSE2
VPCMPEQD          | VEX.Lx.66.0F.WIG 76 /r    | Vx,Hx,Wx        | AVX
PSRLW             | NP 0F D1 /r               | Pq,Qq           | MMX
PSRLW             | 66 0F D1 /r               | Vx,Wx           | SSE2
VPSRLW            | VEX.Lx.66.0F.WIG D1 /r    | Vx,Hx,Wdq       | AVX
PSRLD             | NP 0F D2 /r               | Pq,Qq           | MMX
PSRLD             | 66 0F D2 /r               | Vx,Wx           | SSE2
VPSRLD            | VEX.Lx.66.0F.WIG D2 /r    | Vx,Hx,Wdq       | AVX
PSRLQ             | NP 0F D3 /r               | Pq,Qq           | MMX
PSRLQ             | 66 0F D3 /r               | Vx,Wx           | SSE2
VPSRLQ            | VEX.Lx.66.0F.WIG D3 /r    | Vx,Hx,Wdq       | AVX
PADDQ             | NP 0F D4 /r               | Pq,Qq           | MMX
PADDQ             | 66 0F D4 /r               | Vx,Wx           | SSE2
VPADDQ            | VEX.Lx.66.0F.WIG D4 /r    | Vx,Hx,Wx        | AVX
PMULLW            | NP 0F D5 /r               | Pq,Qq           | MMX
PMULLW            | 66 0F D5 /r               | Vx,Wx           | SSE2
VPMULLW           | VEX.Lx.66.0F.WIG D5 /r    | Vx,Hx,Wx        | AVX
PSUBUSB           | NP 0F D8 /r               | Pq,Qq           | MMX
PSUBUSB           | 66 0F D8 /r               | Vx,Wx           | SSE2
VPSUBUSB          | VEX.Lx.66.0F.WIG D8 /r    | Vx,Hx,Wx        | AVX
PSUBUSW           | NP 0F D9 /r               | Pq,Qq           | MMX
PSUBUSW           | 66 0F D9 /r               | Vx,Wx           | SSE2
VPSUBUSW          | VEX.Lx.66.0F.WIG D9 /r    | Vx,Hx,Wx        | AVX
PMINUB            | NP 0F DA /r               | Pq,Qq           | MMX
PMINUB            | 66 0F DA /r               | Vx,Wx           | SSE2
VPMINUB           | VEX.Lx.66.0F.WIG DA /r    | Vx,Hx,Wx        | AVX
PAND              | NP 0F DB /r               | Pq,Qq           | MMX
PAND              | 66 0F DB /r               | Vx,Wx           | SSE2
VPAND             | VEX.Lx.66.0F.WIG DB /r    | Vx,Hx,Wx        | AVX
PADDUSB           | NP 0F DC /r               | Pq,Qq           | MMX
PADDUSB           | 66 0F DC /r               | Vx,Wx           | SSE2
VPADDUSB          | VEX.Lx.66.0F.WIG DC /r    | Vx,Hx,Wx        | AVX
PADDUSW           | NP 0F DD /r               | Pq,Qq           | MMX
PADDUSW           | 66 0F DD /r               | Vx,Wx           | SSE2
VPADDUSW          | VEX.Lx.66.0F.WIG DD /r    | Vx,Hx,Wx        | AVX
PMAXUB            | NP 0F DE /r               | Pq,Qq           | MMX
PMAXUB            | 66 0F DE /r               | Vx,Wx           | SSE2
VPMAXUB           | VEX.Lx.66.0F.WIG DE /r    | Vx,Hx,Wx        | AVX
PANDN             | NP 0F DF /r               | Pq,Qq           | MMX
PANDN             | 66 0F DF /r               | Vx,Wx           | SSE2
VPANDN            | VEX.Lx.66.0F.WIG DF /r    | Vx,Hx,Wx        | AVX
PAVGB             | NP 0F E0 /r               | Pq,Qq           | MMX
PAVGB             | 66 0F E0 /r               | Vx,Wx           | SSE2
VPAVGB            | VEX.Lx.66.0F.WIG E0 /r    | Vx,Hx,Wx        | AVX
PSRAW             | NP 0F E1 /r               | Pq,Qq           | MMX
PSRAW             | 66 0F E1 /r               | Vx,Wx           | SSE2
VPSRAW            | VEX.Lx.66.0F.WIG E1 /r    | Vx,Hx,Wdq       | AVX
PSRAD             | NP 0F E2 /r               | Pq,Qq           | MMX
PSRAD             | 66 0F E2 /r               | Vx,Wx           | SSE2
VPSRAD            | VEX.Lx.66.0F.WIG E2 /r    | Vx,Hx,Wdq       | AVX
PAVGW             | NP 0F E3 /r               | Pq,Qq           | MMX
PAVGW             | 66 0F E3 /r               | Vx,Wx           | SSE2
VPAVGW            | VEX.Lx.66.0F.WIG E3 /r    | Vx,Hx,Wx        | AVX
PMULHUW           | NP 0F E4 /r               | Pq,Qq           | MMX
PMULHUW           | 66 0F E4 /r               | Vx,Wx           | SSE2
VPMULHUW          | VEX.Lx.66.0F.WIG E4 /r    | Vx,Hx,Wx        | AVX
PMULHW            | NP 0F E5 /r               | Pq,Qq           | MMX
PMULHW            | 66 0F E5 /r               | Vx,Wx           | SSE2
VPMULHW           | VEX.Lx.66.0F.WIG E5 /r    | Vx,Hx,Wx        | AVX
PSUBSB            | NP 0F E8 /r               | Pq,Qq           | MMX
PSUBSB            | 66 0F E8 /r               | Vx,Wx           | SSE2
VPSUBSB           | VEX.Lx.66.0F.WIG E8 /r    | Vx,Hx,Wx        | AVX
PSUBSW            | NP 0F E9 /r               | Pq,Qq           | MMX
PSUBSW            | 66 0F E9 /r               | Vx,Wx           | SSE2
VPSUBSW           | VEX.Lx.66.0F.WIG E9 /r    | Vx,Hx,Wx        | AVX
PMINSW            | NP 0F EA /r               | Pq,Qq           | MMX
PMINSW            | 66 0F EA /r               | Vx,Wx           | SSE2
VPMINSW           | VEX.Lx.66.0F.WIG EA /r    | Vx,Hx,Wx        | AVX
POR               | NP 0F EB /r               | Pq,Qq           | MMX
POR               | 66 0F EB /r               | Vx,Wx           | SSE2
VPOR              | VEX.Lx.66.0F.WIG EB /r    | Vx,Hx,Wx        | AVX
PADDSB            | NP 0F EC /r               | Pq,Qq           | MMX
PADDSB            | 66 0F EC /r               | Vx,Wx           | SSE2
VPADDSB           | VEX.Lx.66.0F.WIG EC /r    | Vx,Hx,Wx        | AVX
PADDSW            | NP 0F ED /r               | Pq,Qq           | MMX
PADDSW            | 66 0F ED /r               | Vx,Wx           | SSE2
VPADDSW           | VEX.Lx.66.0F.WIG ED /r    | Vx,Hx,Wx        | AVX
PMAXSW            | NP 0F EE /r               | Pq,Qq           | MMX
PMAXSW            | 66 0F EE /r               | Vx,Wx           | SSE2
VPMAXSW           | VEX.Lx.66.0F.WIG EE /r    | Vx,Hx,Wx        | AVX
PXOR              | NP 0F EF /r               | Pq,Qq           | MMX
PXOR              | 66 0F EF /r               | Vx,Wx           | SSE2
VPXOR             | VEX.Lx.66.0F.WIG EF /r    | Vx,Hx,Wx        | AVX
PSLLW             | NP 0F F1 /r               | Pq,Qq           | MMX
PSLLW             | 66 0F F1 /r               | Vx,Wx           | SSE2
VPSLLW            | VEX.Lx.66.0F.WIG F1 /r    | Vx,Hx,Wdq       | AVX
PSLLD             | NP 0F F2 /r               | Pq,Qq           | MMX
PSLLD             | 66 0F F2 /r               | Vx,Wx           | SSE2
VPSLLD            | VEX.Lx.66.0F.WIG F2 /r    | Vx,Hx,Wdq       | AVX
PSLLQ             | NP 0F F3 /r               | Pq,Qq           | MMX
PSLLQ             | 66 0F F3 /r               | Vx,Wx           | SSE2
VPSLLQ            | VEX.Lx.66.0F.WIG F3 /r    | Vx,Hx,Wdq       | AVX
PMULUDQ           | NP 0F F4 /r               | Pq,Qq           | MMX
PMULUDQ           | 66 0F F4 /r               | Vx,Wx           | SSE2
VPMULUDQ          | VEX.Lx.66.0F.WIG F4 /r    | Vx,Hx,Wx        | AVX
PMADDWD           | NP 0F F5 /r               | Pq,Qq           | MMX
PMADDWD           | 66 0F F5 /r               | Vx,Wx           | SSE2
VPMADDWD          | VEX.Lx.66.0F.WIG F5 /r    | Vx,Hx,Wx        | AVX
PSADBW            | NP 0F F6 /r               | Pq,Qq           | MMX
PSADBW            | 66 0F F6 /r               | Vx,Wx           | SSE2
VPSADBW           | VEX.Lx.66.0F.WIG F6 /r    | Vx,Hx,Wx        | AVX
PSUBB             | NP 0F F8 /r               | Pq,Qq           | MMX
PSUBB             | 66 0F F8 /r               | Vx,Wx           | SSE2
VPSUBB            | VEX.Lx.66.0F.WIG F8 /r    | Vx,Hx,Wx        | AVX
PSUBW             | NP 0F F9 /r               | Pq,Qq           | MMX
PSUBW             | 66 0F F9 /r               | Vx,Wx           | SSE2
VPSUBW            | VEX.Lx.66.0F.WIG F9 /r    | Vx,Hx,Wx        | AVX
PSUBD             | NP 0F FA /r               | Pq,Qq           | MMX
PSUBD             | 66 0F FA /r               | Vx,Wx           | SSE2
VPSUBD            | VEX.Lx.66.0F.WIG FA /r    | Vx,Hx,Wx        | AVX
PSUBQ             | NP 0F FB /r               | Pq,Qq           | MMX
PSUBQ             | 66 0F FB /r               | Vx,Wx           | SSE2
VPSUBQ            | VEX.Lx.66.0F.WIG FB /r    | Vx,Hx,Wx        | AVX
PADDB             | NP 0F FC /r               | Pq,Qq           | MMX
PADDB             | 66 0F FC /r               | Vx,Wx           | SSE2
VPADDB            | VEX.Lx.66.0F.WIG FC /r    | Vx,Hx,Wx        | AVX
PADDW             | NP 0F FD /r               | Pq,Qq           | MMX
PADDW             | 66 0F FD /r               | Vx,Wx           | SSE2
VPADDW            | VEX.Lx.66.0F.WIG FD /r    | Vx,Hx,Wx        | AVX
PADDD             | NP 0F FE /r               | Pq,Qq           | MMX
PADDD             | 66 0F FE /r               | Vx,Wx           | SSE2
VPADDD            | VEX.Lx.66.0F.WIG FE /r    | Vx,Hx,Wx        | AVX
PINSRW            | NP 0F C4 /r               | Pq,Ewd,Ib       | SSE
PINSRW            | 66 0F C4 /r               | Vdq,Ewd,Ib      | SSE2
VPINSRW           | VEX.L0.66.0F.WIG C4 /r    | Vdq,Hdq,Ewd,Ib  | AVX
PEXTRW            | NP 0F C5 /r               | Gd,Nq,Ib        | SSE
PEXTRW            | 66 0F C5 /r               | Gd,Udq,Ib       | SSE2
VPEXTRW           | VEX.L0.66.0F.WIG C5 /r    | Gd,Udq,Ib       | AVX
PSHUFB            | NP 0F 38 00 /r            | Pq,Qq           | SSSE3
PSHUFB            | 66 0F 38 00 /r            | Vx,Wx           | SSSE3
VPSHUFB           | VEX.Lx.66.0F38.WIG 00 /r  | Vx,Hx,Wx        | AVX
PHADDW            | NP 0F 38 01 /r            | Pq,Qq           | SSSE3
PHADDW            | 66 0F 38 01 /r            | Vx,Wx           | SSSE3
VPHADDW           | VEX.Lx.66.0F38.WIG 01 /r  | Vx,Hx,Wx        | AVX
PHADDD            | NP 0F 38 02 /r            | Pq,Qq           | SSSE3
PHADDD            | 66 0F 38 02 /r            | Vx,Wx           | SSSE3
VPHADDD           | VEX.Lx.66.0F38.WIG 02 /r  | Vx,Hx,Wx        | AVX
PHADDSW           | NP 0F 38 03 /r            | Pq,Qq           | SSSE3
PHADDSW           | 66 0F 38 03 /r            | Vx,Wx           | SSSE3
VPHADDSW          | VEX.Lx.66.0F38.WIG 03 /r  | Vx,Hx,Wx        | AVX
PMADDUBSW         | NP 0F 38 04 /r            | Pq,Qq           | SSSE3
PMADDUBSW         | 66 0F 38 04 /r            | Vx,Wx           | SSSE3
VPMADDUBSW        | VEX.Lx.66.0F38.WIG 04 /r  | Vx,Hx,Wx        | AVX
PHSUBW            | NP 0F 38 05 /r            | Pq,Qq           | SSSE3
PHSUBW            | 66 0F 38 05 /r            | Vx,Wx           | SSSE3
VPHSUBW           | VEX.Lx.66.0F38.WIG 05 /r  | Vx,Hx,Wx        | AVX
PHSUBD            | NP 0F 38 06 /r            | Pq,Qq           | SSSE3
PHSUBD            | 66 0F 38 06 /r            | Vx,Wx           | SSSE3
VPHSUBD           | VEX.Lx.66.0F38.WIG 06 /r  | Vx,Hx,Wx        | AVX
PHSUBSW           | NP 0F 38 07 /r            | Pq,Qq           | SSSE3
PHSUBSW           | 66 0F 38 07 /r            | Vx,Wx           | SSSE3
VPHSUBSW          | VEX.Lx.66.0F38.WIG 07 /r  | Vx,Hx,Wx        | AVX
PSIGNB            | NP 0F 38 08 /r            | Pq,Qq           | SSSE3
PSIGNB            | 66 0F 38 08 /r            | Vx,Wx           | SSSE3
VPSIGNB           | VEX.Lx.66.0F38.WIG 08 /r  | Vx,Hx,Wx        | AVX
PSIGNW            | NP 0F 38 09 /r            | Pq,Qq           | SSSE3
PSIGNW            | 66 0F 38 09 /r            | Vx,Wx           | SSSE3
VPSIGNW           | VEX.Lx.66.0F38.WIG 09 /r  | Vx,Hx,Wx        | AVX
PSIGND            | NP 0F 38 0A /r            | Pq,Qq           | SSSE3
PSIGND            | 66 0F 38 0A /r            | Vx,Wx           | SSSE3
VPSIGND           | VEX.Lx.66.0F38.WIG 0A /r  | Vx,Hx,Wx        | AVX
PMULHRSW          | NP 0F 38 0B /r            | Pq,Qq           | SSSE3
PMULHRSW          | 66 0F 38 0B /r            | Vx,Wx           | SSSE3
VPMULHRSW         | VEX.Lx.66.0F38.WIG 0B /r  | Vx,Hx,Wx        | AVX
PABSB             | NP 0F 38 1C /r            | Pq,Qq           | SSSE3
PABSB             | 66 0F 38 1C /r            | Vx,Wx           | SSSE3
VPABSB            | VEX.Lx.66.0F38.WIG 1C /r  | Vx,Wx           | AVX
PABSW             | NP 0F 38 1D /r            | Pq,Qq           | SSSE3
PABSW             | 66 0F 38 1D /r            | Vx,Wx           | SSSE3
VPABSW            | VEX.Lx.66.0F38.WIG 1D /r  | Vx,Wx           | AVX
PABSD             | NP 0F 38 1E /r            | Pq,Qq           | SSSE3
PABSD             | 66 0F 38 1E /r            | Vx,Wx           | SSSE3
VPABSD            | VEX.Lx.66.0F38.WIG 1E /r  | Vx,Wx           | AVX
PALIGNR           | NP 0F 3A 0F /r            | Pq,Qq,Ib        | SSSE3
PALIGNR           | 66 0F 3A 0F /r            | Vx,Wx,Ib        | SSSE3
VPALIGNR          | VEX.Lx.66.0F3A.WIG 0F /r  | Vx,Hx,Wx,Ib     | AVX
PBLENDVB          | 66 0F 38 10 /r            | Vdq,Wdq,XMM0    | SSE41
BLENDVPS          | 66 0F 38 14 /r            | Vdq,Wdq,XMM0    | SSE41
BLENDVPD          | 66 0F 38 15 /r            | Vdq,Wdq,XMM0    | SSE41
PTEST             | 66 0F 38 17 /r            | Vdq,Wdq         | SSE41
VPTEST            | VEX.Lx.66.0F38.WIG 17 /r  | Vx,Wx           | AVX
PMOVSXBW          | 66 0F 38 20 /r            | Vdq,Wsd         | SSE41
VPMOVSXBW         | VEX.L0.66.0F38.WIG 20 /r  | Vdq,Wsd         | AVX
VPMOVSXBW         | VEX.L1.66.0F38.WIG 20 /r  | Vqq,Wdq         | AVX2
PMOVSXBD          | 66 0F 38 21 /r            | Vdq,Wss         | SSE41
VPMOVSXBD         | VEX.L0.66.0F38.WIG 21 /r  | Vdq,Wss         | AVX
VPMOVSXBD         | VEX.L1.66.0F38.WIG 21 /r  | Vqq,Wsd         | AVX2
PMOVSXBQ          | 66 0F 38 22 /r            | Vdq,Ww          | SSE41
VPMOVSXBQ         | VEX.L0.66.0F38.WIG 22 /r  | Vdq,Ww          | AVX
VPMOVSXBQ         | VEX.L1.66.0F38.WIG 22 /r  | Vqq,Wss         | AVX2
PMOVSXWD          | 66 0F 38 23 /r            | Vdq,Wsd         | SSE41
VPMOVSXWD         | VEX.L0.66.0F38.WIG 23 /r  | Vdq,Wsd         | AVX
VPMOVSXWD         | VEX.L1.66.0F38.WIG 23 /r  | Vqq,Wdq         | AVX2
PMOVSXWQ          | 66 0F 38 24 /r            | Vdq,Wss         | SSE41
VPMOVSXWQ         | VEX.L0.66.0F38.WIG 24 /r  | Vdq,Wss         | AVX
VPMOVSXWQ         | VEX.L1.66.0F38.WIG 24 /r  | Vqq,Wsd         | AVX2
PMOVSXDQ          | 66 0F 38 25 /r            | Vdq,Wsd         | SSE41
VPMOVSXDQ         | VEX.L0.66.0F38.WIG 25 /r  | Vdq,Wsd         | AVX
VPMOVSXDQ         | VEX.L1.66.0F38.WIG 25 /r  | Vqq,Wdq         | AVX2
PMOVZXBW          | 66 0F 38 30 /r            | Vdq,Wsd         | SSE41
VPMOVZXBW         | VEX.L0.66.0F38.WIG 30 /r  | Vdq,Wsd         | AVX
VPMOVZXBW         | VEX.L1.66.0F38.WIG 30 /r  | Vqq,Wdq         | AVX2
PMOVZXBD          | 66 0F 38 31 /r            | Vdq,Wss         | SSE41
VPMOVZXBD         | VEX.L0.66.0F38.WIG 31 /r  | Vdq,Wss         | AVX
VPMOVZXBD         | VEX.L1.66.0F38.WIG 31 /r  | Vqq,Wsd         | AVX2
PMOVZXBQ          | 66 0F 38 32 /r            | Vdq,Ww          | SSE41
VPMOVZXBQ         | VEX.L0.66.0F38.WIG 32 /r  | Vdq,Ww          | AVX
VPMOVZXBQ         | VEX.L1.66.0F38.WIG 32 /r  | Vqq,Wss         | AVX2
PMOVZXWD          | 66 0F 38 33 /r            | Vdq,Wsd         | SSE41
VPMOVZXWD         | VEX.L0.66.0F38.WIG 33 /r  | Vdq,Wsd         | AVX
VPMOVZXWD         | VEX.L1.66.0F38.WIG 33 /r  | Vqq,Wdq         | AVX2
PMOVZXWQ          | 66 0F 38 34 /r            | Vdq,Wss         | SSE41
VPMOVZXWQ         | VEX.L0.66.0F38.WIG 34 /r  | Vdq,Wss         | AVX
VPMOVZXWQ         | VEX.L1.66.0F38.WIG 34 /r  | Vqq,Wsd         | AVX2
PMOVZXDQ          | 66 0F 38 35 /r            | Vdq,Wsd         | SSE41
VPMOVZXDQ         | VEX.L0.66.0F38.WIG 35 /r  | Vdq,Wsd         | AVX
VPMOVZXDQ         | VEX.L1.66.0F38.WIG 35 /r  | Vqq,Wdq         | AVX2
PMULDQ            | 66 0F 38 28 /r            | Vx,Wx           | SSE41
VPMULDQ           | VEX.Lx.66.0F38.WIG 28 /r  | Vx,Hx,Wx        | AVX
PCMPEQQ           | 66 0F 38 29 /r            | Vx,Wx           | SSE41
VPCMPEQQ          | VEX.Lx.66.0F38.WIG 29 /r  | Vx,Hx,Wx        | AVX
PACKUSDW          | 66 0F 38 2B /r            | Vx,Wx           | SSE41
VPACKUSDW         | VEX.Lx.66.0F38.WIG 2B /r  | Vx,Hx,Wx        | AVX
PCMPGTQ           | 66 0F 38 37 /r            | Vx,Wx           | SSE42
VPCMPGTQ          | VEX.Lx.66.0F38.WIG 37 /r  | Vx,Hx,Wx        | AVX
PMINSB            | 66 0F 38 38 /r            | Vx,Wx           | SSE41
VPMINSB           | VEX.Lx.66.0F38.WIG 38 /r  | Vx,Hx,Wx        | AVX
PMINSD            | 66 0F 38 39 /r            | Vx,Wx           | SSE41
VPMINSD           | VEX.Lx.66.0F38.WIG 39 /r  | Vx,Hx,Wx        | AVX
PMINUW            | 66 0F 38 3A /r            | Vx,Wx           | SSE41
VPMINUW           | VEX.Lx.66.0F38.WIG 3A /r  | Vx,Hx,Wx        | AVX
PMINUD            | 66 0F 38 3B /r            | Vx,Wx           | SSE41
VPMINUD           | VEX.Lx.66.0F38.WIG 3B /r  | Vx,Hx,Wx        | AVX
PMAXSB            | 66 0F 38 3C /r            | Vx,Wx           | SSE41
VPMAXSB           | VEX.Lx.66.0F38.WIG 3C /r  | Vx,Hx,Wx        | AVX
PMAXSD            | 66 0F 38 3D /r            | Vx,Wx           | SSE41
VPMAXSD           | VEX.Lx.66.0F38.WIG 3D /r  | Vx,Hx,Wx        | AVX
PMAXUW            | 66 0F 38 3E /r            | Vx,Wx           | SSE41
VPMAXUW           | VEX.Lx.66.0F38.WIG 3E /r  | Vx,Hx,Wx        | AVX
PMAXUD            | 66 0F 38 3F /r            | Vx,Wx           | SSE41
VPMAXUD           | VEX.Lx.66.0F38.WIG 3F /r  | Vx,Hx,Wx        | AVX
PMULLD            | 66 0F 38 40 /r            | Vx,Wx           | SSE41
VPMULLD           | VEX.Lx.66.0F38.WIG 40 /r  | Vx,Hx,Wx        | AVX
MOVNTDQA          | 66 0F 38 2A /r            | Vdq,Mx          | SSE41
VMOVNTDQA         | VEX.Lx.66.0F38.WIG 2A /r  | Vx,Mx           | AVX
PHMINPOSUW        | 66 0F 38 41 /r            | Vdq,Wdq         | SSE41
VPHMINPOSUW       | VEX.L0.66.0F38.WIG 41 /r  | Vdq,Wdq         | AVX
ROUNDPS           | 66 0F 3A 08 /r            | Vx,Wx,Ib        | SSE41
VROUNDPS          | VEX.Lx.66.0F3A.WIG 08 /r  | Vx,Wx,Ib        | AVX
ROUNDPD           | 66 0F 3A 09 /r            | Vx,Wx,Ib        | SSE41
VROUNDPD          | VEX.Lx.66.0F3A.WIG 09 /r  | Vx,Wx,Ib        | AVX
ROUNDSS           | 66 0F 3A 0A /r            | Vdq,Wss,Ib      | SSE41
VROUNDSS          | VEX.LIG.66.0F3A.WIG 0A /r | Vdq,Hdq,Wss,Ib  | AVX
ROUNDSD           | 66 0F 3A 0B /r            | Vdq,Wsd,Ib      | SSE41
VROUNDSD          | VEX.LIG.66.0F3A.WIG 0B /r | Vdq,Hdq,Wsd,Ib  | AVX
BLENDPS           | 66 0F 3A 0C /r            | Vx,Wx,Ib        | SSE41
VBLENDPS          | VEX.Lx.66.0F3A.WIG 0C /r  | Vx,Hx,Wx,Ib     | AVX
BLENDPD           | 66 0F 3A 0D /r            | Vx,Wx,Ib        | SSE41
VBLENDPD          | VEX.Lx.66.0F3A.WIG 0D /r  | Vx,Hx,Wx,Ib     | AVX
PBLENDW           | 66 0F 3A 0E /r            | Vx,Wx,Ib        | SSE41
VPBLENDW          | VEX.Lx.66.0F3A.WIG 0E /r  | Vx,Hx,Wx,Ib     | AVX
DPPS              | 66 0F 3A 40 /r            | Vx,Wx,Ib        | SSE41
VDPPS             | VEX.Lx.66.0F3A.WIG 40 /r  | Vx,Hx,Wx,Ib     | AVX
DPPD              | 66 0F 3A 41 /r            | Vdq,Wdq,Ib      | SSE41
VDPPD             | VEX.L0.66.0F3A.WIG 41 /r  | Vdq,Hdq,Wdq,Ib  | AVX
MPSADBW           | 66 0F 3A 42 /r            | Vx,Wx,Ib        | SSE41
VMPSADBW          | VEX.Lx.66.0F3A.WIG 42 /r  | Vx,Hx,Wx,Ib     | AVX
PCLMULQDQ         | 66 0F 3A 44 /r            | Vdq,Wdq,Ib      | CLMUL
VPCLMULQDQ        | VEX.Lx.66.0F3A.WIG 44 /r  | Vx,Hx,Wx,Ib     | AVX
PCMPESTRM         | 66 0F 3A 60 /r            | Vdq,Wdq,Ib      | SSE42
VPCMPESTRM        | VEX.L0.66.0F3A.WIG 60 /r  | Vdq,Wdq,Ib      | AVX
PCMPESTRI         | 66 0F 3A 61 /r            | Vdq,Wdq,Ib      | SSE42
VPCMPESTRI        | VEX.L0.66.0F3A.WIG 61 /r  | Vdq,Wdq,Ib      | AVX
PCMPISTRM         | 66 0F 3A 62 /r            | Vdq,Wdq,Ib      | SSE42
VPCMPISTRM        | VEX.L0.66.0F3A.WIG 62 /r  | Vdq,Wdq,Ib      | AVX
PCMPISTRI         | 66 0F 3A 63 /r            | Vdq,Wdq,Ib      | SSE42
VPCMPISTRI        | VEX.L0.66.0F3A.WIG 63 /r  | Vdq,Wdq,Ib      | AVX
PEXTRB            | 66 0F 3A 14 /r            | Ebd,Vdq,Ib      | SSE41
VPEXTRB           | VEX.L0.66.0F3A.WIG 14 /r  | Ebd,Vdq,Ib      | AVX
PEXTRW            | 66 0F 3A 15 /r            | Ewd,Vdq,Ib      | SSE41
VPEXTRW           | VEX.L0.66.0F3A.WIG 15 /r  | Ewd,Vdq,Ib      | AVX
PEXTRD            | 66 0F 3A 16 /r            | Ed,Vdq,Ib       | SSE41
VPEXTRD           | VEX.L0.66.0F3A.WIG 16 /r  | Ed,Vdq,Ib       | AVX
EXTRACTPS         | 66 0F 3A 17 /r            | Ed,Vdq,Ib       | SSE41
VEXTRACTPS        | VEX.L0.66.0F3A.WIG 17 /r  | Ed,Vdq,Ib       | AVX
PINSRB            | 66 0F 3A 20 /r            | Vdq,Ebd,Ib      | SSE41
VPINSRB           | VEX.L0.66.0F3A.WIG 20 /r  | Vdq,Hdq,Ebd,Ib  | AVX
INSERTPS          | 66 0F 3A 21 /r            | Vdq,Wss,Ib      | SSE41
VINSERTPS         | VEX.L0.66.0F3A.WIG 21 /r  | Vdq,Hdq,Wss,Ib  | AVX
PINSRD            | 66 0F 3A 22 /r            | Vdq,Ed,Ib       | SSE41
VPINSRD           | VEX.L0.66.0F3A.WIG 22 /r  | Vdq,Hdq,Ed,Ib   | AVX
AESIMC            | 66 0F 38 DB /r            | Vdq,Wdq         | AES
VAESIMC           | VEX.L0.66.0F38.WIG DB /r  | Vdq,Wdq         | AVX
AESENC            | 66 0F 38 DC /r            | Vdq,Wdq         | AES
VAESENC           | VEX.Lx.66.0F38.WIG DC /r  | Vx,Hx,Wx        | AVX
AESENCLAST        | 66 0F 38 DD /r            | Vdq,Wdq         | AES
VAESENCLAST       | VEX.Lx.66.0F38.WIG DD /r  | Vx,Hx,Wx        | AVX
AESDEC            | 66 0F 38 DE /r            | Vdq,Wdq         | AES
VAESDEC           | VEX.Lx.66.0F38.WIG DE /r  | Vx,Hx,Wx        | AVX
AESDECLAST        | 66 0F 38 DF /r            | Vdq,Wdq         | AES
VAESDECLAST       | VEX.Lx.66.0F38.WIG DF /r  | Vx,Hx,Wx        | AVX
AESKEYGENASSIST   | 66 0F 3A DF /r            | Vdq,Wdq,Ib      | AES
VAESKEYGENASSIST  | VEX.L0.66.0F3A.WIG DF /r  | Vdq,Wdq,Ib      | AVX
SHA1NEXTE         | NP 0F 38 C8 /r            | Vdq,Wdq         | SSE2
SHA1MSG1          | NP 0F 38 C9 /r            | Vdq,Wdq         | SSE2
SHA1MSG2          | NP 0F 38 CA /r            | Vdq,Wdq         | SSE2
SHA256RNDS2       | NP 0F 38 CB /r            | Vdq,Wdq,XMM0    | SSE2
SHA256MSG1        | NP 0F 38 CC /r            | Vdq,Wdq         | SSE2
SHA256MSG2        | NP 0F 38 CD /r            | Vdq,Wdq         | SSE2
SHA1RNDS4         | NP 0F 3A CC /r            | Vdq,Wdq,Ib      | SSE2
GF2P8MULB         | 66 0F 38 CF /r            | Vdq,Wdq         | SSE2
VGF2P8MULB        | VEX.Lx.66.0F38.W0 CF /r   | Vx,Hx,Wx        | AVX
GF2P8AFFINEQB     | 66 0F 3A CE /r            | Vdq,Wdq,Ib      | SSE2
VGF2P8AFFINEQB    | VEX.Lx.66.0F3A.W1 CE /r   | Vx,Hx,Wx,Ib     | AVX
GF2P8AFFINEINVQB  | 66 0F 3A CF /r            | Vdq,Wdq,Ib      | SSE2
VGF2P8AFFINEINVQB | VEX.Lx.66.0F3A.W1 CF /r   | Vx,Hx,Wx,Ib     | AVX

# AVX and AVX2 only
VBROADCASTSS      | VEX.Lx.66.0F38.W0 18 /r   | Vx,Md           | AVX
VBROADCASTSD      | VEX.L1.66.0F38.W0 19 /r   | Vqq,Mq          | AVX
VBROADCASTF128    | VEX.L1.66.0F38.W0 1A /r   | Vqq,Mdq         | AVX
VINSERTF128       | VEX.L1.66.0F3A.W0 18 /r   | Vqq,Hqq,Wdq,Ib  | AVX
VEXTRACTF128      | VEX.L1.66.0F3A.W0 19 /r   | Wdq,Vqq,Ib      | AVX
VPERM2F128        | VEX.L1.66.0F3A.W0 06 /r   | Vqq,Hqq,Wqq,Ib  | AVX
VPERMILPS         | VEX.Lx.66.0F38.W0 0C /r   | Vx,Hx,Wx        | AVX
VPERMILPS         | VEX.Lx.66.0F3A.W0 04 /r   | Vx,Wx,Ib        | AVX
VPERMILPD         | VEX.Lx.66.0F38.W0 0D /r   | Vx,Hx,Wx        | AVX
VPERMILPD         | VEX.Lx.66.0F3A.W0 05 /r   | Vx,Wx,Ib        | AVX
VTESTPS           | VEX.Lx.66.0F38.W0 0E /r   | Vx,Wx           | AVX
VTESTPD           | VEX.Lx.66.0F38.W0 0F /r   | Vx,Wx           | AVX
VMASKMOVPS        | VEX.Lx.66.0F38.W0 2C /r   | Vx,Hx,Mx        | AVX
VMASKMOVPD        | VEX.Lx.66.0F38.W0 2D /r   | Vx,Hx,Mx        | AVX
VMASKMOVPS        | VEX.Lx.66.0F38.W0 2E /r   | Mx,Hx,Vx        | AVX
VMASKMOVPD        | VEX.Lx.66.0F38.W0 2F /r   | Mx,Hx,Vx        | AVX
VBLENDVPS         | VEX.Lx.66.0F3A.W0 4A /r   | Vx,Hx,Wx,Lx     | AVX
VBLENDVPD         | VEX.Lx.66.0F3A.W0 4B /r   | Vx,Hx,Wx,Lx     | AVX
VPBLENDVB         | VEX.Lx.66.0F3A.W0 4C /r   | Vx,Hx,Wx,Lx     | AVX
VCVTPH2PS         | VEX.Lx.66.0F38.W0 13 /r   | Vx,Whx          | AVX
VCVTPS2PH         | VEX.Lx.66.0F3A.W0 1D /r   | Whx,Vx,Ib       | AVX
VPBROADCASTB      | VEX.Lx.66.0F38.W0 78 /r   | Vx,Wb           | AVX2
VPBROADCASTW      | VEX.Lx.66.0F38.W0 79 /r   | Vx,Ww           | AVX2
VPBROADCASTD      | VEX.Lx.66.0F38.W0 58 /r   | Vx,Wss          | AVX2
VPBROADCASTQ      | VEX.Lx.66.0F38.W0 59 /r   | Vx,Wsd          | AVX2
VBROADCASTSS      | VEX.Lx.66.0F38.W0 18 /r   | Vx,Udq          | AVX2
VBROADCASTSD      | VEX.L1.66.0F38.W0 19 /r   | Vqq,Udq         | AVX2
VBROADCASTI128    | VEX.L1.66.0F38.W0 5A /r   | Vqq,Mdq         | AVX2
VINSERTI128       | VEX.L1.66.0F3A.W0 38 /r   | Vqq,Hqq,Wdq,Ib  | AVX2
VEXTRACTI128      | VEX.L1.66.0F3A.W0 39 /r   | Wdq,Vqq,Ib      | AVX2
VPERM2I128        | VEX.L1.66.0F3A.W0 46 /r   | Vqq,Hqq,Wqq,Ib  | AVX2
VPERMD            | VEX.L1.66.0F38.W0 36 /r   | Vqq,Hqq,Wqq     | AVX2
VPERMPS           | VEX.L1.66.0F38.W0 16 /r   | Vqq,Hqq,Wqq     | AVX2
VPERMQ            | VEX.L1.66.0F3A.W1 00 /r   | Vqq,Wqq,Ib      | AVX2
VPERMPD           | VEX.L1.66.0F3A.W1 01 /r   | Vqq,Wqq,Ib      | AVX2
VPBLENDD          | VEX.Lx.66.0F3A.W0 02 /r   | Vx,Hx,Wx,Ib     | AVX2
VPSLLVD           | VEX.Lx.66.0F38.W0 47 /r   | Vx,Hx,Wx        | AVX2
VPSLLVQ           | VEX.Lx.66.0F38.W1 47 /r   | Vx,Hx,Wx        | AVX2
VPSRLVD           | VEX.Lx.66.0F38.W0 45 /r   | Vx,Hx,Wx        | AVX2
VPSRLVQ           | VEX.Lx.66.0F38.W1 45 /r   | Vx,Hx,Wx        | AVX2
VPSRAVD           | VEX.Lx.66.0F38.W0 46 /r   | Vx,Hx,Wx        | AVX2
VPMASKMOVD        | VEX.Lx.66.0F38.W0 8C /r   | Vx,Hx,Mx        | AVX2
VPMASKMOVQ        | VEX.Lx.66.0F38.W1 8C /r   | Vx,Hx,Mx        | AVX2
VPMASKMOVD        | VEX.Lx.66.0F38.W0 8E /r   | Mx,Hx,Vx        | AVX2
VPMASKMOVQ        | VEX.Lx.66.0F38.W1 8E /r   | Mx,Hx,Vx        | AVX2
VPGATHERDD        | VEX.L0.66.0F38.W0 90 /r   | Vdq,VMxd,Hdq    | AVX2
VPGATHERDD        | VEX.L1.66.0F38.W0 90 /r   | Vqq,VMyd,Hqq    | AVX2
VPGATHERDQ        | VEX.L0.66.0F38.W1 90 /r   | Vdq,VMxq,Hdq    | AVX2
VPGATHERDQ        | VEX.L1.66.0F38.W1 90 /r   | Vqq,VMxq,Hqq    | AVX2
VPGATHERQD        | VEX.L0.66.0F38.W0 91 /r   | Vdq,VMxd,Hdq    | AVX2
VPGATHERQD        | VEX.L1.66.0F38.W0 91 /r   | Vdq,VMyd,Hdq    | AVX2
VPGATHERQQ        | VEX.L0.66.0F38.W1 91 /r   | Vdq,VMxq,Hdq    | AVX2
VPGATHERQQ        | VEX.L1.66.0F38.W1 91 /r   | Vqq,VMyq,Hqq    | AVX2
VGATHERDPS        | VEX.L0.66.0F38.W0 92 /r   | Vdq,VMxd,Hdq    | AVX2
VGATHERDPS        | VEX.L1.66.0F38.W0 92 /r   | Vqq,VMyd,Hqq    | AVX2
VGATHERDPD        | VEX.L0.66.0F38.W1 92 /r   | Vdq,VMxq,Hdq    | AVX2
VGATHERDPD        | VEX.L1.66.0F38.W1 92 /r   | Vqq,VMxq,Hqq    | AVX2
VGATHERQPS        | VEX.L0.66.0F38.W0 93 /r   | Vdq,VMxd,Hdq    | AVX2
VGATHERQPS        | VEX.L1.66.0F38.W0 93 /r   | Vdq,VMyd,Hdq    | AVX2
VGATHERQPD        | VEX.L0.66.0F38.W1 93 /r   | Vdq,VMxq,Hdq    | AVX2
VGATHERQPD        | VEX.L1.66.0F38.W1 93 /r   | Vqq,VMyq,Hqq    | AVX2

# AVX-VNNI
VPDPBUSD          | VEX.Lx.66.0F38.W0 50 /r   | Vx,Hx,Wx        | AVX2
VPDPBUSDS         | VEX.Lx.66.0F38.W0 51 /r   | Vx,Hx,Wx        | AVX2
VPDPWSSD          | VEX.Lx.66.0F38.W0 52 /r   | Vx,Hx,Wx        | AVX2
VPDPWSSDS         | VEX.Lx.66.0F38.W0 53 /r   | Vx,Hx,Wx        | AVX2

# AVX-IFMA: the VEX forms of AVX512IFMA's multiply-adds
VPMADD52LUQ       | VEX.Lx.66.0F38.W1 B4 /r   | Vx,Hx,Wx        | AVXIFMA
VPMADD52HUQ       | VEX.Lx.66.0F38.W1 B5 /r   | Vx,Hx,Wx        | AVXIFMA

# AVX-VNNI-INT8: signed and unsigned bytes by the prefix
VPDPBSSD          | VEX.Lx.F2.0F38.W0 50 /r   | Vx,Hx,Wx        | AVXVNNIINT8
VPDPBSSDS         | VEX.Lx.F2.0F38.W0 51 /r   | Vx,Hx,Wx        | AVXVNNIINT8
VPDPBSUD          | VEX.Lx.F3.0F38.W0 50 /r   | Vx,Hx,Wx        | AVXVNNIINT8
VPDPBSUDS         | VEX.Lx.F3.0F38.W0 51 /r   | Vx,Hx,Wx        | AVXVNNIINT8
VPDPBUUD          | VEX.Lx.0F38.W0 50 /r      | Vx,Hx,Wx        | AVXVNNIINT8
VPDPBUUDS         | VEX.Lx.0F38.W0 51 /r      | Vx,Hx,Wx        | AVXVNNIINT8

# AVX-NE-CONVERT: BF16 and FP16 elements to single precision, and single to BF16 with VEX
VBCSTNEBF162PS    | VEX.Lx.F3.0F38.W0 B1 /r   | Vx,Mw           | AVXNECONVERT
VBCSTNESH2PS      | VEX.Lx.66.0F38.W0 B1 /r   | Vx,Mw           | AVXNECONVERT
VCVTNEEBF162PS    | VEX.Lx.F3.0F38.W0 B0 /r   | Vx,Mx           | AVXNECONVERT
VCVTNEEPH2PS      | VEX.Lx.66.0F38.W0 B0 /r   | Vx,Mx           | AVXNECONVERT
VCVTNEOBF162PS    | VEX.Lx.F2.0F38.W0 B0 /r   | Vx,Mx           | AVXNECONVERT
VCVTNEOPH2PS      | VEX.Lx.0F38.W0 B0 /r      | Vx,Mx           | AVXNECONVERT
VCVTNEPS2BF16     | VEX.Lx.F3.0F38.W0 72 /r   | Vhx,Wx          | AVXNECONVERT

# FMA
VFMADDSUB132PS    | VEX.Lx.66.0F38.W0 96 /r   | Vx,Hx,Wx        | FMA
VFMADDSUB132PD    | VEX.Lx.66.0F38.W1 96 /r   | Vx,Hx,Wx        | FMA
VFMADDSUB213PS    | VEX.Lx.66.0F38.W0 A6 /r   | Vx,Hx,Wx        | FMA
VFMADDSUB213PD    | VEX.Lx.66.0F38.W1 A6 /r   | Vx,Hx,Wx        | FMA
VFMADDSUB231PS    | VEX.Lx.66.0F38.W0 B6 /r   | Vx,Hx,Wx        | FMA
VFMADDSUB231PD    | VEX.Lx.66.0F38.W1 B6 /r   | Vx,Hx,Wx        | FMA
VFMSUBADD132PS    | VEX.Lx.66.0F38.W0 97 /r   | Vx,Hx,Wx        | FMA
VFMSUBADD132PD    | VEX.Lx.66.0F38.W1 97 /r   | Vx,Hx,Wx        | FMA
VFMSUBADD213PS    | VEX.Lx.66.0F38.W0 A7 /r   | Vx,Hx,Wx        | FMA
VFMSUBADD213PD    | VEX.Lx.66.0F38.W1 A7 /r   | Vx,Hx,Wx        | FMA
VFMSUBADD231PS    | VEX.Lx.66.0F38.W0 B7 /r   | Vx,Hx,Wx        | FMA
VFMSUBADD231PD    | VEX.Lx.66.0F38.W1 B7 /r   | Vx,Hx,Wx        | FMA
VFMADD132PS       | VEX.Lx.66.0F38.W0 98 /r   | Vx,Hx,Wx        | FMA
VFMADD132PD       | VEX.Lx.66.0F38.W1 98 /r   | Vx,Hx,Wx        | FMA
VFMADD132SS       | VEX.LIG.66.0F38.W0 99 /r  | Vdq,Hdq,Wss     | FMA
VFMADD132SD       | VEX.LIG.66.0F38.W1 99 /r  | Vdq,Hdq,Wsd     | FMA
VFMADD213PS       | VEX.Lx.66.0F38.W0 A8 /r   | Vx,Hx,Wx        | FMA
VFMADD213PD       | VEX.Lx.66.0F38.W1 A8 /r   | Vx,Hx,Wx        | FMA
VFMADD213SS       | VEX.LIG.66.0F38.W0 A9 /r  | Vdq,Hdq,Wss     | FMA
VFMADD213SD       | VEX.LIG.66.0F38.W1 A9 /r  | Vdq,Hdq,Wsd     | FMA
VFMADD231PS       | VEX.Lx.66.0F38.W0 B8 /r   | Vx,Hx,Wx        | FMA
VFMADD231PD       | VEX.Lx.66.0F38.W1 B8 /r   | Vx,Hx,Wx        | FMA
VFMADD231SS       | VEX.LIG.66.0F38.W0 B9 /r  | Vdq,Hdq,Wss     | FMA
VFMADD231SD       | VEX.LIG.66.0F38.W1 B9 /r  | Vdq,Hdq,Wsd     | FMA
VFMSUB132PS       | VEX.Lx.66.0F38.W0 9A /r   | Vx,Hx,Wx        | FMA
VFMSUB132PD       | VEX.Lx.66.0F38.W1 9A /r   | Vx,Hx,Wx        | FMA
VFMSUB132SS       | VEX.LIG.66.0F38.W0 9B /r  | Vdq,Hdq,Wss     | FMA
VFMSUB132SD       | VEX.LIG.66.0F38.W1 9B /r  | Vdq,Hdq,Wsd     | FMA
VFMSUB213PS       | VEX.Lx.66.0F38.W0 AA /r   | Vx,Hx,Wx        | FMA
VFMSUB213PD       | VEX.Lx.66.0F38.W1 AA /r   | Vx,Hx,Wx        | FMA
VFMSUB213SS       | VEX.LIG.66.0F38.W0 AB /r  | Vdq,Hdq,Wss     | FMA
VFMSUB213SD       | VEX.LIG.66.0F38.W1 AB /r  | Vdq,Hdq,Wsd     | FMA
VFMSUB231PS       | VEX.Lx.66.0F38.W0 BA /r   | Vx,Hx,Wx        | FMA
VFMSUB231PD       | VEX.Lx.66.0F38.W1 BA /r   | Vx,Hx,Wx        | FMA
VFMSUB231SS       | VEX.LIG.66.0F38.W0 BB /r  | Vdq,Hdq,Wss     | FMA
VFMSUB231SD       | VEX.LIG.66.0F38.W1 BB /r  | Vdq,Hdq,Wsd     | FMA
VFNMADD132PS      | VEX.Lx.66.0F38.W0 9C /r   | Vx,Hx,Wx        | FMA
VFNMADD132PD      | VEX.Lx.66.0F38.W1 9C /r   | Vx,Hx,Wx        | FMA
VFNMADD132SS      | VEX.LIG.66.0F38.W0 9D /r  | Vdq,Hdq,Wss     | FMA
VFNMADD132SD      | VEX.LIG.66.0F38.W1 9D /r  | Vdq,Hdq,Wsd     | FMA
VFNMADD213PS      | VEX.Lx.66.0F38.W0 AC /r   | Vx,Hx,Wx        | FMA
VFNMADD213PD      | VEX.Lx.66.0F38.W1 AC /r   | Vx,Hx,Wx        | FMA
VFNMADD213SS      | VEX.LIG.66.0F38.W0 AD /r  | Vdq,Hdq,Wss     | FMA
VFNMADD213SD      | VEX.LIG.66.0F38.W1 AD /r  | Vdq,Hdq,Wsd     | FMA
VFNMADD231PS      | VEX.Lx.66.0F38.W0 BC /r   | Vx,Hx,Wx        | FMA
VFNMADD231PD      | VEX.Lx.66.0F38.W1 BC /r   | Vx,Hx,Wx        | FMA
VFNMADD231SS      | VEX.LIG.66.0F38.W0 BD /r  | Vdq,Hdq,Wss     | FMA
VFNMADD231SD      | VEX.LIG.66.0F38.W1 BD /r  | Vdq,Hdq,Wsd     | FMA
VFNMSUB132PS      | VEX.Lx.66.0F38.W0 9E /r   | Vx,Hx,Wx        | FMA
VFNMSUB132PD      | VEX.Lx.66.0F38.W1 9E /r   | Vx,Hx,Wx        | FMA
VFNMSUB132SS      | VEX.LIG.66.0F38.W0 9F /r  | Vdq,Hdq,Wss     | FMA
VFNMSUB132SD      | VEX.LIG.66.0F38.W1 9F /r  | Vdq,Hdq,Wsd     | FMA
VFNMSUB213PS      | VEX.Lx.66.0F38.W0 AE /r   | Vx,Hx,Wx        | FMA
VFNMSUB213PD      | VEX.Lx.66.0F38.W1 AE /r   | Vx,Hx,Wx        | FMA
VFNMSUB213SS      | VEX.LIG.66.0F38.W0 AF /r  | Vdq,Hdq,Wss     | FMA
VFNMSUB213SD      | VEX.LIG.66.0F38.W1 AF /r  | Vdq,Hdq,Wsd     | FMA
VFNMSUB231PS      | VEX.Lx.66.0F38.W0 BE /r   | Vx,Hx,Wx        | FMA
VFNMSUB231PD      | VEX.Lx.66.0F38.W1 BE /r   | Vx,Hx,Wx        | FMA
VFNMSUB231SS      | VEX.LIG.66.0F38.W0 BF /r  | Vdq,Hdq,Wss     | FMA
VFNMSUB231SD      | VEX.LIG.66.0F38.W1 BF /r  | Vdq,Hdq,Wsd     | FMA

# BMI1, BMI2 (W1, their 64-bit form, reads as W0 in 32-bit mode: WIG)
ANDN              | VEX.LZ.0F38.WIG F2 /r     | Gd,By,Ed        | BMI1
BEXTR             | VEX.LZ.0F38.WIG F7 /r     | Gd,Ed,By        | BMI1
BLSR              | VEX.LZ.0F38.WIG F3 /1     | By,Ed           | BMI1
BLSMSK            | VEX.LZ.0F38.WIG F3 /2     | By,Ed           | BMI1
BLSI              | VEX.LZ.0F38.WIG F3 /3     | By,Ed           | BMI1
BZHI              | VEX.LZ.0F38.WIG F5 /r     | Gd,Ed,By        | BMI2
PDEP              | VEX.LZ.F2.0F38.WIG F5 /r  | Gd,By,Ed        | BMI2
PEXT              | VEX.LZ.F3.0F38.WIG F5 /r  | Gd,By,Ed        | BMI2
MULX              | VEX.LZ.F2.0F38.WIG F6 /r  | Gd,By,Ed        | BMI2
RORX              | VEX.LZ.F2.0F3A.WIG F0 /r  | Gd,Ed,Ib        | BMI2
SARX              | VEX.LZ.F3.0F38.WIG F7 /r  | Gd,Ed,By        | BMI2
SHLX              | VEX.LZ.66.0F38.WIG F7 /r  | Gd,Ed,By        | BMI2
SHRX              | VEX.LZ.F2.0F38.WIG F7 /r  | Gd,Ed,By        | BMI2

# Opmask registers (AVX-512): b, w, d, q by pp and W as the manuals give them
KANDW             | VEX.L1.0F.W0 41 /r        | KG,KH,KR        | AVX512F
KANDB             | VEX.L1.66.0F.W0 41 /r     | KG,KH,KR        | AVX512DQ
KANDQ             | VEX.L1.0F.W1 41 /r        | KG,KH,KR        | AVX512BW
KANDD             | VEX.L1.66.0F.W1 41 /r     | KG,KH,KR        | AVX512BW
KANDNW            | VEX.L1.0F.W0 42 /r        | KG,KH,KR        | AVX512F
KANDNB            | VEX.L1.66.0F.W0 42 /r     | KG,KH,KR        | AVX512DQ
KANDNQ            | VEX.L1.0F.W1 42 /r        | KG,KH,KR        | AVX512BW
KANDND            | VEX.L1.66.0F.W1 42 /r     | KG,KH,KR        | AVX512BW
KORW              | VEX.L1.0F.W0 45 /r        | KG,KH,KR        | AVX512F
KORB              | VEX.L1.66.0F.W0 45 /r     | KG,KH,KR        | AVX512DQ
KORQ              | VEX.L1.0F.W1 45 /r        | KG,KH,KR        | AVX512BW
KORD              | VEX.L1.66.0F.W1 45 /r     | KG,KH,KR        | AVX512BW
KXNORW            | VEX.L1.0F.W0 46 /r        | KG,KH,KR        | AVX512F
KXNORB            | VEX.L1.66.0F.W0 46 /r     | KG,KH,KR        | AVX512DQ
KXNORQ            | VEX.L1.0F.W1 46 /r        | KG,KH,KR        | AVX512BW
KXNORD            | VEX.L1.66.0F.W1 46 /r     | KG,KH,KR        | AVX512BW
KXORW             | VEX.L1.0F.W0 47 /r        | KG,KH,KR        | AVX512F
KXORB             | VEX.L1.66.0F.W0 47 /r     | KG,KH,KR        | AVX512DQ
KXORQ             | VEX.L1.0F.W1 47 /r        | KG,KH,KR        | AVX512BW
KXORD             | VEX.L1.66.0F.W1 47 /r     | KG,KH,KR        | AVX512BW
KADDW             | VEX.L1.0F.W0 4A /r        | KG,KH,KR        | AVX512DQ
KADDB             | VEX.L1.66.0F.W0 4A /r     | KG,KH,KR        | AVX512DQ
KADDQ             | VEX.L1.0F.W1 4A /r        | KG,KH,KR        | AVX512BW
KADDD             | VEX.L1.66.0F.W1 4A /r     | KG,KH,KR        | AVX512BW
KUNPCKBW          | VEX.L1.66.0F.W0 4B /r     | KG,KH,KR        | AVX512F
KUNPCKWD          | VEX.L1.0F.W0 4B /r        | KG,KH,KR        | AVX512BW
KUNPCKDQ          | VEX.L1.0F.W1 4B /r        | KG,KH,KR        | AVX512BW
KNOTW             | VEX.L0.0F.W0 44 /r        | KG,KR           | AVX512F
KNOTB             | VEX.L0.66.0F.W0 44 /r     | KG,KR           | AVX512DQ
KNOTQ             | VEX.L0.0F.W1 44 /r        | KG,KR           | AVX512BW
KNOTD             | VEX.L0.66.0F.W1 44 /r     | KG,KR           | AVX512BW
KORTESTW          | VEX.L0.0F.W0 98 /r        | KG,KR           | AVX512F
KORTESTB          | VEX.L0.66.0F.W0 98 /r     | KG,KR           | AVX512DQ
KORTESTQ          | VEX.L0.0F.W1 98 /r        | KG,KR           | AVX512BW
KORTESTD          | VEX.L0.66.0F.W1 98 /r     | KG,KR           | AVX512BW
KTESTW            | VEX.L0.0F.W0 99 /r        | KG,KR           | AVX512DQ
KTESTB            | VEX.L0.66.0F.W0 99 /r     | KG,KR           | AVX512DQ
KTESTQ            | VEX.L0.0F.W1 99 /r        | KG,KR           | AVX512BW
KTESTD            | VEX.L0.66.0F.W1 99 /r     | KG,KR           | AVX512BW
KMOVW             | VEX.L0.0F.W0 90 /r        | KG,KEw          | AVX512F
KMOVW             | VEX.L0.0F.W0 91 /r        | Mw,KG           | AVX512F
KMOVB             | VEX.L0.66.0F.W0 90 /r     | KG,KEb          | AVX512DQ
KMOVB             | VEX.L0.66.0F.W0 91 /r     | Mb,KG           | AVX512DQ
KMOVQ             | VEX.L0.0F.W1 90 /r        | KG,KEq          | AVX512BW
KMOVQ             | VEX.L0.0F.W1 91 /r        | Mq,KG           | AVX512BW
KMOVD             | VEX.L0.66.0F.W1 90 /r     | KG,KEd          | AVX512BW
KMOVD             | VEX.L0.66.0F.W1 91 /r     | Md,KG           | AVX512BW
KMOVW             | VEX.L0.0F.W0 92 /r        | KG,Rd           | AVX512F
KMOVW             | VEX.L0.0F.W0 93 /r        | Gd,KR           | AVX512F
KMOVB             | VEX.L0.66.0F.W0 92 /r     | KG,Rd           | AVX512DQ
KMOVB             | VEX.L0.66.0F.W0 93 /r     | Gd,KR           | AVX512DQ
KMOVD             | VEX.L0.F2.0F.WIG 92 /r    | KG,Rd           | AVX512BW
KMOVD             | VEX.L0.F2.0F.WIG 93 /r    | Gd,KR           | AVX512BW
KSHIFTRB          | VEX.L0.66.0F3A.W0 30 /r   | KG,KR,Ib        | AVX512DQ
KSHIFTRW          | VEX.L0.66.0F3A.W1 30 /r   | KG,KR,Ib        | AVX512F
KSHIFTRD          | VEX.L0.66.0F3A.W0 31 /r   | KG,KR,Ib        | AVX512BW
KSHIFTRQ          | VEX.L0.66.0F3A.W1 31 /r   | KG,KR,Ib        | AVX512BW
KSHIFTLB          | VEX.L0.66.0F3A.W0 32 /r   | KG,KR,Ib        | AVX512DQ
KSHIFTLW          | VEX.L0.66.0F3A.W1 32 /r   | KG,KR,Ib        | AVX512F
KSHIFTLD          | VEX.L0.66.0F3A.W0 33 /r   | KG,KR,Ib        | AVX512BW
KSHIFTLQ          | VEX.L0.66.0F3A.W1 33 /r   | KG,KR,Ib        | AVX512BW

# 3DNow!: the operation byte follows the operands
PI2FW             | 0F 0F /r 0C               | Pq,Qq           | 3DNOWA
PI2FD             | 0F 0F /r 0D               | Pq,Qq           | 3DNOW
PF2IW             | 0F 0F /r 1C               | Pq,Qq           | 3DNOWA
PF2ID             | 0F 0F /r 1D               | Pq,Qq           | 3DNOW
PFNACC            | 0F 0F /r 8A               | Pq,Qq           | 3DNOWA
PFPNACC           | 0F 0F /r 8E               | Pq,Qq           | 3DNOWA
PFCMPGE           | 0F 0F /r 90               | Pq,Qq           | 3DNOW
PFMIN             | 0F 0F /r 94               | Pq,Qq           | 3DNOW
PFRCP             | 0F 0F /r 96               | Pq,Qq           | 3DNOW
PFRSQRT           | 0F 0F /r 97               | Pq,Qq           | 3DNOW
PFSUB             | 0F 0F /r 9A               | Pq,Qq           | 3DNOW
PFADD             | 0F 0F /r 9E               | Pq,Qq           | 3DNOW
PFCMPGT           | 0F 0F /r A0               | Pq,Qq           | 3DNOW
PFMAX             | 0F 0F /r A4               | Pq,Qq           | 3DNOW
PFRCPIT1          | 0F 0F /r A6               | Pq,Qq           | 3DNOW
PFRSQIT1          | 0F 0F /r A7               | Pq,Qq           | 3DNOW
PFSUBR            | 0F 0F /r AA               | Pq,Qq           | 3DNOW
PFACC             | 0F 0F /r AE               | Pq,Qq           | 3DNOW
PFCMPEQ           | 0F 0F /r B0               | Pq,Qq           | 3DNOW
PFMUL             | 0F 0F /r B4               | Pq,Qq           | 3DNOW
PFRCPIT2          | 0F 0F /r B6               | Pq,Qq           | 3DNOW
PMULHRW           | 0F 0F /r B7               | Pq,Qq           | 3DNOW
PSWAPD            | 0F 0F /r BB               | Pq,Qq           | 3DNOWA
PAVGUSB           | 0F 0F /r BF               | Pq,Qq           | 3DNOW

# FMA4: the fourth register in the immediate byte's high bits; W1 swaps it with r/m
VFMADDSUBPS       | VEX.Lx.66.0F3A.W0 5C /r   | Vx,Hx,Wx,Lx     | FMA4
VFMADDSUBPS       | VEX.Lx.66.0F3A.W1 5C /r   | Vx,Hx,Lx,Wx     | FMA4
VFMADDSUBPD       | VEX.Lx.66.0F3A.W0 5D /r   | Vx,Hx,Wx,Lx     | FMA4
VFMADDSUBPD       | VEX.Lx.66.0F3A.W1 5D /r   | Vx,Hx,Lx,Wx     | FMA4
VFMSUBADDPS       | VEX.Lx.66.0F3A.W0 5E /r   | Vx,Hx,Wx,Lx     | FMA4
VFMSUBADDPS       | VEX.Lx.66.0F3A.W1 5E /r   | Vx,Hx,Lx,Wx     | FMA4
VFMSUBADDPD       | VEX.Lx.66.0F3A.W0 5F /r   | Vx,Hx,Wx,Lx     | FMA4
VFMSUBADDPD       | VEX.Lx.66.0F3A.W1 5F /r   | Vx,Hx,Lx,Wx     | FMA4
VFMADDPS          | VEX.Lx.66.0F3A.W0 68 /r   | Vx,Hx,Wx,Lx     | FMA4
VFMADDPS          | VEX.Lx.66.0F3A.W1 68 /r   | Vx,Hx,Lx,Wx     | FMA4
VFMADDPD          | VEX.Lx.66.0F3A.W0 69 /r   | Vx,Hx,Wx,Lx     | FMA4
VFMADDPD          | VEX.Lx.66.0F3A.W1 69 /r   | Vx,Hx,Lx,Wx     | FMA4
VFMADDSS          | VEX.LIG.66.0F3A.W0 6A /r  | Vdq,Hdq,Wss,Ldq | FMA4
VFMADDSS          | VEX.LIG.66.0F3A.W1 6A /r  | Vdq,Hdq,Ldq,Wss | FMA4
VFMADDSD          | VEX.LIG.66.0F3A.W0 6B /r  | Vdq,Hdq,Wsd,Ldq | FMA4
VFMADDSD          | VEX.LIG.66.0F3A.W1 6B /r  | Vdq,Hdq,Ldq,Wsd | FMA4
VFMSUBPS          | VEX.Lx.66.0F3A.W0 6C /r   | Vx,Hx,Wx,Lx     | FMA4
VFMSUBPS          | VEX.Lx.66.0F3A.W1 6C /r   | Vx,Hx,Lx,Wx     | FMA4
VFMSUBPD          | VEX.Lx.66.0F3A.W0 6D /r   | Vx,Hx,Wx,Lx     | FMA4
VFMSUBPD          | VEX.Lx.66.0F3A.W1 6D /r   | Vx,Hx,Lx,Wx     | FMA4
VFMSUBSS          | VEX.LIG.66.0F3A.W0 6E /r  | Vdq,Hdq,Wss,Ldq | FMA4
VFMSUBSS          | VEX.LIG.66.0F3A.W1 6E /r  | Vdq,Hdq,Ldq,Wss | FMA4
VFMSUBSD          | VEX.LIG.66.0F3A.W0 6F /r  | Vdq,Hdq,Wsd,Ldq | FMA4
VFMSUBSD          | VEX.LIG.66.0F3A.W1 6F /r  | Vdq,Hdq,Ldq,Wsd | FMA4
VFNMADDPS         | VEX.Lx.66.0F3A.W0 78 /r   | Vx,Hx,Wx,Lx     | FMA4
VFNMADDPS         | VEX.Lx.66.0F3A.W1 78 /r   | Vx,Hx,Lx,Wx     | FMA4
VFNMADDPD         | VEX.Lx.66.0F3A.W0 79 /r   | Vx,Hx,Wx,Lx     | FMA4
VFNMADDPD         | VEX.Lx.66.0F3A.W1 79 /r   | Vx,Hx,Lx,Wx     | FMA4
VFNMADDSS         | VEX.LIG.66.0F3A.W0 7A /r  | Vdq,Hdq,Wss,Ldq | FMA4
VFNMADDSS         | VEX.LIG.66.0F3A.W1 7A /r  | Vdq,Hdq,Ldq,Wss | FMA4
VFNMADDSD         | VEX.LIG.66.0F3A.W0 7B /r  | Vdq,Hdq,Wsd,Ldq | FMA4
VFNMADDSD         | VEX.LIG.66.0F3A.W1 7B /r  | Vdq,Hdq,Ldq,Wsd | FMA4
VFNMSUBPS         | VEX.Lx.66.0F3A.W0 7C /r   | Vx,Hx,Wx,Lx     | FMA4
VFNMSUBPS         | VEX.Lx.66.0F3A.W1 7C /r   | Vx,Hx,Lx,Wx     | FMA4
VFNMSUBPD         | VEX.Lx.66.0F3A.W0 7D /r   | Vx,Hx,Wx,Lx     | FMA4
VFNMSUBPD         | VEX.Lx.66.0F3A.W1 7D /r   | Vx,Hx,Lx,Wx     | FMA4
VFNMSUBSS         | VEX.LIG.66.0F3A.W0 7E /r  | Vdq,Hdq,Wss,Ldq | FMA4
VFNMSUBSS         | VEX.LIG.66.0F3A.W1 7E /r  | Vdq,Hdq,Ldq,Wss | FMA4
VFNMSUBSD         | VEX.LIG.66.0F3A.W0 7F /r  | Vdq,Hdq,Wsd,Ldq | FMA4
VFNMSUBSD         | VEX.LIG.66.0F3A.W1 7F /r  | Vdq,Hdq,Ldq,Wsd | FMA4

# VPERMIL2PS/PD (XOP's two-source permutes in the VEX map): the fourth register in the immediate
# byte's high bits and a selector in its low bits; W1 swaps the third and fourth
VPERMIL2PS        | VEX.Lx.66.0F3A.W0 48 /r   | Vx,Hx,Wx,Lx,Im4 | XOP
VPERMIL2PS        | VEX.Lx.66.0F3A.W1 48 /r   | Vx,Hx,Lx,Wx,Im4 | XOP
VPERMIL2PD        | VEX.Lx.66.0F3A.W0 49 /r   | Vx,Hx,Wx,Lx,Im4 | XOP
VPERMIL2PD        | VEX.Lx.66.0F3A.W1 49 /r   | Vx,Hx,Lx,Wx,Im4 | XOP

# XOP
VPMACSSWW         | XOP.L0.08.W0 85 /r        | Vdq,Hdq,Wdq,Ldq | XOP
VPMACSSWD         | XOP.L0.08.W0 86 /r        | Vdq,Hdq,Wdq,Ldq | XOP
VPMACSSDQL        | XOP.L0.08.W0 87 /r        | Vdq,Hdq,Wdq,Ldq | XOP
VPMACSSDD         | XOP.L0.08.W0 8E /r        | Vdq,Hdq,Wdq,Ldq | XOP
VPMACSSDQH        | XOP.L0.08.W0 8F /r        | Vdq,Hdq,Wdq,Ldq | XOP
VPMACSWW          | XOP.L0.08.W0 95 /r        | Vdq,Hdq,Wdq,Ldq | XOP
VPMACSWD          | XOP.L0.08.W0 96 /r        | Vdq,Hdq,Wdq,Ldq | XOP
VPMACSDQL         | XOP.L0.08.W0 97 /r        | Vdq,Hdq,Wdq,Ldq | XOP
VPMACSDD          | XOP.L0.08.W0 9E /r        | Vdq,Hdq,Wdq,Ldq | XOP
VPMACSDQH         | XOP.L0.08.W0 9F /r        | Vdq,Hdq,Wdq,Ldq | XOP
VPMADCSSWD        | XOP.L0.08.W0 A6 /r        | Vdq,Hdq,Wdq,Ldq | XOP
VPMADCSWD         | XOP.L0.08.W0 B6 /r        | Vdq,Hdq,Wdq,Ldq | XOP
VPCMOV            | XOP.Lx.08.W0 A2 /r        | Vx,Hx,Wx,Lx     | XOP
VPCMOV            | XOP.Lx.08.W1 A2 /r        | Vx,Hx,Lx,Wx     | XOP
VPPERM            | XOP.L0.08.W0 A3 /r        | Vdq,Hdq,Wdq,Ldq | XOP
VPPERM            | XOP.L0.08.W1 A3 /r        | Vdq,Hdq,Ldq,Wdq | XOP
VPROTB            | XOP.L0.08.W0 C0 /r        | Vdq,Wdq,Ib      | XOP
VPROTW            | XOP.L0.08.W0 C1 /r        | Vdq,Wdq,Ib      | XOP
VPROTD            | XOP.L0.08.W0 C2 /r        | Vdq,Wdq,Ib      | XOP
VPROTQ            | XOP.L0.08.W0 C3 /r        | Vdq,Wdq,Ib      | XOP
VPCOMB            | XOP.L0.08.W0 CC /r        | Vdq,Hdq,Wdq,Ib  | XOP
VPCOMW            | XOP.L0.08.W0 CD /r        | Vdq,Hdq,Wdq,Ib  | XOP
VPCOMD            | XOP.L0.08.W0 CE /r        | Vdq,Hdq,Wdq,Ib  | XOP
VPCOMQ            | XOP.L0.08.W0 CF /r        | Vdq,Hdq,Wdq,Ib  | XOP
VPCOMUB           | XOP.L0.08.W0 EC /r        | Vdq,Hdq,Wdq,Ib  | XOP
VPCOMUW           | XOP.L0.08.W0 ED /r        | Vdq,Hdq,Wdq,Ib  | XOP
VPCOMUD           | XOP.L0.08.W0 EE /r        | Vdq,Hdq,Wdq,Ib  | XOP
VPCOMUQ           | XOP.L0.08.W0 EF /r        | Vdq,Hdq,Wdq,Ib  | XOP
VFRCZPS           | XOP.Lx.09.W0 80 /r        | Vx,Wx           | XOP
VFRCZPD           | XOP.Lx.09.W0 81 /r        | Vx,Wx           | XOP
VFRCZSS           | XOP.L0.09.W0 82 /r        | Vdq,Wss         | XOP
VFRCZSD           | XOP.L0.09.W0 83 /r        | Vdq,Wsd         | XOP
VPROTB            | XOP.L0.09.W0 90 /r        | Vdq,Wdq,Hdq     | XOP
VPROTB            | XOP.L0.09.W1 90 /r        | Vdq,Hdq,Wdq     | XOP
VPROTW            | XOP.L0.09.W0 91 /r        | Vdq,Wdq,Hdq     | XOP
VPROTW            | XOP.L0.09.W1 91 /r        | Vdq,Hdq,Wdq     | XOP
VPROTD            | XOP.L0.09.W0 92 /r        | Vdq,Wdq,Hdq     | XOP
VPROTD            | XOP.L0.09.W1 92 /r        | Vdq,Hdq,Wdq     | XOP
VPROTQ            | XOP.L0.09.W0 93 /r        | Vdq,Wdq,Hdq     | XOP
VPROTQ            | XOP.L0.09.W1 93 /r        | Vdq,Hdq,Wdq     | XOP
VPSHLB            | XOP.L0.09.W0 94 /r        | Vdq,Wdq,Hdq     | XOP
VPSHLB            | XOP.L0.09.W1 94 /r        | Vdq,Hdq,Wdq     | XOP
VPSHLW            | XOP.L0.09.W0 95 /r        | Vdq,Wdq,Hdq     | XOP
VPSHLW            | XOP.L0.09.W1 95 /r        | Vdq,Hdq,Wdq     | XOP
VPSHLD            | XOP.L0.09.W0 96 /r        | Vdq,Wdq,Hdq     | XOP
VPSHLD            | XOP.L0.09.W1 96 /r        | Vdq,Hdq,Wdq     | XOP
VPSHLQ            | XOP.L0.09.W0 97 /r        | Vdq,Wdq,Hdq     | XOP
VPSHLQ            | XOP.L0.09.W1 97 /r        | Vdq,Hdq,Wdq     | XOP
VPSHAB            | XOP.L0.09.W0 98 /r        | Vdq,Wdq,Hdq     | XOP
VPSHAB            | XOP.L0.09.W1 98 /r        | Vdq,Hdq,Wdq     | XOP
VPSHAW            | XOP.L0.09.W0 99 /r        | Vdq,Wdq,Hdq     | XOP
VPSHAW            | XOP.L0.09.W1 99 /r        | Vdq,Hdq,Wdq     | XOP
VPSHAD            | XOP.L0.09.W0 9A /r        | Vdq,Wdq,Hdq     | XOP
VPSHAD            | XOP.L0.09.W1 9A /r        | Vdq,Hdq,Wdq     | XOP
VPSHAQ            | XOP.L0.09.W0 9B /r        | Vdq,Wdq,Hdq     | XOP
VPSHAQ            | XOP.L0.09.W1 9B /r        | Vdq,Hdq,Wdq     | XOP
VPHADDBW          | XOP.L0.09.W0 C1 /r        | Vdq,Wdq         | XOP
VPHADDBD          | XOP.L0.09.W0 C2 /r        | Vdq,Wdq         | XOP
VPHADDBQ          | XOP.L0.09.W0 C3 /r        | Vdq,Wdq         | XOP
VPHADDWD          | XOP.L0.09.W0 C6 /r        | Vdq,Wdq         | XOP
VPHADDWQ          | XOP.L0.09.W0 C7 /r        | Vdq,Wdq         | XOP
VPHADDDQ          | XOP.L0.09.W0 CB /r        | Vdq,Wdq         | XOP
VPHADDUBW         | XOP.L0.09.W0 D1 /r        | Vdq,Wdq         | XOP
VPHADDUBD         | XOP.L0.09.W0 D2 /r        | Vdq,Wdq         | XOP
VPHADDUBQ         | XOP.L0.09.W0 D3 /r        | Vdq,Wdq         | XOP
VPHADDUWD         | XOP.L0.09.W0 D6 /r        | Vdq,Wdq         | XOP
VPHADDUWQ         | XOP.L0.09.W0 D7 /r        | Vdq,Wdq         | XOP
VPHADDUDQ         | XOP.L0.09.W0 DB /r        | Vdq,Wdq         | XOP
VPHSUBBW          | XOP.L0.09.W0 E1 /r        | Vdq,Wdq         | XOP
VPHSUBWD          | XOP.L0.09.W0 E2 /r        | Vdq,Wdq         | XOP
VPHSUBDQ          | XOP.L0.09.W0 E3 /r        | Vdq,Wdq         | XOP

# TBM and LWP
BLCFILL           | XOP.LZ.09.WIG 01 /1       | By,Ed           | TBM
BLSFILL           | XOP.LZ.09.WIG 01 /2       | By,Ed           | TBM
BLCS              | XOP.LZ.09.WIG 01 /3       | By,Ed           | TBM
TZMSK             | XOP.LZ.09.WIG 01 /4       | By,Ed           | TBM
BLCIC             | XOP.LZ.09.WIG 01 /5       | By,Ed           | TBM
BLSIC             | XOP.LZ.09.WIG 01 /6       | By,Ed           | TBM
T1MSKC            | XOP.LZ.09.WIG 01 /7       | By,Ed           | TBM
BLCMSK            | XOP.LZ.09.WIG 02 /1       | By,Ed           | TBM
BLCI              | XOP.LZ.09.WIG 02 /6       | By,Ed           | TBM
BEXTR             | XOP.LZ.0A.WIG 10 /r       | Gd,Ed,Id        | TBM
LLWPCB            | XOP.LZ.09.WIG 12 /0       | Rd              | LWP
SLWPCB            | XOP.LZ.09.WIG 12 /1       | Rd              | LWP
LWPINS            | XOP.LZ.0A.WIG 12 /0       | By,Ed,Id        | LWP
LWPVAL            | XOP.LZ.0A.WIG 12 /1       | By,Ed,Id        | LWP

# PadLock: REP may stand before XSTORE; the others have F3 as part of the opcode
XSTORE            | 0F A7 C0                  |                 | PADLOCK rep
XCRYPTECB         | F3 0F A7 C8               |                 | PADLOCK
XCRYPTCBC         | F3 0F A7 D0               |                 | PADLOCK
XCRYPTCTR         | F3 0F A7 D8               |                 | PADLOCK
XCRYPTCFB         | F3 0F A7 E0               |                 | PADLOCK
XCRYPTOFB         | F3 0F A7 E8               |                 | PADLOCK
MONTMUL           | F3 0F A6 C0               |                 | PADLOCK
XSHA1             | F3 0F A6 C8               |                 | PADLOCK
XSHA256           | F3 0F A6 D0               |                 | PADLOCK

# Key Locker, ENQCMD, PTWRITE
LOADIWKEY         | F3 0F 38 DC /r            | Vdq,Udq         | KEYLOCKER
AESENC128KL       | F3 0F 38 DC /r            | Vdq,M           | KEYLOCKER
AESDEC128KL       | F3 0F 38 DD /r            | Vdq,M           | KEYLOCKER
AESENC256KL       | F3 0F 38 DE /r            | Vdq,M           | KEYLOCKER
AESDEC256KL       | F3 0F 38 DF /r            | Vdq,M           | KEYLOCKER
AESENCWIDE128KL   | F3 0F 38 D8 /0            | M               | KEYLOCKER
AESDECWIDE128KL   | F3 0F 38 D8 /1            | M               | KEYLOCKER
AESENCWIDE256KL   | F3 0F 38 D8 /2            | M               | KEYLOCKER
AESDECWIDE256KL   | F3 0F 38 D8 /3            | M               | KEYLOCKER
ENCODEKEY128      | F3 0F 38 FA /r            | Gd,Rd           | KEYLOCKER
ENCODEKEY256      | F3 0F 38 FB /r            | Gd,Rd           | KEYLOCKER
# The register holds the destination's address: of the address size.
ENQCMD            | a32 F2 0F 38 F8 /r        | Gd,Mzz          | ENQCMD
ENQCMD            | a16 F2 0F 38 F8 /r        | Gw,Mzz          | ENQCMD
ENQCMDS           | a32 F3 0F 38 F8 /r        | Gd,Mzz          | ENQCMD
ENQCMDS           | a16 F3 0F 38 F8 /r        | Gw,Mzz          | ENQCMD
PTWRITE           | F3 0F AE /4               | Ed              | PTWRITE

# AVX-512 (EVEX). After the CPU: k (a mask {k1}), z (zeroing {z}), b2/b4/b8 (a broadcast of
# 2-, 4- or 8-byte elements {1toN}, N as many as the memory operand holds), er (rounding
# {rn-sae}) or sae ({sae}), e1/e2/e4/e8 (compress and expand: a one-byte displacement counts in
# elements of that size), distinct (the destination is none of the sources); L2 or 512 is the
# 512-bit length, Lx any of the three. A one-byte displacement counts in units of the memory
# operand's size, or of one element when it broadcasts. {z} needs a mask; a gather or scatter
# takes one always.
VADDPS            | EVEX.Lx.0F.W0 58 /r       | Vx,Hx,Wx        | AVX512F k z b4 er
VADDPD            | EVEX.Lx.66.0F.W1 58 /r    | Vx,Hx,Wx        | AVX512F k z b8 er
VADDSS            | EVEX.LIG.F3.0F.W0 58 /r   | Vdq,Hdq,Wss     | AVX512F k z er
VADDSD            | EVEX.LIG.F2.0F.W1 58 /r   | Vdq,Hdq,Wsd     | AVX512F k z er
VMULPS            | EVEX.Lx.0F.W0 59 /r       | Vx,Hx,Wx        | AVX512F k z b4 er
VMULPD            | EVEX.Lx.66.0F.W1 59 /r    | Vx,Hx,Wx        | AVX512F k z b8 er
VMULSS            | EVEX.LIG.F3.0F.W0 59 /r   | Vdq,Hdq,Wss     | AVX512F k z er
VMULSD            | EVEX.LIG.F2.0F.W1 59 /r   | Vdq,Hdq,Wsd     | AVX512F k z er
VSUBPS            | EVEX.Lx.0F.W0 5C /r       | Vx,Hx,Wx        | AVX512F k z b4 er
VSUBPD            | EVEX.Lx.66.0F.W1 5C /r    | Vx,Hx,Wx        | AVX512F k z b8 er
VSUBSS            | EVEX.LIG.F3.0F.W0 5C /r   | Vdq,Hdq,Wss     | AVX512F k z er
VSUBSD            | EVEX.LIG.F2.0F.W1 5C /r   | Vdq,Hdq,Wsd     | AVX512F k z er
VMINPS            | EVEX.Lx.0F.W0 5D /r       | Vx,Hx,Wx        | AVX512F k z b4 sae
VMINPD            | EVEX.Lx.66.0F.W1 5D /r    | Vx,Hx,Wx        | AVX512F k z b8 sae
VMINSS            | EVEX.LIG.F3.0F.W0 5D /r   | Vdq,Hdq,Wss     | AVX512F k z sae
VMINSD            | EVEX.LIG.F2.0F.W1 5D /r   | Vdq,Hdq,Wsd     | AVX512F k z sae
VDIVPS            | EVEX.Lx.0F.W0 5E /r       | Vx,Hx,Wx        | AVX512F k z b4 er
VDIVPD            | EVEX.Lx.66.0F.W1 5E /r    | Vx,Hx,Wx        | AVX512F k z b8 er
VDIVSS            | EVEX.LIG.F3.0F.W0 5E /r   | Vdq,Hdq,Wss     | AVX512F k z er
VDIVSD            | EVEX.LIG.F2.0F.W1 5E /r   | Vdq,Hdq,Wsd     | AVX512F k z er
VMAXPS            | EVEX.Lx.0F.W0 5F /r       | Vx,Hx,Wx        | AVX512F k z b4 sae
VMAXPD            | EVEX.Lx.66.0F.W1 5F /r    | Vx,Hx,Wx        | AVX512F k z b8 sae
VMAXSS            | EVEX.LIG.F3.0F.W0 5F /r   | Vdq,Hdq,Wss     | AVX512F k z sae
VMAXSD            | EVEX.LIG.F2.0F.W1 5F /r   | Vdq,Hdq,Wsd     | AVX512F k z sae
VSQRTPS           | EVEX.Lx.0F.W0 51 /r       | Vx,Wx           | AVX512F k z b4 er
VSQRTPD           | EVEX.Lx.66.0F.W1 51 /r    | Vx,Wx           | AVX512F k z b8 er
VSQRTSS           | EVEX.LIG.F3.0F.W0 51 /r   | Vdq,Hdq,Wss     | AVX512F k z er
VSQRTSD           | EVEX.LIG.F2.0F.W1 51 /r   | Vdq,Hdq,Wsd     | AVX512F k z er
VMOVUPS           | EVEX.Lx.0F.W0 10 /r       | Vx,Wx           | AVX512F k z
VMOVUPS           | EVEX.Lx.0F.W0 11 /r       | Wx,Vx           | AVX512F k z
VMOVUPD           | EVEX.Lx.66.0F.W1 10 /r    | Vx,Wx           | AVX512F k z
VMOVUPD           | EVEX.Lx.66.0F.W1 11 /r    | Wx,Vx           | AVX512F k z
VMOVAPS           | EVEX.Lx.0F.W0 28 /r       | Vx,Wx           | AVX512F k z
VMOVAPS           | EVEX.Lx.0F.W0 29 /r       | Wx,Vx           | AVX512F k z
VMOVAPD           | EVEX.Lx.66.0F.W1 28 /r    | Vx,Wx           | AVX512F k z
VMOVAPD           | EVEX.Lx.66.0F.W1 29 /r    | Wx,Vx           | AVX512F k z
VMOVDQA32         | EVEX.Lx.66.0F.W0 6F /r    | Vx,Wx           | AVX512F k z
VMOVDQA32         | EVEX.Lx.66.0F.W0 7F /r    | Wx,Vx           | AVX512F k z
VMOVDQA64         | EVEX.Lx.66.0F.W1 6F /r    | Vx,Wx           | AVX512F k z
VMOVDQA64         | EVEX.Lx.66.0F.W1 7F /r    | Wx,Vx           | AVX512F k z
VMOVDQU32         | EVEX.Lx.F3.0F.W0 6F /r    | Vx,Wx           | AVX512F k z
VMOVDQU32         | EVEX.Lx.F3.0F.W0 7F /r    | Wx,Vx           | AVX512F k z
VMOVDQU64         | EVEX.Lx.F3.0F.W1 6F /r    | Vx,Wx           | AVX512F k z
VMOVDQU64         | EVEX.Lx.F3.0F.W1 7F /r    | Wx,Vx           | AVX512F k z
VPADDD            | EVEX.Lx.66.0F.W0 FE /r    | Vx,Hx,Wx        | AVX512F k z b4
VPADDQ            | EVEX.Lx.66.0F.W1 D4 /r    | Vx,Hx,Wx        | AVX512F k z b8
VPSUBD            | EVEX.Lx.66.0F.W0 FA /r    | Vx,Hx,Wx        | AVX512F k z b4
VPSUBQ            | EVEX.Lx.66.0F.W1 FB /r    | Vx,Hx,Wx        | AVX512F k z b8
VPANDD            | EVEX.Lx.66.0F.W0 DB /r    | Vx,Hx,Wx        | AVX512F k z b4
VPANDQ            | EVEX.Lx.66.0F.W1 DB /r    | Vx,Hx,Wx        | AVX512F k z b8
VPANDND           | EVEX.Lx.66.0F.W0 DF /r    | Vx,Hx,Wx        | AVX512F k z b4
VPANDNQ           | EVEX.Lx.66.0F.W1 DF /r    | Vx,Hx,Wx        | AVX512F k z b8
VPORD             | EVEX.Lx.66.0F.W0 EB /r    | Vx,Hx,Wx        | AVX512F k z b4
VPORQ             | EVEX.Lx.66.0F.W1 EB /r    | Vx,Hx,Wx        | AVX512F k z b8
VPXORD            | EVEX.Lx.66.0F.W0 EF /r    | Vx,Hx,Wx        | AVX512F k z b4
VPXORQ            | EVEX.Lx.66.0F.W1 EF /r    | Vx,Hx,Wx        | AVX512F k z b8
VPMULUDQ          | EVEX.Lx.66.0F.W1 F4 /r    | Vx,Hx,Wx        | AVX512F k z b8
VPMULLD           | EVEX.Lx.66.0F38.W0 40 /r  | Vx,Hx,Wx        | AVX512F k z b4
VPMAXSD           | EVEX.Lx.66.0F38.W0 3D /r  | Vx,Hx,Wx        | AVX512F k z b4
VPMINSD           | EVEX.Lx.66.0F38.W0 39 /r  | Vx,Hx,Wx        | AVX512F k z b4
VPMAXUD           | EVEX.Lx.66.0F38.W0 3F /r  | Vx,Hx,Wx        | AVX512F k z b4
VPMINUD           | EVEX.Lx.66.0F38.W0 3B /r  | Vx,Hx,Wx        | AVX512F k z b4
VSHUFPS           | EVEX.Lx.0F.W0 C6 /r       | Vx,Hx,Wx,Ib     | AVX512F k z b4
VSHUFPD           | EVEX.Lx.66.0F.W1 C6 /r    | Vx,Hx,Wx,Ib     | AVX512F k z b8
VCMPPS            | EVEX.Lx.0F.W0 C2 /r       | KG,Hx,Wx,Ib     | AVX512F k b4 sae
VCMPPD            | EVEX.Lx.66.0F.W1 C2 /r    | KG,Hx,Wx,Ib     | AVX512F k b8 sae
VCMPSS            | EVEX.LIG.F3.0F.W0 C2 /r   | KG,Hdq,Wss,Ib   | AVX512F k sae
VCMPSD            | EVEX.LIG.F2.0F.W1 C2 /r   | KG,Hdq,Wsd,Ib   | AVX512F k sae
VPCMPEQD          | EVEX.Lx.66.0F.W0 76 /r    | KG,Hx,Wx        | AVX512F k b4
VPCMPGTD          | EVEX.Lx.66.0F.W0 66 /r    | KG,Hx,Wx        | AVX512F k b4
VPCMPEQQ          | EVEX.Lx.66.0F38.W1 29 /r  | KG,Hx,Wx        | AVX512F k b8
VPCMPGTQ          | EVEX.Lx.66.0F38.W1 37 /r  | KG,Hx,Wx        | AVX512F k b8
VPCMPD            | EVEX.Lx.66.0F3A.W0 1F /r  | KG,Hx,Wx,Ib     | AVX512F k b4
VPCMPUD           | EVEX.Lx.66.0F3A.W0 1E /r  | KG,Hx,Wx,Ib     | AVX512F k b4
VPCMPQ            | EVEX.Lx.66.0F3A.W1 1F /r  | KG,Hx,Wx,Ib     | AVX512F k b8
VPCMPUQ           | EVEX.Lx.66.0F3A.W1 1E /r  | KG,Hx,Wx,Ib     | AVX512F k b8
VFMADD132PS       | EVEX.Lx.66.0F38.W0 98 /r  | Vx,Hx,Wx        | AVX512F k z b4 er
VFMADD132PD       | EVEX.Lx.66.0F38.W1 98 /r  | Vx,Hx,Wx        | AVX512F k z b8 er
VFMADD132SS       | EVEX.LIG.66.0F38.W0 99 /r | Vdq,Hdq,Wss     | AVX512F k z er
VFMADD132SD       | EVEX.LIG.66.0F38.W1 99 /r | Vdq,Hdq,Wsd     | AVX512F k z er
VFMADD213PS       | EVEX.Lx.66.0F38.W0 A8 /r  | Vx,Hx,Wx        | AVX512F k z b4 er
VFMADD213PD       | EVEX.Lx.66.0F38.W1 A8 /r  | Vx,Hx,Wx        | AVX512F k z b8 er
VFMADD213SS       | EVEX.LIG.66.0F38.W0 A9 /r | Vdq,Hdq,Wss     | AVX512F k z er
VFMADD213SD       | EVEX.LIG.66.0F38.W1 A9 /r | Vdq,Hdq,Wsd     | AVX512F k z er
VFMADD231PS       | EVEX.Lx.66.0F38.W0 B8 /r  | Vx,Hx,Wx        | AVX512F k z b4 er
VFMADD231PD       | EVEX.Lx.66.0F38.W1 B8 /r  | Vx,Hx,Wx        | AVX512F k z b8 er
VFMADD231SS       | EVEX.LIG.66.0F38.W0 B9 /r | Vdq,Hdq,Wss     | AVX512F k z er
VFMADD231SD       | EVEX.LIG.66.0F38.W1 B9 /r | Vdq,Hdq,Wsd     | AVX512F k z er
VFMSUB132PS       | EVEX.Lx.66.0F38.W0 9A /r  | Vx,Hx,Wx        | AVX512F k z b4 er
VFMSUB132PD       | EVEX.Lx.66.0F38.W1 9A /r  | Vx,Hx,Wx        | AVX512F k z b8 er
VFMSUB132SS       | EVEX.LIG.66.0F38.W0 9B /r | Vdq,Hdq,Wss     | AVX512F k z er
VFMSUB132SD       | EVEX.LIG.66.0F38.W1 9B /r | Vdq,Hdq,Wsd     | AVX512F k z er
VFMSUB213PS       | EVEX.Lx.66.0F38.W0 AA /r  | Vx,Hx,Wx        | AVX512F k z b4 er
VFMSUB213PD       | EVEX.Lx.66.0F38.W1 AA /r  | Vx,Hx,Wx        | AVX512F k z b8 er
VFMSUB213SS       | EVEX.LIG.66.0F38.W0 AB /r | Vdq,Hdq,Wss     | AVX512F k z er
VFMSUB213SD       | EVEX.LIG.66.0F38.W1 AB /r | Vdq,Hdq,Wsd     | AVX512F k z er
VFMSUB231PS       | EVEX.Lx.66.0F38.W0 BA /r  | Vx,Hx,Wx        | AVX512F k z b4 er
VFMSUB231PD       | EVEX.Lx.66.0F38.W1 BA /r  | Vx,Hx,Wx        | AVX512F k z b8 er
VFMSUB231SS       | EVEX.LIG.66.0F38.W0 BB /r | Vdq,Hdq,Wss     | AVX512F k z er
VFMSUB231SD       | EVEX.LIG.66.0F38.W1 BB /r | Vdq,Hdq,Wsd     | AVX512F k z er
VFNMADD132PS      | EVEX.Lx.66.0F38.W0 9C /r  | Vx,Hx,Wx        | AVX512F k z b4 er
VFNMADD132PD      | EVEX.Lx.66.0F38.W1 9C /r  | Vx,Hx,Wx        | AVX512F k z b8 er
VFNMADD132SS      | EVEX.LIG.66.0F38.W0 9D /r | Vdq,Hdq,Wss     | AVX512F k z er
VFNMADD132SD      | EVEX.LIG.66.0F38.W1 9D /r | Vdq,Hdq,Wsd     | AVX512F k z er
VFNMADD213PS      | EVEX.Lx.66.0F38.W0 AC /r  | Vx,Hx,Wx        | AVX512F k z b4 er
VFNMADD213PD      | EVEX.Lx.66.0F38.W1 AC /r  | Vx,Hx,Wx        | AVX512F k z b8 er
VFNMADD213SS      | EVEX.LIG.66.0F38.W0 AD /r | Vdq,Hdq,Wss     | AVX512F k z er
VFNMADD213SD      | EVEX.LIG.66.0F38.W1 AD /r | Vdq,Hdq,Wsd     | AVX512F k z er
VFNMADD231PS      | EVEX.Lx.66.0F38.W0 BC /r  | Vx,Hx,Wx        | AVX512F k z b4 er
VFNMADD231PD      | EVEX.Lx.66.0F38.W1 BC /r  | Vx,Hx,Wx        | AVX512F k z b8 er
VFNMADD231SS      | EVEX.LIG.66.0F38.W0 BD /r | Vdq,Hdq,Wss     | AVX512F k z er
VFNMADD231SD      | EVEX.LIG.66.0F38.W1 BD /r | Vdq,Hdq,Wsd     | AVX512F k z er
VFNMSUB132PS      | EVEX.Lx.66.0F38.W0 9E /r  | Vx,Hx,Wx        | AVX512F k z b4 er
VFNMSUB132PD      | EVEX.Lx.66.0F38.W1 9E /r  | Vx,Hx,Wx        | AVX512F k z b8 er
VFNMSUB132SS      | EVEX.LIG.66.0F38.W0 9F /r | Vdq,Hdq,Wss     | AVX512F k z er
VFNMSUB132SD      | EVEX.LIG.66.0F38.W1 9F /r | Vdq,Hdq,Wsd     | AVX512F k z er
VFNMSUB213PS      | EVEX.Lx.66.0F38.W0 AE /r  | Vx,Hx,Wx        | AVX512F k z b4 er
VFNMSUB213PD      | EVEX.Lx.66.0F38.W1 AE /r  | Vx,Hx,Wx        | AVX512F k z b8 er
VFNMSUB213SS      | EVEX.LIG.66.0F38.W0 AF /r | Vdq,Hdq,Wss     | AVX512F k z er
VFNMSUB213SD      | EVEX.LIG.66.0F38.W1 AF /r | Vdq,Hdq,Wsd     | AVX512F k z er
VFNMSUB231PS      | EVEX.Lx.66.0F38.W0 BE /r  | Vx,Hx,Wx        | AVX512F k z b4 er
VFNMSUB231PD      | EVEX.Lx.66.0F38.W1 BE /r  | Vx,Hx,Wx        | AVX512F k z b8 er
VFNMSUB231SS      | EVEX.LIG.66.0F38.W0 BF /r | Vdq,Hdq,Wss     | AVX512F k z er
VFNMSUB231SD      | EVEX.LIG.66.0F38.W1 BF /r | Vdq,Hdq,Wsd     | AVX512F k z er
VMOVDQU8          | EVEX.Lx.F2.0F.W0 6F /r    | Vx,Wx           | AVX512BW k z
VMOVDQU8          | EVEX.Lx.F2.0F.W0 7F /r    | Wx,Vx           | AVX512BW k z
VMOVDQU16         | EVEX.Lx.F2.0F.W1 6F /r    | Vx,Wx           | AVX512BW k z
VMOVDQU16         | EVEX.Lx.F2.0F.W1 7F /r    | Wx,Vx           | AVX512BW k z
VALIGND           | EVEX.Lx.66.0F3A.W0 03 /r  | Vx,Hx,Wx,Ib     | AVX512F k z b4
VALIGNQ           | EVEX.Lx.66.0F3A.W1 03 /r  | Vx,Hx,Wx,Ib     | AVX512F k z b8
VPTERNLOGD        | EVEX.Lx.66.0F3A.W0 25 /r  | Vx,Hx,Wx,Ib     | AVX512F k z b4
VPTERNLOGQ        | EVEX.Lx.66.0F3A.W1 25 /r  | Vx,Hx,Wx,Ib     | AVX512F k z b8
VPBROADCASTD      | EVEX.Lx.66.0F38.W0 58 /r  | Vx,Wss          | AVX512F k z
VPBROADCASTQ      | EVEX.Lx.66.0F38.W1 59 /r  | Vx,Wsd          | AVX512F k z
VPBROADCASTD      | EVEX.Lx.66.0F38.W0 7C /r  | Vx,Rd           | AVX512F k z
VBROADCASTSS      | EVEX.256.66.0F38.W0 18 /r | Vqq,Wss         | AVX512F k z
VBROADCASTSS      | EVEX.512.66.0F38.W0 18 /r | Vzz,Wss         | AVX512F k z
VBROADCASTSD      | EVEX.256.66.0F38.W1 19 /r | Vqq,Wsd         | AVX512F k z
VBROADCASTSD      | EVEX.512.66.0F38.W1 19 /r | Vzz,Wsd         | AVX512F k z
VEXTRACTF32X4     | EVEX.256.66.0F3A.W0 19 /r | Wdq,Vqq,Ib      | AVX512F k z
VEXTRACTF32X4     | EVEX.512.66.0F3A.W0 19 /r | Wdq,Vzz,Ib      | AVX512F k z
VEXTRACTI32X4     | EVEX.256.66.0F3A.W0 39 /r | Wdq,Vqq,Ib      | AVX512F k z
VEXTRACTI32X4     | EVEX.512.66.0F3A.W0 39 /r | Wdq,Vzz,Ib      | AVX512F k z
VEXTRACTF64X2     | EVEX.256.66.0F3A.W1 19 /r | Wdq,Vqq,Ib      | AVX512DQ k z
VEXTRACTF64X2     | EVEX.512.66.0F3A.W1 19 /r | Wdq,Vzz,Ib      | AVX512DQ k z
VEXTRACTI64X2     | EVEX.256.66.0F3A.W1 39 /r | Wdq,Vqq,Ib      | AVX512DQ k z
VEXTRACTI64X2     | EVEX.512.66.0F3A.W1 39 /r | Wdq,Vzz,Ib      | AVX512DQ k z
VEXTRACTF32X8     | EVEX.512.66.0F3A.W0 1B /r | Wqq,Vzz,Ib      | AVX512DQ k z
VEXTRACTF64X4     | EVEX.512.66.0F3A.W1 1B /r | Wqq,Vzz,Ib      | AVX512F k z
VEXTRACTI32X8     | EVEX.512.66.0F3A.W0 3B /r | Wqq,Vzz,Ib      | AVX512DQ k z
VEXTRACTI64X4     | EVEX.512.66.0F3A.W1 3B /r | Wqq,Vzz,Ib      | AVX512F k z
VPMULLQ           | EVEX.Lx.66.0F38.W1 40 /r  | Vx,Hx,Wx        | AVX512DQ k z b8
VPADDB            | EVEX.Lx.66.0F.WIG FC /r   | Vx,Hx,Wx        | AVX512BW k z
VPADDW            | EVEX.Lx.66.0F.WIG FD /r   | Vx,Hx,Wx        | AVX512BW k z
VPSUBB            | EVEX.Lx.66.0F.WIG F8 /r   | Vx,Hx,Wx        | AVX512BW k z
VPSUBW            | EVEX.Lx.66.0F.WIG F9 /r   | Vx,Hx,Wx        | AVX512BW k z
VPMULLW           | EVEX.Lx.66.0F.WIG D5 /r   | Vx,Hx,Wx        | AVX512BW k z
VCVTDQ2PS         | EVEX.Lx.0F.W0 5B /r       | Vx,Wx           | AVX512F k z b4 er
VPSRLD            | EVEX.Lx.66.0F.W0 72 /2    | Hx,Wx,Ib        | AVX512F k z b4
VPSRAD            | EVEX.Lx.66.0F.W0 72 /4    | Hx,Wx,Ib        | AVX512F k z b4
VPSLLD            | EVEX.Lx.66.0F.W0 72 /6    | Hx,Wx,Ib        | AVX512F k z b4
VPSRLQ            | EVEX.Lx.66.0F.W1 73 /2    | Hx,Wx,Ib        | AVX512F k z b8
VPSRAQ            | EVEX.Lx.66.0F.W1 72 /4    | Hx,Wx,Ib        | AVX512F k z b8
VPSLLQ            | EVEX.Lx.66.0F.W1 73 /6    | Hx,Wx,Ib        | AVX512F k z b8
# AVX-512 moves, logic and unpacks of the two-byte map
VMOVHLPS          | EVEX.128.0F.W0 12 /r      | Vdq,Hdq,Udq     | AVX512F
VMOVLPS           | EVEX.128.0F.W0 12 /r      | Vdq,Hdq,Mq      | AVX512F
VMOVLPS           | EVEX.128.0F.W0 13 /r      | Mq,Vdq          | AVX512F
VMOVLHPS          | EVEX.128.0F.W0 16 /r      | Vdq,Hdq,Udq     | AVX512F
VMOVHPS           | EVEX.128.0F.W0 16 /r      | Vdq,Hdq,Mq      | AVX512F
VMOVHPS           | EVEX.128.0F.W0 17 /r      | Mq,Vdq          | AVX512F
VMOVLPD           | EVEX.128.66.0F.W1 12 /r   | Vdq,Hdq,Mq      | AVX512F
VMOVLPD           | EVEX.128.66.0F.W1 13 /r   | Mq,Vdq          | AVX512F
VMOVHPD           | EVEX.128.66.0F.W1 16 /r   | Vdq,Hdq,Mq      | AVX512F
VMOVHPD           | EVEX.128.66.0F.W1 17 /r   | Mq,Vdq          | AVX512F
VMOVSS            | EVEX.LIG.F3.0F.W0 10 /r   | Vdq,Hdq,Udq     | AVX512F k z
VMOVSS            | EVEX.LIG.F3.0F.W0 10 /r   | Vdq,Md          | AVX512F k z
VMOVSS            | EVEX.LIG.F3.0F.W0 11 /r   | Udq,Hdq,Vdq     | AVX512F k z
VMOVSS            | EVEX.LIG.F3.0F.W0 11 /r   | Md,Vdq          | AVX512F k
VMOVSD            | EVEX.LIG.F2.0F.W1 10 /r   | Vdq,Hdq,Udq     | AVX512F k z
VMOVSD            | EVEX.LIG.F2.0F.W1 10 /r   | Vdq,Mq          | AVX512F k z
VMOVSD            | EVEX.LIG.F2.0F.W1 11 /r   | Udq,Hdq,Vdq     | AVX512F k z
VMOVSD            | EVEX.LIG.F2.0F.W1 11 /r   | Mq,Vdq          | AVX512F k
VMOVSLDUP         | EVEX.Lx.F3.0F.W0 12 /r    | Vx,Wx           | AVX512F k z
VMOVSHDUP         | EVEX.Lx.F3.0F.W0 16 /r    | Vx,Wx           | AVX512F k z
VMOVDDUP          | EVEX.Lx.F2.0F.W1 12 /r    | Vx,Wdup         | AVX512F k z
VMOVNTPS          | EVEX.Lx.0F.W0 2B /r       | Mx,Vx           | AVX512F
VMOVNTPD          | EVEX.Lx.66.0F.W1 2B /r    | Mx,Vx           | AVX512F
VMOVNTDQ          | EVEX.Lx.66.0F.W0 E7 /r    | Mx,Vx           | AVX512F
VMOVNTDQA         | EVEX.Lx.66.0F38.W0 2A /r  | Vx,Mx           | AVX512F
VMOVD             | EVEX.128.66.0F.WIG 6E /r  | Vdq,Ed          | AVX512F
VMOVD             | EVEX.128.66.0F.WIG 7E /r  | Ed,Vdq          | AVX512F
VMOVQ             | EVEX.128.F3.0F.W1 7E /r   | Vdq,Wsd         | AVX512F
VMOVQ             | EVEX.128.66.0F.W1 D6 /r   | Wsd,Vdq         | AVX512F
VUCOMISS          | EVEX.LIG.0F.W0 2E /r      | Vdq,Wss         | AVX512F sae
VUCOMISD          | EVEX.LIG.66.0F.W1 2E /r   | Vdq,Wsd         | AVX512F sae
VCOMISS           | EVEX.LIG.0F.W0 2F /r      | Vdq,Wss         | AVX512F sae
VCOMISD           | EVEX.LIG.66.0F.W1 2F /r   | Vdq,Wsd         | AVX512F sae
VANDPS            | EVEX.Lx.0F.W0 54 /r       | Vx,Hx,Wx        | AVX512DQ k z b4
VANDPD            | EVEX.Lx.66.0F.W1 54 /r    | Vx,Hx,Wx        | AVX512DQ k z b8
VANDNPS           | EVEX.Lx.0F.W0 55 /r       | Vx,Hx,Wx        | AVX512DQ k z b4
VANDNPD           | EVEX.Lx.66.0F.W1 55 /r    | Vx,Hx,Wx        | AVX512DQ k z b8
VORPS             | EVEX.Lx.0F.W0 56 /r       | Vx,Hx,Wx        | AVX512DQ k z b4
VORPD             | EVEX.Lx.66.0F.W1 56 /r    | Vx,Hx,Wx        | AVX512DQ k z b8
VXORPS            | EVEX.Lx.0F.W0 57 /r       | Vx,Hx,Wx        | AVX512DQ k z b4
VXORPD            | EVEX.Lx.66.0F.W1 57 /r    | Vx,Hx,Wx        | AVX512DQ k z b8
VUNPCKLPS         | EVEX.Lx.0F.W0 14 /r       | Vx,Hx,Wx        | AVX512F k z b4
VUNPCKLPD         | EVEX.Lx.66.0F.W1 14 /r    | Vx,Hx,Wx        | AVX512F k z b8
VUNPCKHPS         | EVEX.Lx.0F.W0 15 /r       | Vx,Hx,Wx        | AVX512F k z b4
VUNPCKHPD         | EVEX.Lx.66.0F.W1 15 /r    | Vx,Hx,Wx        | AVX512F k z b8
# AVX-512 conversions: a half-width side where the elements change size
VCVTPS2PD         | EVEX.Lx.0F.W0 5A /r       | Vx,Whx          | AVX512F k z b4 sae
VCVTPD2PS         | EVEX.Lx.66.0F.W1 5A /r    | Vhx,Wx          | AVX512F k z b8 er
VCVTSS2SD         | EVEX.LIG.F3.0F.W0 5A /r   | Vdq,Hdq,Wss     | AVX512F k z sae
VCVTSD2SS         | EVEX.LIG.F2.0F.W1 5A /r   | Vdq,Hdq,Wsd     | AVX512F k z er
VCVTPS2DQ         | EVEX.Lx.66.0F.W0 5B /r    | Vx,Wx           | AVX512F k z b4 er
VCVTTPS2DQ        | EVEX.Lx.F3.0F.W0 5B /r    | Vx,Wx           | AVX512F k z b4 sae
VCVTQQ2PS         | EVEX.Lx.0F.W1 5B /r       | Vhx,Wx          | AVX512DQ k z b8 er
VCVTPS2UDQ        | EVEX.Lx.0F.W0 79 /r       | Vx,Wx           | AVX512F k z b4 er
VCVTTPS2UDQ       | EVEX.Lx.0F.W0 78 /r       | Vx,Wx           | AVX512F k z b4 sae
VCVTPD2UDQ        | EVEX.Lx.0F.W1 79 /r       | Vhx,Wx          | AVX512F k z b8 er
VCVTTPD2UDQ       | EVEX.Lx.0F.W1 78 /r       | Vhx,Wx          | AVX512F k z b8 sae
VCVTPS2UQQ        | EVEX.Lx.66.0F.W0 79 /r    | Vx,Whx          | AVX512DQ k z b4 er
VCVTTPS2UQQ       | EVEX.Lx.66.0F.W0 78 /r    | Vx,Whx          | AVX512DQ k z b4 sae
VCVTPS2QQ         | EVEX.Lx.66.0F.W0 7B /r    | Vx,Whx          | AVX512DQ k z b4 er
VCVTTPS2QQ        | EVEX.Lx.66.0F.W0 7A /r    | Vx,Whx          | AVX512DQ k z b4 sae
VCVTPD2UQQ        | EVEX.Lx.66.0F.W1 79 /r    | Vx,Wx           | AVX512DQ k z b8 er
VCVTTPD2UQQ       | EVEX.Lx.66.0F.W1 78 /r    | Vx,Wx           | AVX512DQ k z b8 sae
VCVTPD2QQ         | EVEX.Lx.66.0F.W1 7B /r    | Vx,Wx           | AVX512DQ k z b8 er
VCVTTPD2QQ        | EVEX.Lx.66.0F.W1 7A /r    | Vx,Wx           | AVX512DQ k z b8 sae
VCVTTPD2DQ        | EVEX.Lx.66.0F.W1 E6 /r    | Vhx,Wx          | AVX512F k z b8 sae
VCVTPD2DQ         | EVEX.Lx.F2.0F.W1 E6 /r    | Vhx,Wx          | AVX512F k z b8 er
VCVTDQ2PD         | EVEX.Lx.F3.0F.W0 E6 /r    | Vx,Whx          | AVX512F k z b4
VCVTQQ2PD         | EVEX.Lx.F3.0F.W1 E6 /r    | Vx,Wx           | AVX512DQ k z b8 er
VCVTUDQ2PD        | EVEX.Lx.F3.0F.W0 7A /r    | Vx,Whx          | AVX512F k z b4
VCVTUQQ2PD        | EVEX.Lx.F3.0F.W1 7A /r    | Vx,Wx           | AVX512DQ k z b8 er
VCVTUDQ2PS        | EVEX.Lx.F2.0F.W0 7A /r    | Vx,Wx           | AVX512F k z b4 er
VCVTUQQ2PS        | EVEX.Lx.F2.0F.W1 7A /r    | Vhx,Wx          | AVX512DQ k z b8 er
VCVTSI2SS         | EVEX.LIG.F3.0F.WIG 2A /r  | Vdq,Hdq,Ed      | AVX512F er
VCVTSI2SD         | EVEX.LIG.F2.0F.W0 2A /r   | Vdq,Hdq,Ed      | AVX512F
VCVTSI2SD         | EVEX.LIG.F2.0F.W1 2A /r   | Vdq,Hdq,Ed      | AVX512F er
VCVTUSI2SS        | EVEX.LIG.F3.0F.WIG 7B /r  | Vdq,Hdq,Ed      | AVX512F er
VCVTUSI2SD        | EVEX.LIG.F2.0F.W0 7B /r   | Vdq,Hdq,Ed      | AVX512F
VCVTUSI2SD        | EVEX.LIG.F2.0F.W1 7B /r   | Vdq,Hdq,Ed      | AVX512F er
VCVTSS2SI         | EVEX.LIG.F3.0F.WIG 2D /r  | Gd,Wss          | AVX512F er
VCVTTSS2SI        | EVEX.LIG.F3.0F.WIG 2C /r  | Gd,Wss          | AVX512F sae
VCVTSD2SI         | EVEX.LIG.F2.0F.WIG 2D /r  | Gd,Wsd          | AVX512F er
VCVTTSD2SI        | EVEX.LIG.F2.0F.WIG 2C /r  | Gd,Wsd          | AVX512F sae
VCVTSS2USI        | EVEX.LIG.F3.0F.WIG 79 /r  | Gd,Wss          | AVX512F er
VCVTTSS2USI       | EVEX.LIG.F3.0F.WIG 78 /r  | Gd,Wss          | AVX512F sae
VCVTSD2USI        | EVEX.LIG.F2.0F.WIG 79 /r  | Gd,Wsd          | AVX512F er
VCVTTSD2USI       | EVEX.LIG.F2.0F.WIG 78 /r  | Gd,Wsd          | AVX512F sae
VCVTPH2PS         | EVEX.Lx.66.0F38.W0 13 /r  | Vx,Whx          | AVX512F k z sae
VCVTPS2PH         | EVEX.Lx.66.0F3A.W0 1D /r  | Whx,Vx,Ib       | AVX512F k z sae
# AVX-512 integer forms of the two-byte map (BW where the elements are bytes or words)
VPUNPCKLBW        | EVEX.Lx.66.0F.WIG 60 /r   | Vx,Hx,Wx        | AVX512BW k z
VPUNPCKLWD        | EVEX.Lx.66.0F.WIG 61 /r   | Vx,Hx,Wx        | AVX512BW k z
VPUNPCKLDQ        | EVEX.Lx.66.0F.W0 62 /r    | Vx,Hx,Wx        | AVX512F k z b4
VPUNPCKLQDQ       | EVEX.Lx.66.0F.W1 6C /r    | Vx,Hx,Wx        | AVX512F k z b8
VPUNPCKHBW        | EVEX.Lx.66.0F.WIG 68 /r   | Vx,Hx,Wx        | AVX512BW k z
VPUNPCKHWD        | EVEX.Lx.66.0F.WIG 69 /r   | Vx,Hx,Wx        | AVX512BW k z
VPUNPCKHDQ        | EVEX.Lx.66.0F.W0 6A /r    | Vx,Hx,Wx        | AVX512F k z b4
VPUNPCKHQDQ       | EVEX.Lx.66.0F.W1 6D /r    | Vx,Hx,Wx        | AVX512F k z b8
VPACKSSWB         | EVEX.Lx.66.0F.WIG 63 /r   | Vx,Hx,Wx        | AVX512BW k z
VPACKUSWB         | EVEX.Lx.66.0F.WIG 67 /r   | Vx,Hx,Wx        | AVX512BW k z
VPACKSSDW         | EVEX.Lx.66.0F.W0 6B /r    | Vx,Hx,Wx        | AVX512BW k z b4
VPACKUSDW         | EVEX.Lx.66.0F38.W0 2B /r  | Vx,Hx,Wx        | AVX512BW k z b4
VPCMPGTB          | EVEX.Lx.66.0F.WIG 64 /r   | KG,Hx,Wx        | AVX512BW k
VPCMPGTW          | EVEX.Lx.66.0F.WIG 65 /r   | KG,Hx,Wx        | AVX512BW k
VPCMPEQB          | EVEX.Lx.66.0F.WIG 74 /r   | KG,Hx,Wx        | AVX512BW k
VPCMPEQW          | EVEX.Lx.66.0F.WIG 75 /r   | KG,Hx,Wx        | AVX512BW k
VPSHUFD           | EVEX.Lx.66.0F.W0 70 /r    | Vx,Wx,Ib        | AVX512F k z b4
VPSHUFHW          | EVEX.Lx.F3.0F.WIG 70 /r   | Vx,Wx,Ib        | AVX512BW k z
VPSHUFLW          | EVEX.Lx.F2.0F.WIG 70 /r   | Vx,Wx,Ib        | AVX512BW k z
VPSRLW            | EVEX.Lx.66.0F.WIG 71 /2   | Hx,Wx,Ib        | AVX512BW k z
VPSRAW            | EVEX.Lx.66.0F.WIG 71 /4   | Hx,Wx,Ib        | AVX512BW k z
VPSLLW            | EVEX.Lx.66.0F.WIG 71 /6   | Hx,Wx,Ib        | AVX512BW k z
VPRORD            | EVEX.Lx.66.0F.W0 72 /0    | Hx,Wx,Ib        | AVX512F k z b4
VPROLD            | EVEX.Lx.66.0F.W0 72 /1    | Hx,Wx,Ib        | AVX512F k z b4
VPRORQ            | EVEX.Lx.66.0F.W1 72 /0    | Hx,Wx,Ib        | AVX512F k z b8
VPROLQ            | EVEX.Lx.66.0F.W1 72 /1    | Hx,Wx,Ib        | AVX512F k z b8
VPSRLDQ           | EVEX.Lx.66.0F.WIG 73 /3   | Hx,Wx,Ib        | AVX512BW
VPSLLDQ           | EVEX.Lx.66.0F.WIG 73 /7   | Hx,Wx,Ib        | AVX512BW
VPINSRW           | EVEX.128.66.0F.WIG C4 /r  | Vdq,Hdq,Ewd,Ib  | AVX512BW
VPEXTRW           | EVEX.128.66.0F.WIG C5 /r  | Gd,Udq,Ib       | AVX512BW
VPSRLW            | EVEX.Lx.66.0F.WIG D1 /r   | Vx,Hx,Wdq       | AVX512BW k z
VPSRLD            | EVEX.Lx.66.0F.W0 D2 /r    | Vx,Hx,Wdq       | AVX512F k z
VPSRLQ            | EVEX.Lx.66.0F.W1 D3 /r    | Vx,Hx,Wdq       | AVX512F k z
VPSRAW            | EVEX.Lx.66.0F.WIG E1 /r   | Vx,Hx,Wdq       | AVX512BW k z
VPSRAD            | EVEX.Lx.66.0F.W0 E2 /r    | Vx,Hx,Wdq       | AVX512F k z
VPSRAQ            | EVEX.Lx.66.0F.W1 E2 /r    | Vx,Hx,Wdq       | AVX512F k z
VPSLLW            | EVEX.Lx.66.0F.WIG F1 /r   | Vx,Hx,Wdq       | AVX512BW k z
VPSLLD            | EVEX.Lx.66.0F.W0 F2 /r    | Vx,Hx,Wdq       | AVX512F k z
VPSLLQ            | EVEX.Lx.66.0F.W1 F3 /r    | Vx,Hx,Wdq       | AVX512F k z
VPSUBUSB          | EVEX.Lx.66.0F.WIG D8 /r   | Vx,Hx,Wx        | AVX512BW k z
VPSUBUSW          | EVEX.Lx.66.0F.WIG D9 /r   | Vx,Hx,Wx        | AVX512BW k z
VPMINUB           | EVEX.Lx.66.0F.WIG DA /r   | Vx,Hx,Wx        | AVX512BW k z
VPADDUSB          | EVEX.Lx.66.0F.WIG DC /r   | Vx,Hx,Wx        | AVX512BW k z
VPADDUSW          | EVEX.Lx.66.0F.WIG DD /r   | Vx,Hx,Wx        | AVX512BW k z
VPMAXUB           | EVEX.Lx.66.0F.WIG DE /r   | Vx,Hx,Wx        | AVX512BW k z
VPAVGB            | EVEX.Lx.66.0F.WIG E0 /r   | Vx,Hx,Wx        | AVX512BW k z
VPAVGW            | EVEX.Lx.66.0F.WIG E3 /r   | Vx,Hx,Wx        | AVX512BW k z
VPMULHUW          | EVEX.Lx.66.0F.WIG E4 /r   | Vx,Hx,Wx        | AVX512BW k z
VPMULHW           | EVEX.Lx.66.0F.WIG E5 /r   | Vx,Hx,Wx        | AVX512BW k z
VPSUBSB           | EVEX.Lx.66.0F.WIG E8 /r   | Vx,Hx,Wx        | AVX512BW k z
VPSUBSW           | EVEX.Lx.66.0F.WIG E9 /r   | Vx,Hx,Wx        | AVX512BW k z
VPMINSW           | EVEX.Lx.66.0F.WIG EA /r   | Vx,Hx,Wx        | AVX512BW k z
VPADDSB           | EVEX.Lx.66.0F.WIG EC /r   | Vx,Hx,Wx        | AVX512BW k z
VPADDSW           | EVEX.Lx.66.0F.WIG ED /r   | Vx,Hx,Wx        | AVX512BW k z
VPMAXSW           | EVEX.Lx.66.0F.WIG EE /r   | Vx,Hx,Wx        | AVX512BW k z
VPMADDWD          | EVEX.Lx.66.0F.WIG F5 /r   | Vx,Hx,Wx        | AVX512BW k z
VPSADBW           | EVEX.Lx.66.0F.WIG F6 /r   | Vx,Hx,Wx        | AVX512BW
# AVX-512 forms of the 0F 38 map
VPSHUFB           | EVEX.Lx.66.0F38.WIG 00 /r | Vx,Hx,Wx        | AVX512BW k z
VPMADDUBSW        | EVEX.Lx.66.0F38.WIG 04 /r | Vx,Hx,Wx        | AVX512BW k z
VPMULHRSW         | EVEX.Lx.66.0F38.WIG 0B /r | Vx,Hx,Wx        | AVX512BW k z
VPERMILPS         | EVEX.Lx.66.0F38.W0 0C /r  | Vx,Hx,Wx        | AVX512F k z b4
VPERMILPD         | EVEX.Lx.66.0F38.W1 0D /r  | Vx,Hx,Wx        | AVX512F k z b8
VPSRLVW           | EVEX.Lx.66.0F38.W1 10 /r  | Vx,Hx,Wx        | AVX512BW k z
VPSRAVW           | EVEX.Lx.66.0F38.W1 11 /r  | Vx,Hx,Wx        | AVX512BW k z
VPSLLVW           | EVEX.Lx.66.0F38.W1 12 /r  | Vx,Hx,Wx        | AVX512BW k z
VPRORVD           | EVEX.Lx.66.0F38.W0 14 /r  | Vx,Hx,Wx        | AVX512F k z b4
VPRORVQ           | EVEX.Lx.66.0F38.W1 14 /r  | Vx,Hx,Wx        | AVX512F k z b8
VPROLVD           | EVEX.Lx.66.0F38.W0 15 /r  | Vx,Hx,Wx        | AVX512F k z b4
VPROLVQ           | EVEX.Lx.66.0F38.W1 15 /r  | Vx,Hx,Wx        | AVX512F k z b8
VPERMPS           | EVEX.256.66.0F38.W0 16 /r | Vx,Hx,Wx        | AVX512F k z b4
VPERMPS           | EVEX.512.66.0F38.W0 16 /r | Vx,Hx,Wx        | AVX512F k z b4
VPERMPD           | EVEX.256.66.0F38.W1 16 /r | Vx,Hx,Wx        | AVX512F k z b8
VPERMPD           | EVEX.512.66.0F38.W1 16 /r | Vx,Hx,Wx        | AVX512F k z b8
VPERMD            | EVEX.256.66.0F38.W0 36 /r | Vx,Hx,Wx        | AVX512F k z b4
VPERMD            | EVEX.512.66.0F38.W0 36 /r | Vx,Hx,Wx        | AVX512F k z b4
VPERMQ            | EVEX.256.66.0F38.W1 36 /r | Vx,Hx,Wx        | AVX512F k z b8
VPERMQ            | EVEX.512.66.0F38.W1 36 /r | Vx,Hx,Wx        | AVX512F k z b8
VBROADCASTSS      | EVEX.128.66.0F38.W0 18 /r | Vdq,Wss         | AVX512F k z
VBROADCASTF32X2   | EVEX.256.66.0F38.W0 19 /r | Vx,Wsd          | AVX512DQ k z
VBROADCASTF32X2   | EVEX.512.66.0F38.W0 19 /r | Vx,Wsd          | AVX512DQ k z
VBROADCASTF32X4   | EVEX.256.66.0F38.W0 1A /r | Vx,Mdq          | AVX512F k z
VBROADCASTF32X4   | EVEX.512.66.0F38.W0 1A /r | Vx,Mdq          | AVX512F k z
VBROADCASTF64X2   | EVEX.256.66.0F38.W1 1A /r | Vx,Mdq          | AVX512DQ k z
VBROADCASTF64X2   | EVEX.512.66.0F38.W1 1A /r | Vx,Mdq          | AVX512DQ k z
VBROADCASTF32X8   | EVEX.512.66.0F38.W0 1B /r | Vx,Mqq          | AVX512DQ k z
VBROADCASTF64X4   | EVEX.512.66.0F38.W1 1B /r | Vx,Mqq          | AVX512F k z
VBROADCASTI32X2   | EVEX.Lx.66.0F38.W0 59 /r  | Vx,Wsd          | AVX512DQ k z
VBROADCASTI32X4   | EVEX.256.66.0F38.W0 5A /r | Vx,Mdq          | AVX512F k z
VBROADCASTI32X4   | EVEX.512.66.0F38.W0 5A /r | Vx,Mdq          | AVX512F k z
VBROADCASTI64X2   | EVEX.256.66.0F38.W1 5A /r | Vx,Mdq          | AVX512DQ k z
VBROADCASTI64X2   | EVEX.512.66.0F38.W1 5A /r | Vx,Mdq          | AVX512DQ k z
VBROADCASTI32X8   | EVEX.512.66.0F38.W0 5B /r | Vx,Mqq          | AVX512DQ k z
VBROADCASTI64X4   | EVEX.512.66.0F38.W1 5B /r | Vx,Mqq          | AVX512F k z
VPBROADCASTB      | EVEX.Lx.66.0F38.W0 78 /r  | Vx,Wb           | AVX512BW k z
VPBROADCASTW      | EVEX.Lx.66.0F38.W0 79 /r  | Vx,Ww           | AVX512BW k z
VPBROADCASTB      | EVEX.Lx.66.0F38.W0 7A /r  | Vx,Rd           | AVX512BW k z
VPBROADCASTW      | EVEX.Lx.66.0F38.W0 7B /r  | Vx,Rd           | AVX512BW k z
VPBROADCASTD      | EVEX.Lx.66.0F38.W1 7C /r  | Vx,Rd           | AVX512F k z
VPBROADCASTMB2Q   | EVEX.Lx.F3.0F38.W1 2A /r  | Vx,KR           | AVX512CD
VPBROADCASTMW2D   | EVEX.Lx.F3.0F38.W0 3A /r  | Vx,KR           | AVX512CD
VPABSB            | EVEX.Lx.66.0F38.WIG 1C /r | Vx,Wx           | AVX512BW k z
VPABSW            | EVEX.Lx.66.0F38.WIG 1D /r | Vx,Wx           | AVX512BW k z
VPABSD            | EVEX.Lx.66.0F38.W0 1E /r  | Vx,Wx           | AVX512F k z b4
VPABSQ            | EVEX.Lx.66.0F38.W1 1F /r  | Vx,Wx           | AVX512F k z b8
VPMOVSXBW         | EVEX.Lx.66.0F38.WIG 20 /r | Vx,Whx          | AVX512BW k z
VPMOVSXBD         | EVEX.Lx.66.0F38.WIG 21 /r | Vx,Wqx          | AVX512F k z
VPMOVSXBQ         | EVEX.Lx.66.0F38.WIG 22 /r | Vx,Wox          | AVX512F k z
VPMOVSXWD         | EVEX.Lx.66.0F38.WIG 23 /r | Vx,Whx          | AVX512F k z
VPMOVSXWQ         | EVEX.Lx.66.0F38.WIG 24 /r | Vx,Wqx          | AVX512F k z
VPMOVSXDQ         | EVEX.Lx.66.0F38.W0 25 /r  | Vx,Whx          | AVX512F k z
VPMOVZXBW         | EVEX.Lx.66.0F38.WIG 30 /r | Vx,Whx          | AVX512BW k z
VPMOVZXBD         | EVEX.Lx.66.0F38.WIG 31 /r | Vx,Wqx          | AVX512F k z
VPMOVZXBQ         | EVEX.Lx.66.0F38.WIG 32 /r | Vx,Wox          | AVX512F k z
VPMOVZXWD         | EVEX.Lx.66.0F38.WIG 33 /r | Vx,Whx          | AVX512F k z
VPMOVZXWQ         | EVEX.Lx.66.0F38.WIG 34 /r | Vx,Wqx          | AVX512F k z
VPMOVZXDQ         | EVEX.Lx.66.0F38.W0 35 /r  | Vx,Whx          | AVX512F k z
VPMOVUSWB         | EVEX.Lx.F3.0F38.W0 10 /r  | Whx,Vx          | AVX512BW k z
VPMOVUSDB         | EVEX.Lx.F3.0F38.W0 11 /r  | Wqx,Vx          | AVX512F k z
VPMOVUSQB         | EVEX.Lx.F3.0F38.W0 12 /r  | Wox,Vx          | AVX512F k z
VPMOVUSDW         | EVEX.Lx.F3.0F38.W0 13 /r  | Whx,Vx          | AVX512F k z
VPMOVUSQW         | EVEX.Lx.F3.0F38.W0 14 /r  | Wqx,Vx          | AVX512F k z
VPMOVUSQD         | EVEX.Lx.F3.0F38.W0 15 /r  | Whx,Vx          | AVX512F k z
VPMOVSWB          | EVEX.Lx.F3.0F38.W0 20 /r  | Whx,Vx          | AVX512BW k z
VPMOVSDB          | EVEX.Lx.F3.0F38.W0 21 /r  | Wqx,Vx          | AVX512F k z
VPMOVSQB          | EVEX.Lx.F3.0F38.W0 22 /r  | Wox,Vx          | AVX512F k z
VPMOVSDW          | EVEX.Lx.F3.0F38.W0 23 /r  | Whx,Vx          | AVX512F k z
VPMOVSQW          | EVEX.Lx.F3.0F38.W0 24 /r  | Wqx,Vx          | AVX512F k z
VPMOVSQD          | EVEX.Lx.F3.0F38.W0 25 /r  | Whx,Vx          | AVX512F k z
VPMOVWB           | EVEX.Lx.F3.0F38.W0 30 /r  | Whx,Vx          | AVX512BW k z
VPMOVDB           | EVEX.Lx.F3.0F38.W0 31 /r  | Wqx,Vx          | AVX512F k z
VPMOVQB           | EVEX.Lx.F3.0F38.W0 32 /r  | Wox,Vx          | AVX512F k z
VPMOVDW           | EVEX.Lx.F3.0F38.W0 33 /r  | Whx,Vx          | AVX512F k z
VPMOVQW           | EVEX.Lx.F3.0F38.W0 34 /r  | Wqx,Vx          | AVX512F k z
VPMOVQD           | EVEX.Lx.F3.0F38.W0 35 /r  | Whx,Vx          | AVX512F k z
VPTESTMB          | EVEX.Lx.66.0F38.W0 26 /r  | KG,Hx,Wx        | AVX512BW k
VPTESTMW          | EVEX.Lx.66.0F38.W1 26 /r  | KG,Hx,Wx        | AVX512BW k
VPTESTMD          | EVEX.Lx.66.0F38.W0 27 /r  | KG,Hx,Wx        | AVX512F k b4
VPTESTMQ          | EVEX.Lx.66.0F38.W1 27 /r  | KG,Hx,Wx        | AVX512F k b8
VPTESTNMB         | EVEX.Lx.F3.0F38.W0 26 /r  | KG,Hx,Wx        | AVX512BW k
VPTESTNMW         | EVEX.Lx.F3.0F38.W1 26 /r  | KG,Hx,Wx        | AVX512BW k
VPTESTNMD         | EVEX.Lx.F3.0F38.W0 27 /r  | KG,Hx,Wx        | AVX512F k b4
VPTESTNMQ         | EVEX.Lx.F3.0F38.W1 27 /r  | KG,Hx,Wx        | AVX512F k b8
VPMOVM2B          | EVEX.Lx.F3.0F38.W0 28 /r  | Vx,KR           | AVX512BW
VPMOVM2W          | EVEX.Lx.F3.0F38.W1 28 /r  | Vx,KR           | AVX512BW
VPMOVM2D          | EVEX.Lx.F3.0F38.W0 38 /r  | Vx,KR           | AVX512DQ
VPMOVM2Q          | EVEX.Lx.F3.0F38.W1 38 /r  | Vx,KR           | AVX512DQ
VPMOVB2M          | EVEX.Lx.F3.0F38.W0 29 /r  | KG,Ux           | AVX512BW
VPMOVW2M          | EVEX.Lx.F3.0F38.W1 29 /r  | KG,Ux           | AVX512BW
VPMOVD2M          | EVEX.Lx.F3.0F38.W0 39 /r  | KG,Ux           | AVX512DQ
VPMOVQ2M          | EVEX.Lx.F3.0F38.W1 39 /r  | KG,Ux           | AVX512DQ
VPMULDQ           | EVEX.Lx.66.0F38.W1 28 /r  | Vx,Hx,Wx        | AVX512F k z b8
VSCALEFPS         | EVEX.Lx.66.0F38.W0 2C /r  | Vx,Hx,Wx        | AVX512F k z b4 er
VSCALEFPD         | EVEX.Lx.66.0F38.W1 2C /r  | Vx,Hx,Wx        | AVX512F k z b8 er
VSCALEFSS         | EVEX.LIG.66.0F38.W0 2D /r | Vdq,Hdq,Wss     | AVX512F k z er
VSCALEFSD         | EVEX.LIG.66.0F38.W1 2D /r | Vdq,Hdq,Wsd     | AVX512F k z er
VPMINSB           | EVEX.Lx.66.0F38.WIG 38 /r | Vx,Hx,Wx        | AVX512BW k z
VPMINSQ           | EVEX.Lx.66.0F38.W1 39 /r  | Vx,Hx,Wx        | AVX512F k z b8
VPMINUW           | EVEX.Lx.66.0F38.WIG 3A /r | Vx,Hx,Wx        | AVX512BW k z
VPMINUQ           | EVEX.Lx.66.0F38.W1 3B /r  | Vx,Hx,Wx        | AVX512F k z b8
VPMAXSB           | EVEX.Lx.66.0F38.WIG 3C /r | Vx,Hx,Wx        | AVX512BW k z
VPMAXSQ           | EVEX.Lx.66.0F38.W1 3D /r  | Vx,Hx,Wx        | AVX512F k z b8
VPMAXUW           | EVEX.Lx.66.0F38.WIG 3E /r | Vx,Hx,Wx        | AVX512BW k z
VPMAXUQ           | EVEX.Lx.66.0F38.W1 3F /r  | Vx,Hx,Wx        | AVX512F k z b8
VGETEXPPS         | EVEX.Lx.66.0F38.W0 42 /r  | Vx,Wx           | AVX512F k z b4 sae
VGETEXPPD         | EVEX.Lx.66.0F38.W1 42 /r  | Vx,Wx           | AVX512F k z b8 sae
VGETEXPSS         | EVEX.LIG.66.0F38.W0 43 /r | Vdq,Hdq,Wss     | AVX512F k z sae
VGETEXPSD         | EVEX.LIG.66.0F38.W1 43 /r | Vdq,Hdq,Wsd     | AVX512F k z sae
VPLZCNTD          | EVEX.Lx.66.0F38.W0 44 /r  | Vx,Wx           | AVX512CD k z b4
VPLZCNTQ          | EVEX.Lx.66.0F38.W1 44 /r  | Vx,Wx           | AVX512CD k z b8
VPCONFLICTD       | EVEX.Lx.66.0F38.W0 C4 /r  | Vx,Wx           | AVX512CD k z b4
VPCONFLICTQ       | EVEX.Lx.66.0F38.W1 C4 /r  | Vx,Wx           | AVX512CD k z b8
VPSRLVD           | EVEX.Lx.66.0F38.W0 45 /r  | Vx,Hx,Wx        | AVX512F k z b4
VPSRLVQ           | EVEX.Lx.66.0F38.W1 45 /r  | Vx,Hx,Wx        | AVX512F k z b8
VPSRAVD           | EVEX.Lx.66.0F38.W0 46 /r  | Vx,Hx,Wx        | AVX512F k z b4
VPSRAVQ           | EVEX.Lx.66.0F38.W1 46 /r  | Vx,Hx,Wx        | AVX512F k z b8
VPSLLVD           | EVEX.Lx.66.0F38.W0 47 /r  | Vx,Hx,Wx        | AVX512F k z b4
VPSLLVQ           | EVEX.Lx.66.0F38.W1 47 /r  | Vx,Hx,Wx        | AVX512F k z b8
VRCP14PS          | EVEX.Lx.66.0F38.W0 4C /r  | Vx,Wx           | AVX512F k z b4
VRCP14PD          | EVEX.Lx.66.0F38.W1 4C /r  | Vx,Wx           | AVX512F k z b8
VRCP14SS          | EVEX.LIG.66.0F38.W0 4D /r | Vdq,Hdq,Wss     | AVX512F k z
VRCP14SD          | EVEX.LIG.66.0F38.W1 4D /r | Vdq,Hdq,Wsd     | AVX512F k z
VRSQRT14PS        | EVEX.Lx.66.0F38.W0 4E /r  | Vx,Wx           | AVX512F k z b4
VRSQRT14PD        | EVEX.Lx.66.0F38.W1 4E /r  | Vx,Wx           | AVX512F k z b8
VRSQRT14SS        | EVEX.LIG.66.0F38.W0 4F /r | Vdq,Hdq,Wss     | AVX512F k z
VRSQRT14SD        | EVEX.LIG.66.0F38.W1 4F /r | Vdq,Hdq,Wsd     | AVX512F k z
VPDPBUSD          | EVEX.Lx.66.0F38.W0 50 /r  | Vx,Hx,Wx        | AVX512VNNI k z b4
VPDPBUSDS         | EVEX.Lx.66.0F38.W0 51 /r  | Vx,Hx,Wx        | AVX512VNNI k z b4
VPDPWSSD          | EVEX.Lx.66.0F38.W0 52 /r  | Vx,Hx,Wx        | AVX512VNNI k z b4
VPDPWSSDS         | EVEX.Lx.66.0F38.W0 53 /r  | Vx,Hx,Wx        | AVX512VNNI k z b4
VDPBF16PS         | EVEX.Lx.F3.0F38.W0 52 /r  | Vx,Hx,Wx        | AVX512BF16 k z b4
VCVTNEPS2BF16     | EVEX.Lx.F3.0F38.W0 72 /r  | Vhx,Wx          | AVX512BF16 k z b4
VCVTNE2PS2BF16    | EVEX.Lx.F2.0F38.W0 72 /r  | Vx,Hx,Wx        | AVX512BF16 k z b4
VP4DPWSSD         | EVEX.512.F2.0F38.W0 52 /r | Vx,Hx,Mdq       | AVX5124VNNIW k z
VP4DPWSSDS        | EVEX.512.F2.0F38.W0 53 /r | Vx,Hx,Mdq       | AVX5124VNNIW k z
V4FMADDPS         | EVEX.512.F2.0F38.W0 9A /r | Vx,Hx,Mdq       | AVX5124FMAPS k z
V4FMADDSS         | EVEX.LIG.F2.0F38.W0 9B /r | Vdq,Hdq,Mdq     | AVX5124FMAPS k z
V4FNMADDPS        | EVEX.512.F2.0F38.W0 AA /r | Vx,Hx,Mdq       | AVX5124FMAPS k z
V4FNMADDSS        | EVEX.LIG.F2.0F38.W0 AB /r | Vdq,Hdq,Mdq     | AVX5124FMAPS k z
VP2INTERSECTD     | EVEX.Lx.F2.0F38.W0 68 /r  | KG,Hx,Wx        | AVX512VP2INTERSECT b4
VP2INTERSECTQ     | EVEX.Lx.F2.0F38.W1 68 /r  | KG,Hx,Wx        | AVX512VP2INTERSECT b8
VPOPCNTB          | EVEX.Lx.66.0F38.W0 54 /r  | Vx,Wx           | AVX512BITALG k z
VPOPCNTW          | EVEX.Lx.66.0F38.W1 54 /r  | Vx,Wx           | AVX512BITALG k z
VPOPCNTD          | EVEX.Lx.66.0F38.W0 55 /r  | Vx,Wx           | AVX512VPOPCNTDQ k z b4
VPOPCNTQ          | EVEX.Lx.66.0F38.W1 55 /r  | Vx,Wx           | AVX512VPOPCNTDQ k z b8
VPSHUFBITQMB      | EVEX.Lx.66.0F38.W0 8F /r  | KG,Hx,Wx        | AVX512BITALG k
VPEXPANDB         | EVEX.Lx.66.0F38.W0 62 /r  | Vx,Wx           | AVX512VBMI2 k z e1
VPEXPANDW         | EVEX.Lx.66.0F38.W1 62 /r  | Vx,Wx           | AVX512VBMI2 k z e2
VPCOMPRESSB       | EVEX.Lx.66.0F38.W0 63 /r  | Wx,Vx           | AVX512VBMI2 k z e1
VPCOMPRESSW       | EVEX.Lx.66.0F38.W1 63 /r  | Wx,Vx           | AVX512VBMI2 k z e2
VEXPANDPS         | EVEX.Lx.66.0F38.W0 88 /r  | Vx,Wx           | AVX512F k z e4
VEXPANDPD         | EVEX.Lx.66.0F38.W1 88 /r  | Vx,Wx           | AVX512F k z e8
VPEXPANDD         | EVEX.Lx.66.0F38.W0 89 /r  | Vx,Wx           | AVX512F k z e4
VPEXPANDQ         | EVEX.Lx.66.0F38.W1 89 /r  | Vx,Wx           | AVX512F k z e8
VCOMPRESSPS       | EVEX.Lx.66.0F38.W0 8A /r  | Wx,Vx           | AVX512F k z e4
VCOMPRESSPD       | EVEX.Lx.66.0F38.W1 8A /r  | Wx,Vx           | AVX512F k z e8
VPCOMPRESSD       | EVEX.Lx.66.0F38.W0 8B /r  | Wx,Vx           | AVX512F k z e4
VPCOMPRESSQ       | EVEX.Lx.66.0F38.W1 8B /r  | Wx,Vx           | AVX512F k z e8
VPBLENDMD         | EVEX.Lx.66.0F38.W0 64 /r  | Vx,Hx,Wx        | AVX512F k z b4
VPBLENDMQ         | EVEX.Lx.66.0F38.W1 64 /r  | Vx,Hx,Wx        | AVX512F k z b8
VBLENDMPS         | EVEX.Lx.66.0F38.W0 65 /r  | Vx,Hx,Wx        | AVX512F k z b4
VBLENDMPD         | EVEX.Lx.66.0F38.W1 65 /r  | Vx,Hx,Wx        | AVX512F k z b8
VPBLENDMB         | EVEX.Lx.66.0F38.W0 66 /r  | Vx,Hx,Wx        | AVX512BW k z
VPBLENDMW         | EVEX.Lx.66.0F38.W1 66 /r  | Vx,Hx,Wx        | AVX512BW k z
VPSHLDVW          | EVEX.Lx.66.0F38.W1 70 /r  | Vx,Hx,Wx        | AVX512VBMI2 k z
VPSHLDVD          | EVEX.Lx.66.0F38.W0 71 /r  | Vx,Hx,Wx        | AVX512VBMI2 k z b4
VPSHLDVQ          | EVEX.Lx.66.0F38.W1 71 /r  | Vx,Hx,Wx        | AVX512VBMI2 k z b8
VPSHRDVW          | EVEX.Lx.66.0F38.W1 72 /r  | Vx,Hx,Wx        | AVX512VBMI2 k z
VPSHRDVD          | EVEX.Lx.66.0F38.W0 73 /r  | Vx,Hx,Wx        | AVX512VBMI2 k z b4
VPSHRDVQ          | EVEX.Lx.66.0F38.W1 73 /r  | Vx,Hx,Wx        | AVX512VBMI2 k z b8
VPERMI2B          | EVEX.Lx.66.0F38.W0 75 /r  | Vx,Hx,Wx        | AVX512VBMI k z
VPERMI2W          | EVEX.Lx.66.0F38.W1 75 /r  | Vx,Hx,Wx        | AVX512BW k z
VPERMI2D          | EVEX.Lx.66.0F38.W0 76 /r  | Vx,Hx,Wx        | AVX512F k z b4
VPERMI2Q          | EVEX.Lx.66.0F38.W1 76 /r  | Vx,Hx,Wx        | AVX512F k z b8
VPERMI2PS         | EVEX.Lx.66.0F38.W0 77 /r  | Vx,Hx,Wx        | AVX512F k z b4
VPERMI2PD         | EVEX.Lx.66.0F38.W1 77 /r  | Vx,Hx,Wx        | AVX512F k z b8
VPERMT2B          | EVEX.Lx.66.0F38.W0 7D /r  | Vx,Hx,Wx        | AVX512VBMI k z
VPERMT2W          | EVEX.Lx.66.0F38.W1 7D /r  | Vx,Hx,Wx        | AVX512BW k z
VPERMT2D          | EVEX.Lx.66.0F38.W0 7E /r  | Vx,Hx,Wx        | AVX512F k z b4
VPERMT2Q          | EVEX.Lx.66.0F38.W1 7E /r  | Vx,Hx,Wx        | AVX512F k z b8
VPERMT2PS         | EVEX.Lx.66.0F38.W0 7F /r  | Vx,Hx,Wx        | AVX512F k z b4
VPERMT2PD         | EVEX.Lx.66.0F38.W1 7F /r  | Vx,Hx,Wx        | AVX512F k z b8
VPERMB            | EVEX.Lx.66.0F38.W0 8D /r  | Vx,Hx,Wx        | AVX512VBMI k z
VPERMW            | EVEX.Lx.66.0F38.W1 8D /r  | Vx,Hx,Wx        | AVX512BW k z
VPMULTISHIFTQB    | EVEX.Lx.66.0F38.W1 83 /r  | Vx,Hx,Wx        | AVX512VBMI k z b8
VPMADD52LUQ       | EVEX.Lx.66.0F38.W1 B4 /r  | Vx,Hx,Wx        | AVX512IFMA k z b8
VPMADD52HUQ       | EVEX.Lx.66.0F38.W1 B5 /r  | Vx,Hx,Wx        | AVX512IFMA k z b8
VFMADDSUB132PS    | EVEX.Lx.66.0F38.W0 96 /r  | Vx,Hx,Wx        | AVX512F k z b4 er
VFMADDSUB132PD    | EVEX.Lx.66.0F38.W1 96 /r  | Vx,Hx,Wx        | AVX512F k z b8 er
VFMSUBADD132PS    | EVEX.Lx.66.0F38.W0 97 /r  | Vx,Hx,Wx        | AVX512F k z b4 er
VFMSUBADD132PD    | EVEX.Lx.66.0F38.W1 97 /r  | Vx,Hx,Wx        | AVX512F k z b8 er
VFMADDSUB213PS    | EVEX.Lx.66.0F38.W0 A6 /r  | Vx,Hx,Wx        | AVX512F k z b4 er
VFMADDSUB213PD    | EVEX.Lx.66.0F38.W1 A6 /r  | Vx,Hx,Wx        | AVX512F k z b8 er
VFMSUBADD213PS    | EVEX.Lx.66.0F38.W0 A7 /r  | Vx,Hx,Wx        | AVX512F k z b4 er
VFMSUBADD213PD    | EVEX.Lx.66.0F38.W1 A7 /r  | Vx,Hx,Wx        | AVX512F k z b8 er
VFMADDSUB231PS    | EVEX.Lx.66.0F38.W0 B6 /r  | Vx,Hx,Wx        | AVX512F k z b4 er
VFMADDSUB231PD    | EVEX.Lx.66.0F38.W1 B6 /r  | Vx,Hx,Wx        | AVX512F k z b8 er
VFMSUBADD231PS    | EVEX.Lx.66.0F38.W0 B7 /r  | Vx,Hx,Wx        | AVX512F k z b4 er
VFMSUBADD231PD    | EVEX.Lx.66.0F38.W1 B7 /r  | Vx,Hx,Wx        | AVX512F k z b8 er
VEXP2PS           | EVEX.512.66.0F38.W0 C8 /r | Vx,Wx           | AVX512ER k z b4 sae
VEXP2PD           | EVEX.512.66.0F38.W1 C8 /r | Vx,Wx           | AVX512ER k z b8 sae
VRCP28PS          | EVEX.512.66.0F38.W0 CA /r | Vx,Wx           | AVX512ER k z b4 sae
VRCP28PD          | EVEX.512.66.0F38.W1 CA /r | Vx,Wx           | AVX512ER k z b8 sae
VRCP28SS          | EVEX.LIG.66.0F38.W0 CB /r | Vdq,Hdq,Wss     | AVX512ER k z sae
VRCP28SD          | EVEX.LIG.66.0F38.W1 CB /r | Vdq,Hdq,Wsd     | AVX512ER k z sae
VRSQRT28PS        | EVEX.512.66.0F38.W0 CC /r | Vx,Wx           | AVX512ER k z b4 sae
VRSQRT28PD        | EVEX.512.66.0F38.W1 CC /r | Vx,Wx           | AVX512ER k z b8 sae
VRSQRT28SS        | EVEX.LIG.66.0F38.W0 CD /r | Vdq,Hdq,Wss     | AVX512ER k z sae
VRSQRT28SD        | EVEX.LIG.66.0F38.W1 CD /r | Vdq,Hdq,Wsd     | AVX512ER k z sae
# AVX512PF: prefetches of the elements a gather or scatter would touch; /1 and /2 the gathers'
# (T0, T1), /5 and /6 the scatters'.
VGATHERPF0DPS     | EVEX.512.66.0F38.W0 C6 /1 | VMvd            | AVX512PF k
VGATHERPF0DPD     | EVEX.512.66.0F38.W1 C6 /1 | VMhq            | AVX512PF k
VGATHERPF0QPS     | EVEX.512.66.0F38.W0 C7 /1 | VMvd            | AVX512PF k
VGATHERPF0QPD     | EVEX.512.66.0F38.W1 C7 /1 | VMvq            | AVX512PF k
VGATHERPF1DPS     | EVEX.512.66.0F38.W0 C6 /2 | VMvd            | AVX512PF k
VGATHERPF1DPD     | EVEX.512.66.0F38.W1 C6 /2 | VMhq            | AVX512PF k
VGATHERPF1QPS     | EVEX.512.66.0F38.W0 C7 /2 | VMvd            | AVX512PF k
VGATHERPF1QPD     | EVEX.512.66.0F38.W1 C7 /2 | VMvq            | AVX512PF k
VSCATTERPF0DPS    | EVEX.512.66.0F38.W0 C6 /5 | VMvd            | AVX512PF k
VSCATTERPF0DPD    | EVEX.512.66.0F38.W1 C6 /5 | VMhq            | AVX512PF k
VSCATTERPF0QPS    | EVEX.512.66.0F38.W0 C7 /5 | VMvd            | AVX512PF k
VSCATTERPF0QPD    | EVEX.512.66.0F38.W1 C7 /5 | VMvq            | AVX512PF k
VSCATTERPF1DPS    | EVEX.512.66.0F38.W0 C6 /6 | VMvd            | AVX512PF k
VSCATTERPF1DPD    | EVEX.512.66.0F38.W1 C6 /6 | VMhq            | AVX512PF k
VSCATTERPF1QPS    | EVEX.512.66.0F38.W0 C7 /6 | VMvd            | AVX512PF k
VSCATTERPF1QPD    | EVEX.512.66.0F38.W1 C7 /6 | VMvq            | AVX512PF k
VGF2P8MULB        | EVEX.Lx.66.0F38.W0 CF /r  | Vx,Hx,Wx        | GFNI k z
VAESENC           | EVEX.Lx.66.0F38.WIG DC /r | Vx,Hx,Wx        | VAES
VAESENCLAST       | EVEX.Lx.66.0F38.WIG DD /r | Vx,Hx,Wx        | VAES
VAESDEC           | EVEX.Lx.66.0F38.WIG DE /r | Vx,Hx,Wx        | VAES
VAESDECLAST       | EVEX.Lx.66.0F38.WIG DF /r | Vx,Hx,Wx        | VAES
VPGATHERDD        | EVEX.Lx.66.0F38.W0 90 /r  | Vx,VMvd         | AVX512F k
VPGATHERDQ        | EVEX.Lx.66.0F38.W1 90 /r  | Vx,VMhq         | AVX512F k
VPGATHERQD        | EVEX.Lx.66.0F38.W0 91 /r  | Vhx,VMvd        | AVX512F k
VPGATHERQQ        | EVEX.Lx.66.0F38.W1 91 /r  | Vx,VMvq         | AVX512F k
VGATHERDPS        | EVEX.Lx.66.0F38.W0 92 /r  | Vx,VMvd         | AVX512F k
VGATHERDPD        | EVEX.Lx.66.0F38.W1 92 /r  | Vx,VMhq         | AVX512F k
VGATHERQPS        | EVEX.Lx.66.0F38.W0 93 /r  | Vhx,VMvd        | AVX512F k
VGATHERQPD        | EVEX.Lx.66.0F38.W1 93 /r  | Vx,VMvq         | AVX512F k
VPSCATTERDD       | EVEX.Lx.66.0F38.W0 A0 /r  | VMvd,Vx         | AVX512F k
VPSCATTERDQ       | EVEX.Lx.66.0F38.W1 A0 /r  | VMhq,Vx         | AVX512F k
VPSCATTERQD       | EVEX.Lx.66.0F38.W0 A1 /r  | VMvd,Vhx        | AVX512F k
VPSCATTERQQ       | EVEX.Lx.66.0F38.W1 A1 /r  | VMvq,Vx         | AVX512F k
VSCATTERDPS       | EVEX.Lx.66.0F38.W0 A2 /r  | VMvd,Vx         | AVX512F k
VSCATTERDPD       | EVEX.Lx.66.0F38.W1 A2 /r  | VMhq,Vx         | AVX512F k
VSCATTERQPS       | EVEX.Lx.66.0F38.W0 A3 /r  | VMvd,Vhx        | AVX512F k
VSCATTERQPD       | EVEX.Lx.66.0F38.W1 A3 /r  | VMvq,Vx         | AVX512F k
# AVX-512 forms of the 0F 3A map
VPERMQ            | EVEX.256.66.0F3A.W1 00 /r | Vx,Wx,Ib        | AVX512F k z b8
VPERMQ            | EVEX.512.66.0F3A.W1 00 /r | Vx,Wx,Ib        | AVX512F k z b8
VPERMPD           | EVEX.256.66.0F3A.W1 01 /r | Vx,Wx,Ib        | AVX512F k z b8
VPERMPD           | EVEX.512.66.0F3A.W1 01 /r | Vx,Wx,Ib        | AVX512F k z b8
VPERMILPS         | EVEX.Lx.66.0F3A.W0 04 /r  | Vx,Wx,Ib        | AVX512F k z b4
VPERMILPD         | EVEX.Lx.66.0F3A.W1 05 /r  | Vx,Wx,Ib        | AVX512F k z b8
VRNDSCALEPS       | EVEX.Lx.66.0F3A.W0 08 /r  | Vx,Wx,Ib        | AVX512F k z b4 sae
VRNDSCALEPD       | EVEX.Lx.66.0F3A.W1 09 /r  | Vx,Wx,Ib        | AVX512F k z b8 sae
VRNDSCALESS       | EVEX.LIG.66.0F3A.W0 0A /r | Vdq,Hdq,Wss,Ib  | AVX512F k z sae
VRNDSCALESD       | EVEX.LIG.66.0F3A.W1 0B /r | Vdq,Hdq,Wsd,Ib  | AVX512F k z sae
VPALIGNR          | EVEX.Lx.66.0F3A.WIG 0F /r | Vx,Hx,Wx,Ib     | AVX512BW k z
VPEXTRB           | EVEX.128.66.0F3A.WIG 14 /r | Ebd,Vdq,Ib     | AVX512BW
VPEXTRW           | EVEX.128.66.0F3A.WIG 15 /r | Ewd,Vdq,Ib     | AVX512BW
VPEXTRD           | EVEX.128.66.0F3A.WIG 16 /r | Ed,Vdq,Ib      | AVX512DQ
VEXTRACTPS        | EVEX.128.66.0F3A.WIG 17 /r | Ed,Vdq,Ib      | AVX512F
VPINSRB           | EVEX.128.66.0F3A.WIG 20 /r | Vdq,Hdq,Ebd,Ib | AVX512BW
VINSERTPS         | EVEX.128.66.0F3A.W0 21 /r | Vdq,Hdq,Wss,Ib  | AVX512F
VPINSRD           | EVEX.128.66.0F3A.WIG 22 /r | Vdq,Hdq,Ed,Ib  | AVX512DQ
VINSERTF32X4      | EVEX.256.66.0F3A.W0 18 /r | Vx,Hx,Wdq,Ib    | AVX512F k z
VINSERTF32X4      | EVEX.512.66.0F3A.W0 18 /r | Vx,Hx,Wdq,Ib    | AVX512F k z
VINSERTF64X2      | EVEX.256.66.0F3A.W1 18 /r | Vx,Hx,Wdq,Ib    | AVX512DQ k z
VINSERTF64X2      | EVEX.512.66.0F3A.W1 18 /r | Vx,Hx,Wdq,Ib    | AVX512DQ k z
VINSERTF32X8      | EVEX.512.66.0F3A.W0 1A /r | Vx,Hx,Wqq,Ib    | AVX512DQ k z
VINSERTF64X4      | EVEX.512.66.0F3A.W1 1A /r | Vx,Hx,Wqq,Ib    | AVX512F k z
VINSERTI32X4      | EVEX.256.66.0F3A.W0 38 /r | Vx,Hx,Wdq,Ib    | AVX512F k z
VINSERTI32X4      | EVEX.512.66.0F3A.W0 38 /r | Vx,Hx,Wdq,Ib    | AVX512F k z
VINSERTI64X2      | EVEX.256.66.0F3A.W1 38 /r | Vx,Hx,Wdq,Ib    | AVX512DQ k z
VINSERTI64X2      | EVEX.512.66.0F3A.W1 38 /r | Vx,Hx,Wdq,Ib    | AVX512DQ k z
VINSERTI32X8      | EVEX.512.66.0F3A.W0 3A /r | Vx,Hx,Wqq,Ib    | AVX512DQ k z
VINSERTI64X4      | EVEX.512.66.0F3A.W1 3A /r | Vx,Hx,Wqq,Ib    | AVX512F k z
VSHUFF32X4        | EVEX.256.66.0F3A.W0 23 /r | Vx,Hx,Wx,Ib     | AVX512F k z b4
VSHUFF32X4        | EVEX.512.66.0F3A.W0 23 /r | Vx,Hx,Wx,Ib     | AVX512F k z b4
VSHUFF64X2        | EVEX.256.66.0F3A.W1 23 /r | Vx,Hx,Wx,Ib     | AVX512F k z b8
VSHUFF64X2        | EVEX.512.66.0F3A.W1 23 /r | Vx,Hx,Wx,Ib     | AVX512F k z b8
VSHUFI32X4        | EVEX.256.66.0F3A.W0 43 /r | Vx,Hx,Wx,Ib     | AVX512F k z b4
VSHUFI32X4        | EVEX.512.66.0F3A.W0 43 /r | Vx,Hx,Wx,Ib     | AVX512F k z b4
VSHUFI64X2        | EVEX.256.66.0F3A.W1 43 /r | Vx,Hx,Wx,Ib     | AVX512F k z b8
VSHUFI64X2        | EVEX.512.66.0F3A.W1 43 /r | Vx,Hx,Wx,Ib     | AVX512F k z b8
VGETMANTPS        | EVEX.Lx.66.0F3A.W0 26 /r  | Vx,Wx,Ib        | AVX512F k z b4 sae
VGETMANTPD        | EVEX.Lx.66.0F3A.W1 26 /r  | Vx,Wx,Ib        | AVX512F k z b8 sae
VGETMANTSS        | EVEX.LIG.66.0F3A.W0 27 /r | Vdq,Hdq,Wss,Ib  | AVX512F k z sae
VGETMANTSD        | EVEX.LIG.66.0F3A.W1 27 /r | Vdq,Hdq,Wsd,Ib  | AVX512F k z sae
VPCMPUB           | EVEX.Lx.66.0F3A.W0 3E /r  | KG,Hx,Wx,Ib     | AVX512BW k
VPCMPB            | EVEX.Lx.66.0F3A.W0 3F /r  | KG,Hx,Wx,Ib     | AVX512BW k
VPCMPUW           | EVEX.Lx.66.0F3A.W1 3E /r  | KG,Hx,Wx,Ib     | AVX512BW k
VPCMPW            | EVEX.Lx.66.0F3A.W1 3F /r  | KG,Hx,Wx,Ib     | AVX512BW k
VDBPSADBW         | EVEX.Lx.66.0F3A.W0 42 /r  | Vx,Hx,Wx,Ib     | AVX512BW k z
VPCLMULQDQ        | EVEX.Lx.66.0F3A.WIG 44 /r | Vx,Hx,Wx,Ib     | VPCLMULQDQ
VRANGEPS          | EVEX.Lx.66.0F3A.W0 50 /r  | Vx,Hx,Wx,Ib     | AVX512DQ k z b4 sae
VRANGEPD          | EVEX.Lx.66.0F3A.W1 50 /r  | Vx,Hx,Wx,Ib     | AVX512DQ k z b8 sae
VRANGESS          | EVEX.LIG.66.0F3A.W0 51 /r | Vdq,Hdq,Wss,Ib  | AVX512DQ k z sae
VRANGESD          | EVEX.LIG.66.0F3A.W1 51 /r | Vdq,Hdq,Wsd,Ib  | AVX512DQ k z sae
VFIXUPIMMPS       | EVEX.Lx.66.0F3A.W0 54 /r  | Vx,Hx,Wx,Ib     | AVX512F k z b4 sae
VFIXUPIMMPD       | EVEX.Lx.66.0F3A.W1 54 /r  | Vx,Hx,Wx,Ib     | AVX512F k z b8 sae
VFIXUPIMMSS       | EVEX.LIG.66.0F3A.W0 55 /r | Vdq,Hdq,Wss,Ib  | AVX512F k z sae
VFIXUPIMMSD       | EVEX.LIG.66.0F3A.W1 55 /r | Vdq,Hdq,Wsd,Ib  | AVX512F k z sae
VREDUCEPS         | EVEX.Lx.66.0F3A.W0 56 /r  | Vx,Wx,Ib        | AVX512DQ k z b4 sae
VREDUCEPD         | EVEX.Lx.66.0F3A.W1 56 /r  | Vx,Wx,Ib        | AVX512DQ k z b8 sae
VREDUCESS         | EVEX.LIG.66.0F3A.W0 57 /r | Vdq,Hdq,Wss,Ib  | AVX512DQ k z sae
VREDUCESD         | EVEX.LIG.66.0F3A.W1 57 /r | Vdq,Hdq,Wsd,Ib  | AVX512DQ k z sae
VFPCLASSPS        | EVEX.Lx.66.0F3A.W0 66 /r  | KG,Wx,Ib        | AVX512DQ k b4
VFPCLASSPD        | EVEX.Lx.66.0F3A.W1 66 /r  | KG,Wx,Ib        | AVX512DQ k b8
VFPCLASSSS        | EVEX.LIG.66.0F3A.W0 67 /r | KG,Wss,Ib       | AVX512DQ k
VFPCLASSSD        | EVEX.LIG.66.0F3A.W1 67 /r | KG,Wsd,Ib       | AVX512DQ k
VPSHLDW           | EVEX.Lx.66.0F3A.W1 70 /r  | Vx,Hx,Wx,Ib     | AVX512VBMI2 k z
VPSHLDD           | EVEX.Lx.66.0F3A.W0 71 /r  | Vx,Hx,Wx,Ib     | AVX512VBMI2 k z b4
VPSHLDQ           | EVEX.Lx.66.0F3A.W1 71 /r  | Vx,Hx,Wx,Ib     | AVX512VBMI2 k z b8
VPSHRDW           | EVEX.Lx.66.0F3A.W1 72 /r  | Vx,Hx,Wx,Ib     | AVX512VBMI2 k z
VPSHRDD           | EVEX.Lx.66.0F3A.W0 73 /r  | Vx,Hx,Wx,Ib     | AVX512VBMI2 k z b4
VPSHRDQ           | EVEX.Lx.66.0F3A.W1 73 /r  | Vx,Hx,Wx,Ib     | AVX512VBMI2 k z b8
VGF2P8AFFINEQB    | EVEX.Lx.66.0F3A.W1 CE /r  | Vx,Hx,Wx,Ib     | GFNI k z b8
VGF2P8AFFINEINVQB | EVEX.Lx.66.0F3A.W1 CF /r  | Vx,Hx,Wx,Ib     | GFNI k z b8
# AVX512-FP16: half-precision forms, in the 0F 3A map and in maps 5 and 6
VRNDSCALEPH       | EVEX.Lx.0F3A.W0 08 /r     | Vx,Wx,Ib        | AVX512FP16 k z b2 sae
VRNDSCALESH       | EVEX.LIG.0F3A.W0 0A /r    | Vdq,Hdq,Ww,Ib   | AVX512FP16 k z sae
VGETMANTPH        | EVEX.Lx.0F3A.W0 26 /r     | Vx,Wx,Ib        | AVX512FP16 k z b2 sae
VGETMANTSH        | EVEX.LIG.0F3A.W0 27 /r    | Vdq,Hdq,Ww,Ib   | AVX512FP16 k z sae
VREDUCEPH         | EVEX.Lx.0F3A.W0 56 /r     | Vx,Wx,Ib        | AVX512FP16 k z b2 sae
VREDUCESH         | EVEX.LIG.0F3A.W0 57 /r    | Vdq,Hdq,Ww,Ib   | AVX512FP16 k z sae
VFPCLASSPH        | EVEX.Lx.0F3A.W0 66 /r     | KG,Wx,Ib        | AVX512FP16 k b2
VFPCLASSSH        | EVEX.LIG.0F3A.W0 67 /r    | KG,Ww,Ib        | AVX512FP16 k
VCMPPH            | EVEX.Lx.0F3A.W0 C2 /r     | KG,Hx,Wx,Ib     | AVX512FP16 k b2 sae
VCMPSH            | EVEX.LIG.F3.0F3A.W0 C2 /r | KG,Hdq,Ww,Ib    | AVX512FP16 k sae
VMOVSH            | EVEX.LIG.F3.MAP5.W0 10 /r | Vdq,Hdq,Udq     | AVX512FP16 k z
VMOVSH            | EVEX.LIG.F3.MAP5.W0 10 /r | Vdq,Mw          | AVX512FP16 k z
VMOVSH            | EVEX.LIG.F3.MAP5.W0 11 /r | Udq,Hdq,Vdq     | AVX512FP16 k z
VMOVSH            | EVEX.LIG.F3.MAP5.W0 11 /r | Mw,Vdq          | AVX512FP16 k
VMOVW             | EVEX.128.66.MAP5.WIG 6E /r | Vdq,Ewd        | AVX512FP16
VMOVW             | EVEX.128.66.MAP5.WIG 7E /r | Ewd,Vdq        | AVX512FP16
VADDPH            | EVEX.Lx.MAP5.W0 58 /r     | Vx,Hx,Wx        | AVX512FP16 k z b2 er
VADDSH            | EVEX.LIG.F3.MAP5.W0 58 /r | Vdq,Hdq,Ww      | AVX512FP16 k z er
VMULPH            | EVEX.Lx.MAP5.W0 59 /r     | Vx,Hx,Wx        | AVX512FP16 k z b2 er
VMULSH            | EVEX.LIG.F3.MAP5.W0 59 /r | Vdq,Hdq,Ww      | AVX512FP16 k z er
VSUBPH            | EVEX.Lx.MAP5.W0 5C /r     | Vx,Hx,Wx        | AVX512FP16 k z b2 er
VSUBSH            | EVEX.LIG.F3.MAP5.W0 5C /r | Vdq,Hdq,Ww      | AVX512FP16 k z er
VMINPH            | EVEX.Lx.MAP5.W0 5D /r     | Vx,Hx,Wx        | AVX512FP16 k z b2 sae
VMINSH            | EVEX.LIG.F3.MAP5.W0 5D /r | Vdq,Hdq,Ww      | AVX512FP16 k z sae
VDIVPH            | EVEX.Lx.MAP5.W0 5E /r     | Vx,Hx,Wx        | AVX512FP16 k z b2 er
VDIVSH            | EVEX.LIG.F3.MAP5.W0 5E /r | Vdq,Hdq,Ww      | AVX512FP16 k z er
VMAXPH            | EVEX.Lx.MAP5.W0 5F /r     | Vx,Hx,Wx        | AVX512FP16 k z b2 sae
VMAXSH            | EVEX.LIG.F3.MAP5.W0 5F /r | Vdq,Hdq,Ww      | AVX512FP16 k z sae
VSQRTPH           | EVEX.Lx.MAP5.W0 51 /r     | Vx,Wx           | AVX512FP16 k z b2 er
VSQRTSH           | EVEX.LIG.F3.MAP5.W0 51 /r | Vdq,Hdq,Ww      | AVX512FP16 k z er
VUCOMISH          | EVEX.LIG.MAP5.W0 2E /r    | Vdq,Ww          | AVX512FP16 sae
VCOMISH           | EVEX.LIG.MAP5.W0 2F /r    | Vdq,Ww          | AVX512FP16 sae
VCVTSS2SH         | EVEX.LIG.MAP5.W0 1D /r    | Vdq,Hdq,Wss     | AVX512FP16 k z er
VCVTPS2PHX        | EVEX.Lx.66.MAP5.W0 1D /r  | Vhx,Wx          | AVX512FP16 k z b4 er
VCVTSI2SH         | EVEX.LIG.F3.MAP5.W0 2A /r | Vdq,Hdq,Ed      | AVX512FP16 er
VCVTUSI2SH        | EVEX.LIG.F3.MAP5.W0 7B /r | Vdq,Hdq,Ed      | AVX512FP16 er
VCVTSH2SI         | EVEX.LIG.F3.MAP5.W0 2D /r | Gd,Ww           | AVX512FP16 er
VCVTTSH2SI        | EVEX.LIG.F3.MAP5.W0 2C /r | Gd,Ww           | AVX512FP16 sae
VCVTSH2USI        | EVEX.LIG.F3.MAP5.W0 79 /r | Gd,Ww           | AVX512FP16 er
VCVTTSH2USI       | EVEX.LIG.F3.MAP5.W0 78 /r | Gd,Ww           | AVX512FP16 sae
VCVTPH2PD         | EVEX.Lx.MAP5.W0 5A /r     | Vx,Wqx          | AVX512FP16 k z b2 sae
VCVTPD2PH         | EVEX.Lx.66.MAP5.W1 5A /r  | Vqx,Wx          | AVX512FP16 k z b8 er
VCVTSH2SD         | EVEX.LIG.F3.MAP5.W0 5A /r | Vdq,Hdq,Ww      | AVX512FP16 k z sae
VCVTSD2SH         | EVEX.LIG.F2.MAP5.W1 5A /r | Vdq,Hdq,Wsd     | AVX512FP16 k z er
VCVTDQ2PH         | EVEX.Lx.MAP5.W0 5B /r     | Vhx,Wx          | AVX512FP16 k z b4 er
VCVTQQ2PH         | EVEX.Lx.MAP5.W1 5B /r     | Vqx,Wx          | AVX512FP16 k z b8 er
VCVTPH2DQ         | EVEX.Lx.66.MAP5.W0 5B /r  | Vx,Whx          | AVX512FP16 k z b2 er
VCVTTPH2DQ        | EVEX.Lx.F3.MAP5.W0 5B /r  | Vx,Whx          | AVX512FP16 k z b2 sae
VCVTPH2UDQ        | EVEX.Lx.MAP5.W0 79 /r     | Vx,Whx          | AVX512FP16 k z b2 er
VCVTTPH2UDQ       | EVEX.Lx.MAP5.W0 78 /r     | Vx,Whx          | AVX512FP16 k z b2 sae
VCVTPH2UQQ        | EVEX.Lx.66.MAP5.W0 79 /r  | Vx,Wqx          | AVX512FP16 k z b2 er
VCVTTPH2UQQ       | EVEX.Lx.66.MAP5.W0 78 /r  | Vx,Wqx          | AVX512FP16 k z b2 sae
VCVTPH2QQ         | EVEX.Lx.66.MAP5.W0 7B /r  | Vx,Wqx          | AVX512FP16 k z b2 er
VCVTTPH2QQ        | EVEX.Lx.66.MAP5.W0 7A /r  | Vx,Wqx          | AVX512FP16 k z b2 sae
VCVTUDQ2PH        | EVEX.Lx.F2.MAP5.W0 7A /r  | Vhx,Wx          | AVX512FP16 k z b4 er
VCVTUQQ2PH        | EVEX.Lx.F2.MAP5.W1 7A /r  | Vqx,Wx          | AVX512FP16 k z b8 er
VCVTPH2UW         | EVEX.Lx.MAP5.W0 7D /r     | Vx,Wx           | AVX512FP16 k z b2 er
VCVTTPH2UW        | EVEX.Lx.MAP5.W0 7C /r     | Vx,Wx           | AVX512FP16 k z b2 sae
VCVTPH2W          | EVEX.Lx.66.MAP5.W0 7D /r  | Vx,Wx           | AVX512FP16 k z b2 er
VCVTTPH2W         | EVEX.Lx.66.MAP5.W0 7C /r  | Vx,Wx           | AVX512FP16 k z b2 sae
VCVTW2PH          | EVEX.Lx.F3.MAP5.W0 7D /r  | Vx,Wx           | AVX512FP16 k z b2 er
VCVTUW2PH         | EVEX.Lx.F2.MAP5.W0 7D /r  | Vx,Wx           | AVX512FP16 k z b2 er
VCVTSH2SS         | EVEX.LIG.MAP6.W0 13 /r    | Vdq,Hdq,Ww      | AVX512FP16 k z sae
VCVTPH2PSX        | EVEX.Lx.66.MAP6.W0 13 /r  | Vx,Whx          | AVX512FP16 k z b2 sae
VSCALEFPH         | EVEX.Lx.66.MAP6.W0 2C /r  | Vx,Hx,Wx        | AVX512FP16 k z b2 er
VSCALEFSH         | EVEX.LIG.66.MAP6.W0 2D /r | Vdq,Hdq,Ww      | AVX512FP16 k z er
VGETEXPPH         | EVEX.Lx.66.MAP6.W0 42 /r  | Vx,Wx           | AVX512FP16 k z b2 sae
VGETEXPSH         | EVEX.LIG.66.MAP6.W0 43 /r | Vdq,Hdq,Ww      | AVX512FP16 k z sae
VRCPPH            | EVEX.Lx.66.MAP6.W0 4C /r  | Vx,Wx           | AVX512FP16 k z b2
VRCPSH            | EVEX.LIG.66.MAP6.W0 4D /r | Vdq,Hdq,Ww      | AVX512FP16 k z
VRSQRTPH          | EVEX.Lx.66.MAP6.W0 4E /r  | Vx,Wx           | AVX512FP16 k z b2
VRSQRTSH          | EVEX.LIG.66.MAP6.W0 4F /r | Vdq,Hdq,Ww      | AVX512FP16 k z
VFMADDCPH         | EVEX.Lx.F3.MAP6.W0 56 /r  | Vx,Hx,Wx        | AVX512FP16 k z b4 er distinct
VFMADDCSH         | EVEX.LIG.F3.MAP6.W0 57 /r | Vdq,Hdq,Wss     | AVX512FP16 k z er distinct
VFMULCPH          | EVEX.Lx.F3.MAP6.W0 D6 /r  | Vx,Hx,Wx        | AVX512FP16 k z b4 er distinct
VFMULCSH          | EVEX.LIG.F3.MAP6.W0 D7 /r | Vdq,Hdq,Wss     | AVX512FP16 k z er distinct
VFCMADDCPH        | EVEX.Lx.F2.MAP6.W0 56 /r  | Vx,Hx,Wx        | AVX512FP16 k z b4 er distinct
VFCMADDCSH        | EVEX.LIG.F2.MAP6.W0 57 /r | Vdq,Hdq,Wss     | AVX512FP16 k z er distinct
VFCMULCPH         | EVEX.Lx.F2.MAP6.W0 D6 /r  | Vx,Hx,Wx        | AVX512FP16 k z b4 er distinct
VFCMULCSH         | EVEX.LIG.F2.MAP6.W0 D7 /r | Vdq,Hdq,Wss     | AVX512FP16 k z er distinct
VFMADDSUB132PH    | EVEX.Lx.66.MAP6.W0 96 /r  | Vx,Hx,Wx        | AVX512FP16 k z b2 er
VFMADDSUB213PH    | EVEX.Lx.66.MAP6.W0 A6 /r  | Vx,Hx,Wx        | AVX512FP16 k z b2 er
VFMADDSUB231PH    | EVEX.Lx.66.MAP6.W0 B6 /r  | Vx,Hx,Wx        | AVX512FP16 k z b2 er
VFMSUBADD132PH    | EVEX.Lx.66.MAP6.W0 97 /r  | Vx,Hx,Wx        | AVX512FP16 k z b2 er
VFMSUBADD213PH    | EVEX.Lx.66.MAP6.W0 A7 /r  | Vx,Hx,Wx        | AVX512FP16 k z b2 er
VFMSUBADD231PH    | EVEX.Lx.66.MAP6.W0 B7 /r  | Vx,Hx,Wx        | AVX512FP16 k z b2 er
VFMADD132PH       | EVEX.Lx.66.MAP6.W0 98 /r  | Vx,Hx,Wx        | AVX512FP16 k z b2 er
VFMADD132SH       | EVEX.LIG.66.MAP6.W0 99 /r | Vdq,Hdq,Ww      | AVX512FP16 k z er
VFMADD213PH       | EVEX.Lx.66.MAP6.W0 A8 /r  | Vx,Hx,Wx        | AVX512FP16 k z b2 er
VFMADD213SH       | EVEX.LIG.66.MAP6.W0 A9 /r | Vdq,Hdq,Ww      | AVX512FP16 k z er
VFMADD231PH       | EVEX.Lx.66.MAP6.W0 B8 /r  | Vx,Hx,Wx        | AVX512FP16 k z b2 er
VFMADD231SH       | EVEX.LIG.66.MAP6.W0 B9 /r | Vdq,Hdq,Ww      | AVX512FP16 k z er
VFMSUB132PH       | EVEX.Lx.66.MAP6.W0 9A /r  | Vx,Hx,Wx        | AVX512FP16 k z b2 er
VFMSUB132SH       | EVEX.LIG.66.MAP6.W0 9B /r | Vdq,Hdq,Ww      | AVX512FP16 k z er
VFMSUB213PH       | EVEX.Lx.66.MAP6.W0 AA /r  | Vx,Hx,Wx        | AVX512FP16 k z b2 er
VFMSUB213SH       | EVEX.LIG.66.MAP6.W0 AB /r | Vdq,Hdq,Ww      | AVX512FP16 k z er
VFMSUB231PH       | EVEX.Lx.66.MAP6.W0 BA /r  | Vx,Hx,Wx        | AVX512FP16 k z b2 er
VFMSUB231SH       | EVEX.LIG.66.MAP6.W0 BB /r | Vdq,Hdq,Ww      | AVX512FP16 k z er
VFNMADD132PH      | EVEX.Lx.66.MAP6.W0 9C /r  | Vx,Hx,Wx        | AVX512FP16 k z b2 er
VFNMADD132SH      | EVEX.LIG.66.MAP6.W0 9D /r | Vdq,Hdq,Ww      | AVX512FP16 k z er
VFNMADD213PH      | EVEX.Lx.66.MAP6.W0 AC /r  | Vx,Hx,Wx        | AVX512FP16 k z b2 er
VFNMADD213SH      | EVEX.LIG.66.MAP6.W0 AD /r | Vdq,Hdq,Ww      | AVX512FP16 k z er
VFNMADD231PH      | EVEX.Lx.66.MAP6.W0 BC /r  | Vx,Hx,Wx        | AVX512FP16 k z b2 er
VFNMADD231SH      | EVEX.LIG.66.MAP6.W0 BD /r | Vdq,Hdq,Ww      | AVX512FP16 k z er
VFNMSUB132PH      | EVEX.Lx.66.MAP6.W0 9E /r  | Vx,Hx,Wx        | AVX512FP16 k z b2 er
VFNMSUB132SH      | EVEX.LIG.66.MAP6.W0 9F /r | Vdq,Hdq,Ww      | AVX512FP16 k z er
VFNMSUB213PH      | EVEX.Lx.66.MAP6.W0 AE /r  | Vx,Hx,Wx        | AVX512FP16 k z b2 er
VFNMSUB213SH      | EVEX.LIG.66.MAP6.W0 AF /r | Vdq,Hdq,Ww      | AVX512FP16 k z er
VFNMSUB231PH      | EVEX.Lx.66.MAP6.W0 BE /r  | Vx,Hx,Wx        | AVX512FP16 k z b2 er
VFNMSUB231SH      | EVEX.LIG.66.MAP6.W0 BF /r | Vdq,Hdq,Ww      | AVX512FP16 k z er
)ROWS";

} // namespace x86
