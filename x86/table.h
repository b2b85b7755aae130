#pragma once
// The instruction table in the form the decoder and encoder read: one Form per row of
// instruction_rows.h, plus the two lookups (by map and opcode, by mnemonic).
#include <cstdint>

namespace x86 {

enum Map : std::uint8_t {
    kMapOne, kMap0F, kMap0F38, kMap0F3A, kMapVex0F, kMapVex0F38, kMapVex0F3A, kMapCount,
};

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

enum FormFlags : std::uint8_t {
    kFormLock = 1,     // LOCK may stand before it (memory destination)
    kFormRep = 2,      // REP applies
    kFormRepe = 4,     // REPE/REPNE apply
    kFormPlusReg = 8,  // +r: register in the opcode's low bits
    kFormVex = 16,
    kFormVvvv = 32,  // an operand lives in VEX.vvvv
    kFormMoffs = 64, // a memory offset whose size follows the address size
};

enum class RmAccess : std::uint8_t { Any, MemoryOnly, RegisterOnly };

struct Form {
    std::uint16_t name;   // offset of the zero-terminated mnemonic in kFormNames
    std::uint8_t map;
    std::uint8_t opcode;
    MandatoryPrefix prefix;
    ModrmUse modrm;
    std::uint8_t modrmValue;
    std::uint8_t opSize;   // 16, 32 or kAnyValue
    std::uint8_t addrSize; // 16, 32 or kAnyValue
    std::uint8_t vexL;     // 0, 1, kAnyValue (LIG) or kVexLBoth
    std::uint8_t vexW;     // 0, 1 or kAnyValue
    std::uint8_t cpu;
    std::uint8_t flags;
    std::uint8_t operandCount;
    std::uint8_t operands[4]; // indices into kOperandKinds
    // Derived from the operands, for the decoder's inner loop:
    RmAccess rmAccess;         // what ModRM.mod may say
    std::uint8_t immBytes[2];  // bytes after ModRM with 32-bit and with 16-bit operand size
};

struct FormRange {
    const std::uint16_t* first;
    std::uint32_t count;
};

extern const Form* const kForms;
extern const std::uint32_t kFormCount;
extern const char* const kFormNames;
extern const char* const kFormNamesLower;

// The forms of one opcode: those with a mandatory prefix (or NP) first, then the others, each
// group in table order.
FormRange formsForOpcode(unsigned map, unsigned opcode);
// The forms whose mnemonic is `name` (upper case, exact length), in table order.
FormRange formsNamed(const char* name, std::uint32_t length);

inline const char* mnemonicOf(const Form& f) { return kFormNames + f.name; }
inline const char* lowerMnemonicOf(const Form& f) { return kFormNamesLower + f.name; }

} // namespace x86
