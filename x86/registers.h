#pragma once
// Registers as one byte: class in the high bits, number (as encoded in ModRM/VEX) in the low 3.
#include <cstdint>

namespace x86 {

enum class RegClass : std::uint8_t {
    None, Gpr8, Gpr16, Gpr32, Segment, Control, Debug, St, Mmx, Xmm, Ymm, Zmm,
    Mask, // the opmask registers k0 to k7
    NoIndex, // EIZ: a SIB byte's index field of 100, written so that the SIB byte is kept
    Bound, // MPX's bound registers bnd0 to bnd3
};

enum class Register : std::uint8_t { None = 0 };

constexpr Register makeRegister(RegClass c, unsigned number)
{
    return static_cast<Register>((static_cast<unsigned>(c) << 3) | (number & 7));
}
constexpr RegClass regClass(Register r) { return static_cast<RegClass>(static_cast<unsigned>(r) >> 3); }
constexpr unsigned regNumber(Register r) { return static_cast<unsigned>(r) & 7; }

// Size in bytes of a register of class c (0 for None).
inline constexpr std::uint8_t kRegClassSizes[] = {0, 1, 2, 4, 2, 4, 4, 10, 8, 16, 32, 64, 8, 4, 16};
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
inline constexpr unsigned kRegisterValues = 15 * 8;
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
// Finds a register by name, any letter case; Register::None when the text names none.
Register findRegister(const char* name, std::uint32_t length);

} // namespace x86
