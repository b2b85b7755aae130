#pragma once
// The instruction table in the form the decoder and encoder read: one Form per row of
// instruction_rows.h, plus the two lookups (by map and opcode, by mnemonic).
#include <cstdint>

#include "x86/instruction.h"
#include "x86/operand_kinds.h"

namespace x86 {

enum Map : std::uint8_t {
    kMapOne, kMap0F, kMap0F38, kMap0F3A, kMapVex0F, kMapVex0F38, kMapVex0F3A,
    kMapXop8, kMapXop9, kMapXopA, // XOP (8F): maps 08, 09 and 0A, read like VEX
    kMapEvex0F, kMapEvex0F38, kMapEvex0F3A, kMapEvex5, kMapEvex6, // EVEX (62): maps 1-3, 5 and 6
    kMap3DNow, // 0F 0F: the operation byte after the operands stands as the opcode
    kMapCount,
};

constexpr bool isXopMap(unsigned map) { return map >= kMapXop8 && map <= kMapXopA; }
constexpr bool isEvexMap(unsigned map) { return map >= kMapEvex0F && map <= kMapEvex6; }
// EVEX's map field (1, 2, 3, 5 or 6) of an EVEX map, and back (kMapCount for a field none has).
constexpr unsigned evexMapField(unsigned map) { return map - kMapEvex0F + (map >= kMapEvex5 ? 2 : 1); }
constexpr unsigned evexMapOf(unsigned field)
{
    if (field >= 1 && field <= 3)
        return kMapEvex0F + field - 1;
    return field == 5 || field == 6 ? kMapEvex5 + field - 5 : unsigned{kMapCount};
}

enum class MandatoryPrefix : std::uint8_t { None, P66, PF3, PF2, Any };

enum class ModrmUse : std::uint8_t {
    None,
    RegOperand, // /r
    Extension,  // /0 to /7: reg is modrmValue
    Ignored,    // /x: reg is ignored (written as 0)
    Fixed,      // the whole ModRM byte is modrmValue
};

inline constexpr std::uint8_t kAnyValue = 0xFF; // opSize, addrSize, vexL, vexW: not constrained
inline constexpr std::uint8_t kVexLBoth = 0xFE; // Lx: either L, operand sizes follow it

enum FormFlags : std::uint16_t {
    kFormLock = 1,     // LOCK may stand before it (memory destination)
    kFormRep = 2,      // REP applies
    kFormRepe = 4,     // REPE/REPNE apply
    kFormPlusReg = 8,  // +r: register in the opcode's low bits
    kFormVex = 16,
    kFormVvvv = 32,  // an operand lives in VEX.vvvv
    kFormRel = 64,   // a relative branch target (set from the operands)
    kFormUsualImm = 128, // an immediate left unwritten at its usual value (AAM, AAD)
    kFormShortTwin = 256, // a near branch with a short form of the same name (JMP, Jcc)
    kFormNearRel = 512,   // a branch with a 16- or 32-bit displacement
    kFormDestTwice = 1024, // "IMUL reg,imm" writes the first operand once for the first two
    kFormCall = 2048,      // a relative CALL
    kFormEvex = 4096,      // an EVEX form, which may carry decorations
    kFormElementDisp8 = 8192, // EVEX: a one-byte displacement counts in elements (the element size
                              // in EvexFlags), and nothing broadcasts (compress, expand)
    kFormDistinctDest = 16384, // EVEX: the destination differs from both sources (complex FP16)
    kFormPartialVector = 32768, // an operand of half, a quarter or an eighth of the vector length
};

// What an EVEX form allows beside its operands: a mask {k1}, zeroing {z}, a broadcast of its
// elements {1toN} (the element size in the low bits), rounding {rn-sae} or only {sae}.
enum EvexFlags : std::uint8_t {
    kEvexElementSize = 0x0F, // bytes of a broadcast element; 0: no broadcast
    kEvexMask = 0x10,
    kEvexZero = 0x20,
    kEvexRounding = 0x40,
    kEvexSae = 0x80,
};

struct Form {
    std::uint16_t name;   // offset of the zero-terminated mnemonic in kFormNames
    std::uint8_t nameLength;
    std::uint8_t map;
    std::uint8_t opcode;
    MandatoryPrefix prefix;
    ModrmUse modrm;
    std::uint8_t modrmValue;
    std::uint8_t opSize;   // 16, 32 or kAnyValue
    std::uint8_t addrSize; // 16, 32 or kAnyValue
    std::uint8_t vexL;     // 0, 1, 2 (EVEX 512), kAnyValue (LIG) or kVexLBoth
    std::uint8_t vexW;     // 0, 1 or kAnyValue
    std::uint16_t flags;
    std::uint8_t evex;    // EvexFlags: the decorations an EVEX form allows
    std::uint8_t predicate; // predicates.h: the set its immediate's names come from, and where
                            // they go in the mnemonic; 0 for none
    bool sizeSuffix;        // no operand shows its 16-bit operand size: the listing writes a W
                            // after the mnemonic (PUSHW ES, RETW), which the parser reads back
    std::uint8_t operandCount;
    std::uint8_t operands[kMaxOperands]; // indices into kOperandKinds
    // Derived from the operands, for the decoder's inner loop:
    Access rmAccess;           // what ModRM.rm may name
    std::uint8_t immBytes[4];  // bytes after ModRM by 16-bit operand size + 2 * 16-bit addresses
};

// MOVS, CMPS and the other string instructions: the forms REP or REPE applies to.
constexpr bool isStringForm(const Form& f) { return (f.flags & (kFormRep | kFormRepe)) != 0; }

struct FormRange {
    const std::uint16_t* first;
    std::uint32_t count;
};

extern const Form* const kForms;
extern const std::uint32_t kFormCount;
// Mnemonics, zero-terminated; at least kNamePadding readable bytes follow the start of each.
extern const char* const kFormNames;
extern const char* const kFormNamesLower;
inline constexpr unsigned kNamePadding = 24;

// What the decoder has read before it names the form: the opcode and everything around it that
// a form may constrain.
struct EncodingFacts {
    std::uint8_t map = kMapOne;
    std::uint8_t opcode = 0;
    bool opSize = false;   // 66
    bool addrSize = false; // 67
    std::uint8_t rep = 0;  // the last of F2 and F3, or 0
    bool vex = false;
    std::uint8_t vexPp = 0; // 0 none, 1 66, 2 F3, 3 F2
    std::uint8_t vexL = 0;
    std::uint8_t vexW = 0;
    bool vexVvvvUsed = false; // VEX.vvvv is not 1111
    bool evexRegisterB = false; // EVEX.b with a register operand: L'L is rounding, the length 512
    bool hasModrm = false;
    std::uint8_t modrm = 0;
};

// The first form that these bytes name (its row of the table), kNoForm if none does.
std::uint16_t findForm(const EncodingFacts& facts);

// The decoder's shortcut for one-byte and 0F opcodes without 66, 67, F2, F3 or VEX (LOCK and
// segment overrides do not change the form): the form by map, opcode, ModRM.reg and whether rm
// is a register (ModRM 0 where the opcode takes none). An entry kFixedModrmRow + n names
// row n of kFixedModrmForms instead, indexed by the low six bits of ModRM.
struct PlainForms {
    std::uint16_t form[2][256][8][2]; // [map][opcode][ModRM.reg][rm is a register]
};
inline constexpr std::uint16_t kFixedModrmRow = 0x8000;
extern const PlainForms& kPlainForms;
extern const std::uint16_t (*const kFixedModrmForms)[64];

inline std::uint16_t plainForm(unsigned map, unsigned opcode, unsigned modrm)
{
    std::uint16_t form = kPlainForms.form[map][opcode][(modrm >> 3) & 7][modrm >= 0xC0 ? 1 : 0];
    if ((form & 0xC000) == kFixedModrmRow) // kNoForm has both high bits set
        form = kFixedModrmForms[form & 0x3FFF][modrm & 0x3F];
    return form;
}

// What an opcode needs before its form is known, by map * 256 + opcode.
enum OpcodeFlags : std::uint8_t {
    kOpcodeModrm = 1,    // a ModRM byte follows (for unknown opcodes: as the opcode map has it)
    kOpcodeRmAnyMod = 2, // rm names a register whatever mod says, so no address follows
};
extern const std::uint8_t* const kOpcodeFlags;

// The forms of one opcode: those with a mandatory prefix (or NP) first, then the others, each
// group in table order.
FormRange formsForOpcode(unsigned map, unsigned opcode);
// The forms whose mnemonic is `name` (upper case, exact length), in table order.
FormRange formsNamed(const char* name, std::uint32_t length);

// The mnemonics that a W or D after them gives an operand size where no operand shows it, as
// MASM and the disassemblers write them: PUSHW ES, RETW, LGDTD.
inline constexpr const char* kSizeSuffixed[] = {"PUSH", "POP", "RET", "RETF", "ENTER", "LEAVE",
                                               "LGDT", "SGDT", "LIDT", "SIDT", "JMP", "CALL",
                                               "FNSTENV", "FLDENV", "FNSAVE", "FRSTOR"};

inline const char* mnemonicOf(const Form& f) { return kFormNames + f.name; }
inline const char* lowerMnemonicOf(const Form& f) { return kFormNamesLower + f.name; }

} // namespace x86
