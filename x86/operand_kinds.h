#pragma once
// What each operand abbreviation of the instruction table means: where the operand is encoded,
// which registers it takes and how big its memory or immediate is.
#include <cstdint>

#include "x86/registers.h"

namespace x86 {

enum class Loc : std::uint8_t {
    Rm,     // ModRM.rm: register or memory
    Reg,    // ModRM.reg
    OpReg,  // low 3 bits of the opcode
    Vvvv,   // VEX.vvvv
    Is4,    // register in bits 7..4 of a trailing immediate byte
    Is4Low, // a number in bits 3..0 of that byte
    Imm,
    Rel,    // relative branch target
    Far,    // ptr16:16/32
    Moffs,  // memory offset without ModRM
    Fixed,  // one register, not encoded
    Constant, // a constant that the opcode implies: 1 of the shift forms, 3 of INT 3
    StrSrc, // DS:[ESI] (XLAT: DS:[EBX])
    StrDst, // ES:[EDI]
};

enum class RegSet : std::uint8_t {
    None, Gpr8, Gpr16, Gpr32, GprV, Seg, Cr, Dr, St, Mmx, Xmm, Ymm, Zmm,
    VecL, // xmm, ymm or zmm by VEX.L or EVEX.L'L
    HalfVecL, // half of that: xmm, xmm or ymm
    Mask, // k0 to k7
    Bound, // bnd0 to bnd3
};

// What an operand, and so the form's ModRM.rm, may name.
enum class Access : std::uint8_t {
    RegOrMem,
    MemOnly,
    RegOnly,
    RegAnyMod, // a register whatever ModRM.mod says (MOV to and from control registers)
};

// Size codes beside plain byte counts.
inline constexpr std::uint8_t kSizeV = 0x81;     // 2 or 4 by operand size
inline constexpr std::uint8_t kSizeL = 0x82;     // 16, 32 or 64 by VEX.L or EVEX.L'L
inline constexpr std::uint8_t kSizeHalfL = 0x83; // 8, 16 or 32 by VEX.L or EVEX.L'L
inline constexpr std::uint8_t kSizeA = 0x84;     // BOUND's pair: 4 or 8 by operand size
inline constexpr std::uint8_t kSizeP = 0x85;     // far pointer: 4 or 6 by operand size
inline constexpr std::uint8_t kSizeQuarterL = 0x86; // 4, 8 or 16 by VEX.L or EVEX.L'L
inline constexpr std::uint8_t kSizeEighthL = 0x87;  // 2, 4 or 8 by VEX.L or EVEX.L'L
inline constexpr std::uint8_t kSizeDup = 0x88;      // MOVDDUP's source: 8, 32 or 64

struct OperandKind {
    const char* name;
    Loc loc;
    RegSet regs;
    Access access;
    std::uint8_t size;      // memory or immediate bytes, or a size code
    std::uint8_t fixed = 0; // Fixed: register number; Imm: the value written when it is omitted;
                            // Constant: its value; StrSrc, StrDst: the base register's number
    bool signExtended = false;
    RegSet vectorIndex = RegSet::None; // VSIB: the SIB index is this vector register
};

inline constexpr OperandKind kOperandKinds[] = {
    {"", Loc::Fixed, RegSet::None, Access::RegOnly, 0},
    {"Eb", Loc::Rm, RegSet::Gpr8, Access::RegOrMem, 1},
    {"Ew", Loc::Rm, RegSet::Gpr16, Access::RegOrMem, 2},
    {"Ed", Loc::Rm, RegSet::Gpr32, Access::RegOrMem, 4},
    {"Ev", Loc::Rm, RegSet::GprV, Access::RegOrMem, kSizeV},
    {"Ewv", Loc::Rm, RegSet::GprV, Access::RegOrMem, 2},
    {"Ebd", Loc::Rm, RegSet::Gpr32, Access::RegOrMem, 1},
    {"Ewd", Loc::Rm, RegSet::Gpr32, Access::RegOrMem, 2},
    {"Gb", Loc::Reg, RegSet::Gpr8, Access::RegOnly, 1},
    {"Gw", Loc::Reg, RegSet::Gpr16, Access::RegOnly, 2},
    {"Gd", Loc::Reg, RegSet::Gpr32, Access::RegOnly, 4},
    {"Gv", Loc::Reg, RegSet::GprV, Access::RegOnly, kSizeV},
    {"Rv", Loc::Rm, RegSet::GprV, Access::RegOnly, kSizeV},
    {"Rd", Loc::Rm, RegSet::Gpr32, Access::RegOnly, 4},
    {"Ry", Loc::Rm, RegSet::Gpr32, Access::RegAnyMod, 4},
    {"M", Loc::Rm, RegSet::None, Access::MemOnly, 0},
    {"Mb", Loc::Rm, RegSet::None, Access::MemOnly, 1},
    {"Mw", Loc::Rm, RegSet::None, Access::MemOnly, 2},
    {"Md", Loc::Rm, RegSet::None, Access::MemOnly, 4},
    {"Mq", Loc::Rm, RegSet::None, Access::MemOnly, 8},
    {"Mt", Loc::Rm, RegSet::None, Access::MemOnly, 10},
    {"Mx", Loc::Rm, RegSet::None, Access::MemOnly, kSizeL},
    {"Mdq", Loc::Rm, RegSet::None, Access::MemOnly, 16},
    {"Mqq", Loc::Rm, RegSet::None, Access::MemOnly, 32},
    {"Mzz", Loc::Rm, RegSet::None, Access::MemOnly, 64},
    {"Ms", Loc::Rm, RegSet::None, Access::MemOnly, 6},
    {"Mp", Loc::Rm, RegSet::None, Access::MemOnly, kSizeP},
    {"Ma", Loc::Rm, RegSet::None, Access::MemOnly, kSizeA},
    {"Mv", Loc::Rm, RegSet::None, Access::MemOnly, kSizeV},
    {"Ib", Loc::Imm, RegSet::None, Access::RegOnly, 1},
    {"Iw", Loc::Imm, RegSet::None, Access::RegOnly, 2},
    {"Id", Loc::Imm, RegSet::None, Access::RegOnly, 4},
    {"Iz", Loc::Imm, RegSet::None, Access::RegOnly, kSizeV},
    {"Ibs", Loc::Imm, RegSet::None, Access::RegOnly, 1, 0, true},
    {"Ib10", Loc::Imm, RegSet::None, Access::RegOnly, 1, 10},
    {"Jb", Loc::Rel, RegSet::None, Access::RegOnly, 1},
    {"Jz", Loc::Rel, RegSet::None, Access::RegOnly, kSizeV},
    {"Ap", Loc::Far, RegSet::None, Access::RegOnly, kSizeP},
    {"Ob", Loc::Moffs, RegSet::None, Access::MemOnly, 1},
    {"Ov", Loc::Moffs, RegSet::None, Access::MemOnly, kSizeV},
    {"Zb", Loc::OpReg, RegSet::Gpr8, Access::RegOnly, 1},
    {"Zd", Loc::OpReg, RegSet::Gpr32, Access::RegOnly, 4},
    {"Zv", Loc::OpReg, RegSet::GprV, Access::RegOnly, kSizeV},
    {"Sw", Loc::Reg, RegSet::Seg, Access::RegOnly, 2},
    {"Cd", Loc::Reg, RegSet::Cr, Access::RegOnly, 4},
    {"Dd", Loc::Reg, RegSet::Dr, Access::RegOnly, 4},
    {"STi", Loc::Rm, RegSet::St, Access::RegOnly, 10},
    {"ST0", Loc::Fixed, RegSet::St, Access::RegOnly, 10, 0},
    {"AL", Loc::Fixed, RegSet::Gpr8, Access::RegOnly, 1, 0},
    {"CL", Loc::Fixed, RegSet::Gpr8, Access::RegOnly, 1, 1},
    {"AX", Loc::Fixed, RegSet::Gpr16, Access::RegOnly, 2, 0},
    {"EAX", Loc::Fixed, RegSet::Gpr32, Access::RegOnly, 4, 0},
    {"ECX", Loc::Fixed, RegSet::Gpr32, Access::RegOnly, 4, 1},
    {"EDX", Loc::Fixed, RegSet::Gpr32, Access::RegOnly, 4, 2},
    {"EBX", Loc::Fixed, RegSet::Gpr32, Access::RegOnly, 4, 3},
    {"DX", Loc::Fixed, RegSet::Gpr16, Access::RegOnly, 2, 2},
    {"eAX", Loc::Fixed, RegSet::GprV, Access::RegOnly, kSizeV, 0},
    {"ES", Loc::Fixed, RegSet::Seg, Access::RegOnly, 2, 0},
    {"CS", Loc::Fixed, RegSet::Seg, Access::RegOnly, 2, 1},
    {"SS", Loc::Fixed, RegSet::Seg, Access::RegOnly, 2, 2},
    {"DS", Loc::Fixed, RegSet::Seg, Access::RegOnly, 2, 3},
    {"FS", Loc::Fixed, RegSet::Seg, Access::RegOnly, 2, 4},
    {"GS", Loc::Fixed, RegSet::Seg, Access::RegOnly, 2, 5},
    {"1", Loc::Constant, RegSet::None, Access::RegOnly, 1, 1},
    {"3", Loc::Constant, RegSet::None, Access::RegOnly, 1, 3},
    {"Xb", Loc::StrSrc, RegSet::None, Access::MemOnly, 1, 6},
    {"Xv", Loc::StrSrc, RegSet::None, Access::MemOnly, kSizeV, 6},
    {"Yb", Loc::StrDst, RegSet::None, Access::MemOnly, 1, 7},
    {"Yv", Loc::StrDst, RegSet::None, Access::MemOnly, kSizeV, 7},
    {"Xbx", Loc::StrSrc, RegSet::None, Access::MemOnly, 1, 3}, // XLAT's table: DS:[EBX]
    {"Pq", Loc::Reg, RegSet::Mmx, Access::RegOnly, 8},
    {"Qq", Loc::Rm, RegSet::Mmx, Access::RegOrMem, 8},
    {"Qd", Loc::Rm, RegSet::Mmx, Access::RegOrMem, 4},
    {"Nq", Loc::Rm, RegSet::Mmx, Access::RegOnly, 8},
    {"Vx", Loc::Reg, RegSet::VecL, Access::RegOnly, kSizeL},
    {"Vdq", Loc::Reg, RegSet::Xmm, Access::RegOnly, 16},
    {"Vqq", Loc::Reg, RegSet::Ymm, Access::RegOnly, 32},
    {"Vzz", Loc::Reg, RegSet::Zmm, Access::RegOnly, 64},
    {"Wx", Loc::Rm, RegSet::VecL, Access::RegOrMem, kSizeL},
    {"Wdq", Loc::Rm, RegSet::Xmm, Access::RegOrMem, 16},
    {"Wqq", Loc::Rm, RegSet::Ymm, Access::RegOrMem, 32},
    {"Wsd", Loc::Rm, RegSet::Xmm, Access::RegOrMem, 8},
    {"Wss", Loc::Rm, RegSet::Xmm, Access::RegOrMem, 4},
    {"Ww", Loc::Rm, RegSet::Xmm, Access::RegOrMem, 2},
    {"Wb", Loc::Rm, RegSet::Xmm, Access::RegOrMem, 1},
    // Half, a quarter or an eighth of the vector length: conversions that widen or narrow.
    {"Whx", Loc::Rm, RegSet::HalfVecL, Access::RegOrMem, kSizeHalfL},
    {"Wqx", Loc::Rm, RegSet::Xmm, Access::RegOrMem, kSizeQuarterL},
    {"Wox", Loc::Rm, RegSet::Xmm, Access::RegOrMem, kSizeEighthL},
    {"Wdup", Loc::Rm, RegSet::VecL, Access::RegOrMem, kSizeDup},
    {"Vhx", Loc::Reg, RegSet::HalfVecL, Access::RegOnly, kSizeHalfL},
    {"Vqx", Loc::Reg, RegSet::Xmm, Access::RegOnly, kSizeQuarterL},
    {"Ux", Loc::Rm, RegSet::VecL, Access::RegOnly, kSizeL},
    {"Udq", Loc::Rm, RegSet::Xmm, Access::RegOnly, 16},
    {"Hx", Loc::Vvvv, RegSet::VecL, Access::RegOnly, kSizeL},
    {"Hdq", Loc::Vvvv, RegSet::Xmm, Access::RegOnly, 16},
    {"Hqq", Loc::Vvvv, RegSet::Ymm, Access::RegOnly, 32},
    {"Lx", Loc::Is4, RegSet::VecL, Access::RegOnly, kSizeL},
    {"Ldq", Loc::Is4, RegSet::Xmm, Access::RegOnly, 16},
    {"Im4", Loc::Is4Low, RegSet::None, Access::RegOnly, 1},
    {"By", Loc::Vvvv, RegSet::Gpr32, Access::RegOnly, 4},
    {"XMM0", Loc::Fixed, RegSet::Xmm, Access::RegOnly, 16, 0},
    // Opmask registers: in ModRM.reg, in VEX.vvvv, in ModRM.rm alone, or beside memory of a size.
    {"KG", Loc::Reg, RegSet::Mask, Access::RegOnly, 8},
    {"KH", Loc::Vvvv, RegSet::Mask, Access::RegOnly, 8},
    {"KR", Loc::Rm, RegSet::Mask, Access::RegOnly, 8},
    {"KEb", Loc::Rm, RegSet::Mask, Access::RegOrMem, 1},
    {"KEw", Loc::Rm, RegSet::Mask, Access::RegOrMem, 2},
    {"KEd", Loc::Rm, RegSet::Mask, Access::RegOrMem, 4},
    {"KEq", Loc::Rm, RegSet::Mask, Access::RegOrMem, 8},
    // MPX's bound registers: in ModRM.reg, or in ModRM.rm beside a 64-bit pair of bounds.
    {"BG", Loc::Reg, RegSet::Bound, Access::RegOnly, 16},
    {"BE", Loc::Rm, RegSet::Bound, Access::RegOrMem, 8},
    // Gathers address one element per lane of a vector index (VSIB).
    {"VMxd", Loc::Rm, RegSet::None, Access::MemOnly, 4, 0, false, RegSet::Xmm},
    {"VMxq", Loc::Rm, RegSet::None, Access::MemOnly, 8, 0, false, RegSet::Xmm},
    {"VMyd", Loc::Rm, RegSet::None, Access::MemOnly, 4, 0, false, RegSet::Ymm},
    {"VMyq", Loc::Rm, RegSet::None, Access::MemOnly, 8, 0, false, RegSet::Ymm},
    // EVEX gathers and scatters: an index of the vector length, or of half of it (dword indices
    // of qword elements).
    {"VMvd", Loc::Rm, RegSet::None, Access::MemOnly, 4, 0, false, RegSet::VecL},
    {"VMvq", Loc::Rm, RegSet::None, Access::MemOnly, 8, 0, false, RegSet::VecL},
    {"VMhq", Loc::Rm, RegSet::None, Access::MemOnly, 8, 0, false, RegSet::HalfVecL},
};

inline constexpr unsigned kOperandKindCount = sizeof(kOperandKinds) / sizeof(kOperandKinds[0]);

// An operand of half, a quarter or an eighth of the vector length.
constexpr bool partialVector(const OperandKind& k)
{
    return k.regs == RegSet::HalfVecL || k.size == kSizeHalfL || k.size == kSizeQuarterL ||
           k.size == kSizeEighthL || k.size == kSizeDup;
}

// Bytes of a size code for an instruction's operand size and vector length (VEX.L or EVEX.L'L:
// 0 to 2).
constexpr std::uint8_t resolveSize(std::uint8_t code, bool opSize16, unsigned vexL)
{
    switch (code) {
    case kSizeV: return opSize16 ? 2 : 4;
    case kSizeL: return static_cast<std::uint8_t>(16u << vexL);
    case kSizeHalfL: return static_cast<std::uint8_t>(8u << vexL);
    case kSizeA: return opSize16 ? 4 : 8;
    case kSizeP: return opSize16 ? 4 : 6;
    case kSizeQuarterL: return static_cast<std::uint8_t>(4u << vexL);
    case kSizeEighthL: return static_cast<std::uint8_t>(2u << vexL);
    case kSizeDup: return static_cast<std::uint8_t>(vexL == 0 ? 8 : 16u << vexL);
    default: return code;
    }
}

// The register class a register set names for an instruction's operand size and vector length.
constexpr RegClass resolveClass(RegSet set, bool opSize16, unsigned vexL)
{
    switch (set) {
    case RegSet::Gpr8: return RegClass::Gpr8;
    case RegSet::Gpr16: return RegClass::Gpr16;
    case RegSet::Gpr32: return RegClass::Gpr32;
    case RegSet::GprV: return opSize16 ? RegClass::Gpr16 : RegClass::Gpr32;
    case RegSet::Seg: return RegClass::Segment;
    case RegSet::Cr: return RegClass::Control;
    case RegSet::Dr: return RegClass::Debug;
    case RegSet::St: return RegClass::St;
    case RegSet::Mmx: return RegClass::Mmx;
    case RegSet::Xmm: return RegClass::Xmm;
    case RegSet::Ymm: return RegClass::Ymm;
    case RegSet::Zmm: return RegClass::Zmm;
    case RegSet::Mask: return RegClass::Mask;
    case RegSet::Bound: return RegClass::Bound;
    case RegSet::VecL: return vexL == 0 ? RegClass::Xmm : (vexL == 1 ? RegClass::Ymm : RegClass::Zmm);
    case RegSet::HalfVecL: return vexL < 2 ? RegClass::Xmm : RegClass::Ymm;
    case RegSet::None: break;
    }
    return RegClass::None;
}

// The eight addresses of 16-bit addressing, by ModRM.rm: a base BX or BP and an index SI or DI,
// either alone, or both (register numbers; kNoRegister16 where there is none). rm 6 with mod 0 is
// a displacement alone.
inline constexpr std::uint8_t kNoRegister16 = 8;
struct Address16 {
    std::uint8_t base;
    std::uint8_t index;
};
inline constexpr Address16 kAddresses16[8] = {
    {3, 6}, {3, 7}, {5, 6}, {5, 7}, {kNoRegister16, 6}, {kNoRegister16, 7}, {5, kNoRegister16}, {3, kNoRegister16},
};

// ModRM.rm of the 16-bit address with these register numbers (in either order, kNoRegister16 for
// none; both none is the displacement alone, rm 6), or -1 when no 16-bit address has them.
constexpr int address16Rm(unsigned first, unsigned second)
{
    if (first == kNoRegister16 && second == kNoRegister16)
        return 6;
    for (int rm = 0; rm < 8; ++rm) {
        const Address16& a = kAddresses16[rm];
        if ((a.base == first && a.index == second) || (a.base == second && a.index == first))
            return rm;
    }
    return -1;
}

} // namespace x86
