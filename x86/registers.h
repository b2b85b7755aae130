#pragma once
// Registers as one number: class in the high bits, number in the low five (as encoded in ModRM,
// VEX and EVEX with the register bits of REX, VEX and EVEX: 0 to 7 in 32-bit code, up to 15 or 31
// in 64-bit code).
#include <cstdint>

#include "x86/mode.h"

namespace x86 {

enum class RegClass : std::uint8_t {
    None, Gpr8, Gpr16, Gpr32, Segment, Control, Debug, St, Mmx, Xmm, Ymm, Zmm,
    Mask, // the opmask registers k0 to k7
    NoIndex, // EIZ: a SIB byte's index field of 100, written so that the SIB byte is kept
    Bound, // MPX's bound registers bnd0 to bnd3
    Gpr64,
    Gpr8Rex, // SPL, BPL, SIL, DIL (4 to 7): the numbers of AH to BH under a REX prefix
    Ip,      // RIP (0) and EIP (1), the base of an address relative to the next instruction
};

enum class Register : std::uint16_t { None = 0 };

constexpr Register makeRegister(RegClass c, unsigned number)
{
    return static_cast<Register>((static_cast<unsigned>(c) << 5) | (number & 31));
}
constexpr RegClass regClass(Register r) { return static_cast<RegClass>(static_cast<unsigned>(r) >> 5); }
// The whole number, REX's and EVEX's bits included.
constexpr unsigned regNumber(Register r) { return static_cast<unsigned>(r) & 31; }

// Size in bytes of a register of class c (0 for None).
inline constexpr std::uint8_t kRegClassSizes[] = {0, 1, 2, 4, 2, 4, 4, 10, 8, 16, 32, 64, 8, 4, 16, 8, 1, 8};
constexpr unsigned regClassSize(RegClass c)
{
    unsigned i = static_cast<unsigned>(c);
    return i < sizeof kRegClassSizes ? kRegClassSizes[i] : 0;
}
// A register's name zero-padded to a fixed width, so that a writer can copy it as one block.
struct RegisterText {
    char text[8];
    std::uint8_t length;
};
inline constexpr unsigned kRegisterValues = 18 * 32;
// EIZ, the index of a SIB byte that names none.
inline constexpr Register kNoIndexRegister = makeRegister(RegClass::NoIndex, 4);
// Both letter cases of every register's name, made once while compiling.
struct RegisterTexts {
    RegisterText text[2][kRegisterValues] = {}; // [upper case][register value]
};
extern const RegisterTexts kRegisterTexts;
// Every register's name in one letter case, indexed by the register's value (below
// kRegisterValues).
inline const RegisterText* registerTexts(bool upperCase) { return kRegisterTexts.text[upperCase ? 1 : 0]; }
// Lower-case name ("eax", "st(3)", "xmm7"); "" for None.
const char* registerName(Register r);
// Finds a register of the mode's code by name, any letter case; Register::None when the text names
// none (RAX is no register of 32-bit code).
Register findRegister(const char* name, std::uint32_t length, Mode mode = Mode::Bits32);

} // namespace x86
