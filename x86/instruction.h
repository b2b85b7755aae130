#pragma once
// One instruction as the decoder produces it and the formatter and encoder read it.
#include <cstdint>

#include "x86/mode.h"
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
    // RIP (or EIP) for an address relative to the next instruction: ripTarget() is where it reaches.
    Register base = Register::None;
    Register index = Register::None;
    std::uint8_t scale = 1;         // 1, 2, 4 or 8
    std::uint8_t dispSize = 0;      // 0, 1, 2 or 4 bytes as encoded
    std::uint8_t addressSize = 32;  // 16, 32 or 64: the mode's, or the other one with the 67 prefix
    // A SIB byte without an index that the address alone would not have (a base other than ESP,
    // or a scale other than 1, or no base): listed as the index EIZ with `scale`.
    bool noIndexSib = false;
    std::int64_t disp = 0; // 64 bits only in a 64-bit offset of MOV AL/EAX/RAX (A0 to A3)
};

struct Operand {
    OperandType type = OperandType::None;
    std::uint8_t size = 0; // bytes the operand reads or writes (memory: the "ptr" size); 0 = none
    std::uint8_t immSize = 0; // bytes of the immediate field as encoded
    Register reg = Register::None;
    std::uint16_t selector = 0;
    // An immediate (sign-extended to the operand size where the CPU does), or a branch's target.
    std::uint64_t imm = 0;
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
    std::uint64_t address = 0;
    Mode mode = Mode::Bits32; // the mode it was decoded in
    std::uint16_t form = kNoForm; // row of the instruction table; kNoForm unless status is Ok
    DecodeStatus status = DecodeStatus::Invalid;
    std::uint8_t length = 0;
    std::uint8_t prefixes = 0;
    std::uint8_t rex = 0; // the REX prefix of 64-bit code (40 to 4F), 0 without one
    bool ripRelative = false; // an operand's address is relative to the next instruction
    std::uint8_t operandCount = 0;
    std::uint8_t bytes[16] = {}; // the first `length` bytes of the instruction
    Operand operands[kMaxOperands];
    Decorations decorations; // EVEX forms only: left as they were for others
};

// The address a RIP-relative memory operand of `insn` reaches: the next instruction's plus the
// displacement, in 32 bits under the 67 prefix.
constexpr std::uint64_t ripTarget(const Instruction& insn, const MemoryRef& m)
{
    std::uint64_t target = insn.address + insn.length + static_cast<std::uint64_t>(m.disp);
    return m.addressSize == 32 ? target & 0xFFFFFFFFu : target;
}

// How an instruction's text, and what that text assembles to, turn on where it stands: not at all
// (placeless: what a cache by its bytes may keep), on the distance to a relative branch's target
// only, or on the address itself, where a 16-bit operand size cuts the target to 16 bits.
enum class AddressDependence : std::uint8_t { None, Distance, Address };

// A RIP-relative address's text names the address it reaches.
constexpr AddressDependence addressDependence(const Instruction& insn)
{
    for (unsigned i = 0; i < insn.operandCount; ++i) {
        const Operand& o = insn.operands[i];
        if (o.type == OperandType::Relative)
            return (insn.prefixes & kPrefixOpSize) != 0 ? AddressDependence::Address : AddressDependence::Distance;
        if (o.type == OperandType::Memory && regClass(o.mem.base) == RegClass::Ip)
            return AddressDependence::Address;
    }
    return AddressDependence::None;
}

// The mnemonic of a table row, upper case ("MOV"); "" for kNoForm.
const char* formMnemonic(std::uint16_t form);

} // namespace x86
