#pragma once
// One instruction as the decoder produces it and the formatter and encoder read it.
#include <cstdint>

#include "x86/registers.h"

namespace x86 {

enum class OperandType : std::uint8_t {
    None,
    Register,
    Memory,
    Immediate,
    Relative, // a branch target, kept as the absolute address
    Far,      // selector:offset of a direct far jump or call
};

struct MemoryRef {
    Register segment = Register::None; // an override; None means the default segment
    Register base = Register::None;
    Register index = Register::None;
    std::uint8_t scale = 1;         // 1, 2, 4 or 8
    std::uint8_t dispSize = 0;      // 0, 1, 2 or 4 bytes as encoded
    std::uint8_t addressSize = 32;  // 16 with the 67 prefix
    // A SIB byte without an index that the address alone would not have (a base other than ESP,
    // or a scale other than 1, or no base): listed as the index EIZ with `scale`.
    bool noIndexSib = false;
    std::int32_t disp = 0;
};

struct Operand {
    OperandType type = OperandType::None;
    std::uint8_t size = 0; // bytes the operand reads or writes (memory: the "ptr" size); 0 = none
    std::uint8_t immSize = 0; // bytes of the immediate field as encoded
    Register reg = Register::None;
    std::uint16_t selector = 0;
    std::uint32_t imm = 0; // immediate (sign-extended to 32 bits where the CPU does) or target
    MemoryRef mem;
};

enum class DecodeStatus : std::uint8_t {
    Ok,        // a known instruction
    Unknown,   // not in the table, but its length is exact (listed as data bytes)
    Invalid,   // no instruction starts here: one data byte
    Truncated, // the instruction runs past the end of the input: one data byte
};

// Prefix bits of Instruction::prefixes.
enum PrefixBits : std::uint8_t {
    kPrefixLock = 1,
    kPrefixRep = 2,    // F3 where it is not part of the opcode
    kPrefixRepne = 4,  // F2 where it is not part of the opcode
    kPrefixOpSize = 8, // 66 present
    kPrefixAddrSize = 16, // 67 present
};

inline constexpr std::uint16_t kNoForm = 0xFFFF;
inline constexpr unsigned kMaxInstructionLength = 15;
inline constexpr unsigned kMaxOperands = 5; // VPERMIL2PS: four registers and a selector

// The decorations of an EVEX instruction.
enum class Rounding : std::uint8_t { None, Nearest, Down, Up, Zero, SaeOnly }; // {rn-sae}..{sae}

struct Decorations {
    std::uint8_t mask = 0;      // the opmask register of {k1} to {k7}; 0: none
    bool zeroing = false;       // {z}
    std::uint8_t broadcast = 0; // N of {1toN} on the memory operand; 0: none
    Rounding rounding = Rounding::None;
};

struct Instruction {
    std::uint32_t address = 0;
    std::uint16_t form = kNoForm; // row of the instruction table; kNoForm unless status is Ok
    DecodeStatus status = DecodeStatus::Invalid;
    std::uint8_t length = 0;
    std::uint8_t prefixes = 0;
    std::uint8_t operandCount = 0;
    std::uint8_t bytes[16] = {}; // the first `length` bytes of the instruction
    Operand operands[kMaxOperands];
    Decorations decorations; // EVEX forms only: left as they were for others
};

// The mnemonic of a table row, upper case ("MOV"); "" for kNoForm.
const char* formMnemonic(std::uint16_t form);

} // namespace x86
