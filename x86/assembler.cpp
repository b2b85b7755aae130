// Encoding: every table form of the mnemonic that fits the operands is laid out, and the
// shortest wins (the first of equal length, so table order decides between equals).
#include "x86/assembler.h"

#include "x86/operand_kinds.h"
#include "x86/predicates.h"
#include "x86/statement.h"
#include "x86/table.h"

namespace x86 {
namespace {

struct Layout {
    bool opSize16 = false;
    bool addr16 = false;
    std::uint8_t vexL = 0;
    bool lSet = false;
    bool evex = false;                  // zmm registers only in EVEX forms
    std::uint8_t broadcastElement = 0;  // a {1toN} memory operand's size
    std::uint8_t broadcastCount = 0;    // its N
};

bool fitsSigned(std::int64_t v, unsigned bytes)
{
    std::int64_t lo = -(std::int64_t{1} << (8 * bytes - 1));
    std::int64_t hi = (std::int64_t{1} << (8 * bytes - 1)) - 1;
    return v >= lo && v <= hi;
}

// A value that the field of `bytes` can hold, as signed or unsigned.
bool fitsField(std::int64_t v, unsigned bytes)
{
    return v >= -(std::int64_t{1} << (8 * bytes - 1)) && v < (std::int64_t{1} << (8 * bytes));
}

std::uint8_t resolveSize(std::uint8_t code, const Layout& l) { return x86::resolveSize(code, l.opSize16, l.vexL); }

// The vector length a register or a memory operand says, once: a later operand must agree.
bool settleLength(unsigned length, Layout& l)
{
    if (l.lSet && l.vexL != length)
        return false;
    l.vexL = static_cast<std::uint8_t>(length);
    l.lSet = true;
    return true;
}

bool registerFits(RegSet set, Register reg, Layout& l)
{
    RegClass c = regClass(reg);
    if (set == RegSet::HalfVecL) // xmm leaves the length open between 128 and 256 bits
        return c == RegClass::Xmm ? !l.lSet || l.vexL < 2 : c == RegClass::Ymm && l.evex && settleLength(2, l);
    if (set != RegSet::VecL)
        return set != RegSet::None && c == resolveClass(set, l.opSize16, 0);
    // xmm, ymm or zmm: the first vector register settles the length for the others.
    if (c != RegClass::Xmm && c != RegClass::Ymm && (c != RegClass::Zmm || !l.evex))
        return false;
    std::uint8_t want = c == RegClass::Ymm ? 1 : (c == RegClass::Zmm ? 2 : 0);
    if (l.lSet && l.vexL != want)
        return false;
    l.vexL = want;
    l.lSet = true;
    return true;
}

bool isVector(Register r)
{
    return regClass(r) == RegClass::Xmm || regClass(r) == RegClass::Ymm || regClass(r) == RegClass::Zmm;
}

bool memoryFits(const OperandKind& k, const ParsedOperand& o, Layout& l)
{
    if (o.type != OperandType::Memory)
        return false;
    // A vector index belongs to gathers and scatters only, and then it must be of their width.
    if (k.vectorIndex == RegSet::None ? isVector(o.index)
                                      : (!isVector(o.index) || l.addr16 || !registerFits(k.vectorIndex, o.index, l)))
        return false;
    if (l.broadcastElement != 0 && k.loc == Loc::Rm) {
        // N elements fill the operand at one vector length; "dword bcst" fills the length the
        // registers before it gave.
        if (l.broadcastCount == kBroadcastToLength)
            return l.lSet && o.size == l.broadcastElement;
        for (unsigned length = 0; length < 3; ++length)
            if (x86::resolveSize(k.size, l.opSize16, length) == l.broadcastElement * l.broadcastCount)
                return (o.size == 0 || o.size == l.broadcastElement) && settleLength(length, l);
        return false;
    }
    std::uint8_t size = resolveSize(k.size, l);
    return o.size == 0 || size == 0 || o.size == size;
}

bool immediateFits(const OperandKind& k, const ParsedOperand& o, const Layout& l)
{
    if (o.type != OperandType::Immediate)
        return false;
    unsigned n = resolveSize(k.size, l);
    if (o.relocatable && n != 4)
        return false; // a relocation needs a 32-bit field
    if (k.signExtended) {
        if (o.pending || o.relocatable || o.width == FieldWidth::Whole)
            return false;
        unsigned opBytes = l.opSize16 ? 2 : 4;
        if (!fitsField(o.value, opBytes))
            return false;
        std::int64_t truncated = o.value & ((std::int64_t{1} << (8 * opBytes)) - 1);
        std::int64_t asSigned = truncated >= (std::int64_t{1} << (8 * opBytes - 1))
                                    ? truncated - (std::int64_t{1} << (8 * opBytes))
                                    : truncated;
        return fitsSigned(asSigned, 1);
    }
    return o.pending || fitsField(o.value, n);
}

bool stringOperandFits(const OperandKind& k, const ParsedOperand& o, Layout& l)
{
    if (o.type != OperandType::Memory || o.index != Register::None || o.value != 0 ||
        o.base == Register::None)
        return false;
    if (o.size != 0 && o.size != resolveSize(k.size, l))
        return false;
    if (regNumber(o.base) != k.fixed)
        return false;
    if (k.loc == Loc::StrDst && o.segment != Register::None &&
        o.segment != makeRegister(RegClass::Segment, 0))
        return false;
    return (regClass(o.base) == RegClass::Gpr16) == l.addr16;
}

bool operandFits(const OperandKind& k, const ParsedOperand& o, Layout& l, bool branch)
{
    switch (k.loc) {
    case Loc::Rm:
        if (o.type == OperandType::Register)
            return k.access != Access::MemOnly && registerFits(k.regs, o.reg, l);
        if (branch && o.directLabel)
            return false; // "jmp lbl" is a relative branch, never an indirect one
        if (branch && o.size == 0 && k.size == kSizeP && !o.farPointer)
            return false; // "call [eax]" is near, as MASM reads it: far asks for FAR or FWORD PTR
        if (o.farPointer && k.size != kSizeP)
            return false;
        return k.access != Access::RegOnly && k.access != Access::RegAnyMod && memoryFits(k, o, l);
    case Loc::Reg:
    case Loc::OpReg:
    case Loc::Vvvv:
    case Loc::Is4:
        return o.type == OperandType::Register && registerFits(k.regs, o.reg, l);
    case Loc::Fixed:
        return o.type == OperandType::Register && registerFits(k.regs, o.reg, l) &&
               regNumber(o.reg) == k.fixed;
    case Loc::Constant:
        return o.type == OperandType::Immediate && o.value == k.fixed && !o.pending && !o.relocatable;
    case Loc::Imm: return immediateFits(k, o, l);
    case Loc::Is4Low:
        return o.type == OperandType::Immediate && !o.pending && !o.relocatable && o.value >= 0 && o.value <= 15;
    case Loc::Rel:
        // With a 16-bit operand size the branch leaves the instruction pointer's high half 0.
        if (l.opSize16 ? o.value < 0 || o.value > 0xFFFF : !fitsField(o.value, 4))
            return false;
        if (o.type == OperandType::Memory)
            return o.directLabel && o.segment == Register::None;
        return o.type == OperandType::Immediate;
    case Loc::Far: return o.type == OperandType::Far && (!l.opSize16 || (o.value >= 0 && o.value <= 0xFFFF));
    case Loc::Moffs:
        return o.type == OperandType::Memory && o.base == Register::None && o.index == Register::None &&
               !o.noIndexSib && memoryFits(k, o, l) && !l.addr16;
    case Loc::StrSrc:
    case Loc::StrDst: return stringOperandFits(k, o, l);
    }
    return false;
}

// The bytes of one encoding, written straight into its Encoding; the length goes on counting past
// the field so that an encoding too long for an instruction is seen.
class Bytes {
public:
    explicit Bytes(std::uint8_t (&bytes)[16]) : bytes_(bytes) {}
    void put(std::uint8_t b)
    {
        if (length_ < sizeof bytes_)
            bytes_[length_] = b;
        ++length_;
    }
    void little(std::uint32_t v, unsigned n)
    {
        for (unsigned i = 0; i < n; ++i)
            put(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    unsigned length() const { return length_; }
    std::uint8_t* data() { return bytes_; }

private:
    std::uint8_t (&bytes_)[16];
    unsigned length_ = 0;
};

struct Candidate {
    Encoding encoding;
    std::uint8_t memorySize = 0; // size of the unsized memory operand, to detect ambiguity
    bool shortRel = false;
    Direction direction = Direction::Any; // which way a register in ModRM.rm goes
    bool vexW1 = false;
};

unsigned segmentPrefix(Register seg)
{
    static constexpr std::uint8_t kPrefix[6] = {0x26, 0x2E, 0x36, 0x3E, 0x64, 0x65};
    return kPrefix[regNumber(seg) % 6];
}

// ModRM.mod for a displacement: the shortest field, as MASM picks it, unless {disp8} or
// {disp32} asks for another; a label's address and a value still to come take the whole field. The
// byte counts in units of n (EVEX's disp8*N; 1 elsewhere), so only a multiple of n that a byte holds
// takes it; n 0 (no N known) takes none.
unsigned displacementMod(const ParsedOperand& m, bool noneAllowed, unsigned n)
{
    bool forceWide = m.relocatable || m.pending || m.width == FieldWidth::Whole;
    if (m.value == 0 && !forceWide && m.width != FieldWidth::Byte && noneAllowed)
        return 0;
    const auto unit = static_cast<std::int64_t>(n);
    bool byteHolds = n == 1 ? fitsSigned(m.value, 1) : n != 0 && m.value % unit == 0 && fitsSigned(m.value / unit, 1);
    return byteHolds && !forceWide ? 1 : 2;
}

// The displacement's bytes for a ModRM.mod: a byte holds it in units of n, the whole field as is.
std::uint32_t displacementField(const ParsedOperand& m, unsigned mod, unsigned n)
{
    return static_cast<std::uint32_t>(mod == 1 ? m.value / static_cast<std::int64_t>(n) : m.value);
}

// ModRM (with reg), SIB and displacement for a memory operand, a displacement byte counting in
// units of n; returns the offset of the displacement in the bytes, or -1 without one. A 16-bit
// address has been checked to be one.
int encodeMemory(Bytes& out, const ParsedOperand& m, unsigned reg, bool addr16, unsigned n)
{
    unsigned mod = 0;
    if (addr16) {
        unsigned rm = static_cast<unsigned>(address16Rm(m.base == Register::None ? kNoRegister16 : regNumber(m.base),
                                                        m.index == Register::None ? kNoRegister16 : regNumber(m.index)));
        // [BP] alone is rm 6 with a displacement byte; rm 6 without one is the number alone.
        mod = rm == 6 && m.base == Register::None && m.index == Register::None ? 0 : displacementMod(m, rm != 6, n);
        out.put(static_cast<std::uint8_t>((mod << 6) | (reg << 3) | rm));
        unsigned dispBytes = rm == 6 && mod == 0 ? 2 : (mod == 1 ? 1 : (mod == 2 ? 2 : 0));
        int dispAt = dispBytes != 0 ? static_cast<int>(out.length()) : -1;
        out.little(displacementField(m, mod, n), dispBytes);
        return dispAt;
    }
    // An index without a base stays so, as written ([ECX*2-1] is not [ECX+ECX-1]).
    unsigned scaleBits = m.scale == 8 ? 3 : m.scale == 4 ? 2 : m.scale == 2 ? 1 : 0;
    unsigned dispBytes = 4;
    // EIZ keeps a SIB byte whose index field (100) names no index.
    const unsigned x = m.index == Register::None ? 4 : regNumber(m.index);
    if (m.base == Register::None && m.index == Register::None && !m.noIndexSib) {
        out.put(static_cast<std::uint8_t>((reg << 3) | 5));
    } else if (m.base == Register::None) {
        out.put(static_cast<std::uint8_t>((reg << 3) | 4));
        out.put(static_cast<std::uint8_t>((scaleBits << 6) | (x << 3) | 5));
    } else {
        unsigned b = regNumber(m.base);
        mod = displacementMod(m, b != 5, n);
        dispBytes = mod == 1 ? 1 : (mod == 2 ? 4 : 0);
        if (m.index == Register::None && b != 4 && !m.noIndexSib) {
            out.put(static_cast<std::uint8_t>((mod << 6) | (reg << 3) | b));
        } else {
            out.put(static_cast<std::uint8_t>((mod << 6) | (reg << 3) | 4));
            out.put(static_cast<std::uint8_t>((scaleBits << 6) | (x << 3) | b));
        }
    }
    int dispAt = dispBytes != 0 ? static_cast<int>(out.length()) : -1;
    out.little(displacementField(m, mod, n), dispBytes);
    return dispAt;
}

// True unless the operand is an address with 16-bit registers that no 16-bit address has: base
// BX or BP and index SI or DI, unscaled, with a displacement of 8 or 16 bits.
bool isValidAddress16(const ParsedOperand& o, bool addr16Word)
{
    if (o.type != OperandType::Memory)
        return true;
    bool baseWord = o.base != Register::None && regClass(o.base) == RegClass::Gpr16;
    bool indexWord = o.index != Register::None && regClass(o.index) == RegClass::Gpr16;
    if (!baseWord && !indexWord) // ADDR16 before a number alone: its 16-bit address
        return !addr16Word || (o.base == Register::None && o.index == Register::None && !o.noIndexSib &&
                               !o.relocatable && fitsField(o.value, 2));
    if ((o.base != Register::None && !baseWord) || (o.index != Register::None && !indexWord))
        return false; // 16- and 32-bit registers mixed
    if (o.index != Register::None && o.scale != 1)
        return false;
    if (o.relocatable || !fitsField(o.value, 2))
        return false;
    return address16Rm(o.base == Register::None ? kNoRegister16 : regNumber(o.base),
                       o.index == Register::None ? kNoRegister16 : regNumber(o.index)) >= 0;
}

// What the statement's operands settle whatever the form: found once, not for each form tried.
struct OperandFacts {
    bool addr16 = false;  // an address of 16-bit registers
    bool ymm = false;     // a ymm register: VEX.L 1 at least
    bool memory32 = false; // a 32-byte memory operand: VEX.L 1 at least, unless it is broadcast
    bool length512 = false; // a zmm register or a 64-byte memory operand: EVEX.L'L 2
};

void addOperandFacts(OperandFacts& facts, const ParsedOperand& o)
{
    if (o.type == OperandType::Register) {
        facts.ymm = facts.ymm || regClass(o.reg) == RegClass::Ymm;
        facts.length512 = facts.length512 || regClass(o.reg) == RegClass::Zmm;
    } else if (o.type == OperandType::Memory) {
        facts.addr16 = facts.addr16 || (o.base != Register::None && regClass(o.base) == RegClass::Gpr16) ||
                       (o.index != Register::None && regClass(o.index) == RegClass::Gpr16);
        facts.memory32 = facts.memory32 || o.size == 32;
        facts.length512 = facts.length512 || o.size == 64;
    }
}

OperandFacts operandFacts(const ParsedStatement& s)
{
    OperandFacts facts;
    facts.addr16 = s.addr16;
    for (unsigned i = 0; i < s.operandCount; ++i)
        addOperandFacts(facts, s.operands[i]);
    return facts;
}

struct Request {
    const ParsedStatement& statement;
    std::uint32_t address;
    bool branch;
    OperandFacts facts;
    // The operand a form leaves out at its usual value (AAM and AAD: base 10), filled in when a
    // form asks for it; one for all the forms tried, since each costs stores to set up.
    ParsedOperand usual;
};

// A form matched to the statement: the form's operand kinds in the order the statement writes
// them, the statement's operand for each, and the sizes they settle.
struct Match {
    unsigned count = 0;
    std::uint8_t kinds[kMaxOperands];
    const ParsedOperand* ops[kMaxOperands];
    Layout l;
};

// The operands of a form that the statement writes: for a string instruction written without
// operands none, with operands only its memory operands.
unsigned writtenOperands(const Form& f, const ParsedStatement& s, std::uint8_t (&kinds)[kMaxOperands])
{
    if (!isStringForm(f)) {
        for (unsigned i = 0; i < kMaxOperands; ++i) // all of them, whatever the form uses: a few moves
            kinds[i] = f.operands[i];
        return f.operandCount;
    }
    // Written with all its operands (LODS AL,BYTE PTR [ESI], INS BYTE PTR [EDI],DX), or with its
    // memory operands alone.
    if (s.operandCount == f.operandCount) {
        for (unsigned i = 0; i < kMaxOperands; ++i)
            kinds[i] = f.operands[i];
        return f.operandCount;
    }
    unsigned n = 0;
    for (unsigned i = 0; i < f.operandCount; ++i) {
        const OperandKind& k = kOperandKinds[f.operands[i]];
        if (s.operandCount == 0 || (k.loc != Loc::StrSrc && k.loc != Loc::StrDst))
            continue;
        kinds[n] = f.operands[i];
        ++n;
    }
    return n;
}

// The statement's operands for each written operand of the form: as written, or with the one a
// form leaves out (AAM, AAD) or writes once for two (IMUL reg,imm) filled in.
bool pairOperands(const Form& f, Request& req, Match& m)
{
    const ParsedStatement& s = req.statement;
    unsigned written = writtenOperands(f, s, m.kinds);
    unsigned count = s.operandCount;
    for (unsigned i = 0; i < count && i < kMaxOperands; ++i)
        m.ops[i] = &s.operands[i];
    m.count = count;
    if (count + 1 != written)
        return count == written;
    const OperandKind& last = kOperandKinds[m.kinds[written - 1]];
    if (last.loc == Loc::Imm && last.fixed != 0) {
        req.usual.type = OperandType::Immediate;
        req.usual.value = last.fixed;
        m.ops[count++] = &req.usual;
    } else if ((f.flags & kFormDestTwice) != 0 && count == 2) {
        m.ops[2] = m.ops[1];
        m.ops[1] = m.ops[0];
        count = 3;
    }
    m.count = count;
    return count == written;
}

// A gather or scatter, whose EVEX form needs a mask.
bool takesVectorIndex(const Form& f)
{
    for (unsigned i = 0; i < f.operandCount; ++i)
        if (kOperandKinds[f.operands[i]].vectorIndex != RegSet::None)
            return true;
    return false;
}

// Whether an EVEX form allows the statement's decorations, and what they settle: a broadcast
// gives the vector length (N elements) and the memory operand's size (one element), a rounding
// mode on registers the length 512. A statement with none may still take an EVEX form (zmm
// registers, a mask destination); other forms take no decoration.
[[gnu::noinline]] bool evexAllows(const Form& f, const ParsedStatement& s, Layout& l)
{
    const Decorations& d = s.decorations;
    l.evex = isEvexMap(f.map);
    if (!l.evex)
        return !s.decorated;
    if ((d.mask != 0 && (f.evex & kEvexMask) == 0) || (d.zeroing && (f.evex & kEvexZero) == 0) ||
        (d.mask == 0 && takesVectorIndex(f)))
        return false;
    if (d.zeroing && ((s.operandCount != 0 && s.operands[0].type == OperandType::Memory) || d.mask == 0))
        return false; // a store does not zero, and zeroing needs a mask
    if (d.rounding != Rounding::None) {
        unsigned allowed = d.rounding == Rounding::SaeOnly ? kEvexSae : kEvexRounding;
        if ((f.evex & allowed) == 0 || d.broadcast != 0)
            return false;
        for (unsigned i = 0; i < s.operandCount; ++i)
            if (s.operands[i].type == OperandType::Memory)
                return false; // rounding is for registers only
    }
    if (d.broadcast != 0) {
        unsigned element = f.evex & kEvexElementSize;
        if (element == 0 || (f.flags & kFormElementDisp8) != 0)
            return false;
        l.broadcastElement = static_cast<std::uint8_t>(element);
        l.broadcastCount = d.broadcast;
    }
    return true;
}

// The destination register is none of the sources.
bool destinationDistinct(const Match& m)
{
    for (unsigned i = 1; i < m.count; ++i)
        if (m.ops[i]->type == OperandType::Register && m.ops[i]->reg == m.ops[0]->reg)
            return false;
    return true;
}

// Whether form `f` suits the statement at this operand size, and what that settles.
bool matchForm(const Form& f, Request& req, bool opSize16, Match& m)
{
    const ParsedStatement& s = req.statement;
    if ((isEvexMap(f.map) || s.decorated) && !evexAllows(f, s, m.l))
        return false;
    if (s.vex != VexChoice::Any && (s.vex == VexChoice::Evex) != isEvexMap(f.map))
        return false;
    // {vexl1} {vexl2}: a length field that the form ignores, and that no rounding mode holds.
    if (s.ignoredLength != 0 &&
        (f.vexL != kAnyValue || (isEvexMap(f.map) ? s.decorations.rounding != Rounding::None
                                                  : (f.flags & kFormVex) == 0 || s.ignoredLength != 1)))
        return false;
    if ((f.opSize != kAnyValue && (f.opSize == 16) != opSize16) ||
        (!isStringForm(f) && f.operandCount != s.operandCount && f.operandCount != s.operandCount + 1))
        return false;
    if (!pairOperands(f, req, m))
        return false;
    Layout& l = m.l;
    l.opSize16 = opSize16;
    l.addr16 = req.facts.addr16;
    // VEX.L follows any ymm register or 32-byte memory operand, wherever it stands; EVEX's
    // length any zmm register or 64-byte memory operand too. Operands of half, a quarter or an
    // eighth of the vector say nothing of it: for forms that have them, only the others count.
    OperandFacts length = req.facts;
    if ((f.flags & kFormPartialVector) != 0) {
        length = {};
        for (unsigned i = 0; i < m.count; ++i)
            if (!partialVector(kOperandKinds[m.kinds[i]]))
                addOperandFacts(length, *m.ops[i]);
    }
    if (length.length512)
        l.vexL = 2;
    else if (length.ymm || (length.memory32 && l.broadcastElement == 0))
        l.vexL = l.vexL > 1 ? l.vexL : 1;
    // Where no operand is an address, a form's address size is its own: VMRUN AX names it by
    // its register (which the form's operands check), JCXZ by its mnemonic alone.
    bool addressWritten = false;
    for (unsigned i = 0; i < m.count; ++i)
        addressWritten = addressWritten || (m.ops[i]->type == OperandType::Memory && !m.ops[i]->directLabel);
    if (f.addrSize == 16 && !addressWritten)
        l.addr16 = true;
    if (f.addrSize != kAnyValue && (f.addrSize == 16) != l.addr16)
        return false;
    l.lSet = l.vexL != 0;
    for (unsigned i = 0; i < m.count; ++i)
        if (!operandFits(kOperandKinds[m.kinds[i]], *m.ops[i], l, req.branch))
            return false;
    // A half-length xmm register taken before the length was known, and the length a packed
    // rounding mode says.
    for (unsigned i = 0; i < m.count && (f.flags & kFormPartialVector) != 0; ++i)
        if (kOperandKinds[m.kinds[i]].regs == RegSet::HalfVecL && m.ops[i]->type == OperandType::Register &&
            regClass(m.ops[i]->reg) != resolveClass(RegSet::HalfVecL, false, l.vexL))
            return false;
    const Decorations& d = s.decorations;
    if (s.decorated && d.rounding != Rounding::None && f.vexL == kVexLBoth && l.vexL != 2)
        return false;
    if ((f.flags & kFormDistinctDest) != 0 && !destinationDistinct(m))
        return false;
    if (s.lock) {
        bool memoryDestination = m.count != 0 && m.ops[0]->type == OperandType::Memory;
        if ((f.flags & kFormLock) == 0 || !memoryDestination)
            return false;
    }
    // REP, BND, XACQUIRE and XRELEASE before another instruction are its prefix where the byte
    // cannot make another instruction of it: one-byte opcodes, near branches and (the lock taken
    // above) locked ones.
    return s.rep == 0 || isStringForm(f) ||
           (f.prefix == MandatoryPrefix::Any && (f.flags & (kFormVex | kFormEvex)) == 0 &&
            (f.map == kMapOne || (f.flags & kFormRel) != 0 || s.lock));
}

// Where the written operands go: ModRM.rm and .reg, the opcode's low bits, VEX.vvvv, an is4 byte.
struct Placement {
    const ParsedOperand* rm = nullptr;
    unsigned regField = 0;
    unsigned opcodeReg = 0;
    unsigned vvvv = 0;
    int is4 = -1;
    unsigned is4Low = 0; // VPERMIL2PS's selector in the is4 byte's low bits
    Register segment = Register::None;
    std::uint8_t memorySize = 0; // what an unsized memory operand is taken to be
};

Placement place(const Form& f, const Match& m)
{
    Placement p;
    p.regField = f.modrm == ModrmUse::Extension || f.modrm == ModrmUse::Fixed ? f.modrmValue : 0;
    for (unsigned i = 0; i < m.count; ++i) {
        const OperandKind& k = kOperandKinds[m.kinds[i]];
        const ParsedOperand& o = *m.ops[i];
        switch (k.loc) {
        case Loc::Rm: p.rm = &o; break;
        case Loc::Reg: p.regField = regNumber(o.reg); break;
        case Loc::OpReg: p.opcodeReg = regNumber(o.reg); break;
        case Loc::Vvvv: p.vvvv = regNumber(o.reg); break;
        case Loc::Is4: p.is4 = static_cast<int>(regNumber(o.reg)); break;
        case Loc::Is4Low: p.is4Low = static_cast<unsigned>(o.value); break;
        default: break;
        }
        // ES:[EDI] of a string instruction cannot be overridden, and DS:[ESI] is its default;
        // any other memory operand carries the written segment.
        if (o.type == OperandType::Memory && k.loc != Loc::Rel && k.loc != Loc::StrDst &&
            o.segment != Register::None && !(k.loc == Loc::StrSrc && o.segment == makeRegister(RegClass::Segment, 3)))
            p.segment = o.segment;
        if (o.type == OperandType::Memory && o.size == 0 && k.loc != Loc::Rel)
            p.memorySize = resolveSize(k.size, m.l);
    }
    return p;
}

// The prefixes as the prefix words spell them, in their order, after those the operands need and
// the words leave out (the segment, 67, 66: the order disassemblers' texts come from, where the
// operands show these and the words the rest).
[[gnu::noinline]] void emitSpelledPrefixes(Bytes& b, const ParsedStatement& s, const Form& f, const Layout& l,
                                           Register segment)
{
    const std::uint8_t needed[] = {
        static_cast<std::uint8_t>(segment != Register::None ? segmentPrefix(segment) : 0),
        static_cast<std::uint8_t>(l.addr16 ? 0x67 : 0),
        static_cast<std::uint8_t>(l.opSize16 && f.prefix != MandatoryPrefix::P66 ? 0x66 : 0)};
    for (std::uint8_t prefix : needed) {
        bool spelled = prefix == 0;
        for (unsigned i = 0; i < s.prefixWordCount && !spelled; ++i)
            spelled = s.prefixWords[i] == prefix;
        if (!spelled)
            b.put(prefix);
    }
    for (unsigned i = 0; i < s.prefixWordCount; ++i)
        b.put(s.prefixWords[i]);
}

[[gnu::always_inline]] inline void emitPrefixes(Bytes& b, const ParsedStatement& s, const Form& f,
                                                const Layout& l, Register segment)
{
    if (s.waitPrefix)
        b.put(0x9B);
    if (s.prefixesSpelled) {
        emitSpelledPrefixes(b, s, f, l, segment);
        return;
    }
    if (s.lock)
        b.put(0xF0);
    if (s.rep != 0)
        b.put(s.rep);
    if (segment != Register::None)
        b.put(static_cast<std::uint8_t>(segmentPrefix(segment)));
    if (l.opSize16 && f.prefix != MandatoryPrefix::P66)
        b.put(0x66);
    if (l.addr16)
        b.put(0x67);
}

// The mandatory prefix as VEX, XOP and EVEX name it in their pp field.
unsigned vexPp(const Form& f)
{
    switch (f.prefix) {
    case MandatoryPrefix::P66: return 1;
    case MandatoryPrefix::PF3: return 2;
    case MandatoryPrefix::PF2: return 3;
    default: return 0;
    }
}

// The VEX prefix or the mandatory prefix and escape bytes, then the opcode.
[[gnu::always_inline]] inline void emitOpcode(Bytes& b, const Form& f, const Layout& l, const Placement& p,
                                              const ParsedStatement& s)
{
    if ((f.flags & kFormVex) != 0) {
        unsigned pp = vexPp(f);
        unsigned lBit = f.vexL == 1 ? 1 : f.vexL == kVexLBoth ? l.vexL : f.vexL == kAnyValue ? s.ignoredLength : 0;
        unsigned w = f.vexW == 1 || (f.vexW == kAnyValue && s.vexW1) ? 1 : 0;
        unsigned notV = (~p.vvvv) & 0xF;
        if (f.map == kMapVex0F && w == 0 && s.vex != VexChoice::Vex3) {
            b.put(0xC5);
            b.put(static_cast<std::uint8_t>(0x80 | (notV << 3) | (lBit << 2) | pp));
        } else if (isXopMap(f.map)) {
            b.put(0x8F);
            b.put(static_cast<std::uint8_t>(0xE0 | (f.map - kMapXop8 + 8)));
            b.put(static_cast<std::uint8_t>((w << 7) | (notV << 3) | (lBit << 2) | pp));
        } else {
            b.put(0xC4);
            b.put(static_cast<std::uint8_t>(0xE0 | (f.map - kMapVex0F + 1)));
            b.put(static_cast<std::uint8_t>((w << 7) | (notV << 3) | (lBit << 2) | pp));
        }
    } else {
        if (f.prefix == MandatoryPrefix::P66)
            b.put(0x66);
        else if (f.prefix == MandatoryPrefix::PF3)
            b.put(0xF3);
        else if (f.prefix == MandatoryPrefix::PF2)
            b.put(0xF2);
        if (f.map != kMapOne)
            b.put(0x0F);
        if (f.map == kMap3DNow) { // the operation byte follows the operands
            b.put(0x0F);
            return;
        }
        if (f.map == kMap0F38)
            b.put(0x38);
        if (f.map == kMap0F3A)
            b.put(0x3A);
    }
    b.put(static_cast<std::uint8_t>(f.opcode + p.opcodeReg));
}

// The EVEX prefix and the opcode. With registers, a rounding mode takes L'L and sets b.
void emitEvexOpcode(Bytes& b, const Form& f, const Layout& l, const Placement& p, const ParsedStatement& s)
{
    const Decorations& d = s.decorations;
    unsigned pp = vexPp(f);
    unsigned length = f.vexL == kVexLBoth || f.vexL <= 2 ? l.vexL : s.ignoredLength;
    bool bBit = d.broadcast != 0;
    if (d.rounding != Rounding::None) {
        length = d.rounding == Rounding::SaeOnly ? 0 : static_cast<unsigned>(d.rounding) - 1;
        bBit = true;
    }
    unsigned w = f.vexW == 1 || (f.vexW == kAnyValue && s.vexW1) ? 1 : 0;
    b.put(0x62);
    b.put(static_cast<std::uint8_t>(0xF0 | evexMapField(f.map)));
    b.put(static_cast<std::uint8_t>((w << 7) | (((~p.vvvv) & 0xF) << 3) | 4 | pp));
    b.put(static_cast<std::uint8_t>((d.zeroing ? 0x80 : 0) | (length << 5) | (bBit ? 0x10 : 0) | 8 | d.mask));
    b.put(f.opcode);
}

// ModRM, SIB and displacement, a displacement byte counting in units of n; returns the
// displacement's offset, or -1 without one.
[[gnu::always_inline]] inline int emitModrm(Bytes& b, const Form& f, const Placement& p, bool addr16, unsigned n)
{
    if (f.modrm == ModrmUse::Fixed) {
        b.put(f.modrmValue);
    } else if (f.modrm != ModrmUse::None) {
        if (p.rm != nullptr && p.rm->type != OperandType::Register)
            return encodeMemory(b, *p.rm, p.regField, addr16, n);
        unsigned rm = p.rm != nullptr ? regNumber(p.rm->reg) : 0;
        b.put(static_cast<std::uint8_t>(0xC0 | (p.regField << 3) | rm));
    }
    return -1;
}

// Where the fields after ModRM went: immediates by operand, the relative target, a memory offset.
struct Fields {
    int immAt[kMaxOperands] = {-1, -1, -1, -1, -1};
    int relAt = -1;
    unsigned relSize = 0;
    bool relWraps16 = false; // a 16-bit operand size: the target is a 16-bit instruction pointer
    std::int64_t target = 0;
    int moffsAt = -1;
    const ParsedOperand* moffs = nullptr;
};

[[gnu::always_inline]] inline Fields emitImmediates(Bytes& b, const Match& m, const Placement& p)
{
    Fields fields;
    for (unsigned i = 0; i < m.count; ++i) {
        const OperandKind& k = kOperandKinds[m.kinds[i]];
        const ParsedOperand& o = *m.ops[i];
        switch (k.loc) {
        case Loc::Imm:
            fields.immAt[i] = static_cast<int>(b.length());
            b.little(static_cast<std::uint32_t>(o.value), resolveSize(k.size, m.l));
            break;
        case Loc::Rel:
            fields.relSize = resolveSize(k.size, m.l);
            fields.relWraps16 = m.l.opSize16;
            fields.relAt = static_cast<int>(b.length());
            fields.target = o.value;
            b.little(0, fields.relSize);
            break;
        case Loc::Far:
            b.little(static_cast<std::uint32_t>(o.value), m.l.opSize16 ? 2 : 4);
            b.little(o.selector, 2);
            break;
        case Loc::Moffs:
            fields.moffsAt = static_cast<int>(b.length());
            fields.moffs = &o;
            b.little(static_cast<std::uint32_t>(o.value), 4);
            break;
        default: break;
        }
    }
    if (p.is4 >= 0)
        b.put(static_cast<std::uint8_t>(p.is4 << 4 | p.is4Low));
    return fields;
}

// Writes the distance to a relative branch's target, now that the length is known; false when a
// short branch cannot reach it. A target still to come leaves a short one's distance 0.
bool patchRelative(Bytes& b, const Fields& fields, std::uint32_t address, bool pending)
{
    // Addresses wrap at 32 bits, or at 16 with a 16-bit operand size: the displacement is the
    // distance modulo 2^32 or 2^16.
    const std::uint32_t distance = static_cast<std::uint32_t>(fields.target) - (address + b.length());
    std::int64_t rel = fields.relWraps16 ? static_cast<std::int16_t>(static_cast<std::uint16_t>(distance))
                                         : static_cast<std::int32_t>(distance);
    if (fields.relSize == 1 && pending)
        rel = 0;
    else if (fields.relSize == 1 && !fitsSigned(rel, 1))
        return false;
    for (unsigned i = 0; i < fields.relSize; ++i)
        b.data()[fields.relAt + static_cast<int>(i)] = static_cast<std::uint8_t>(static_cast<std::uint64_t>(rel) >> (8 * i));
    return true;
}

// The 32-bit fields that hold a label's address, for the relocations of an object file.
void recordFixups(Encoding& e, const Match& m, const Placement& p, const Fields& fields, int dispAt)
{
    e.fixupCount = 0;
    const ParsedOperand* dispSource = p.rm;
    if (fields.moffs != nullptr) {
        dispSource = fields.moffs;
        dispAt = fields.moffsAt;
    }
    if (dispSource != nullptr && dispSource->relocatable && dispAt >= 0)
        e.fixups[e.fixupCount++] = {static_cast<std::uint8_t>(dispAt), 4};
    for (unsigned i = 0; i < m.count; ++i)
        if (fields.immAt[i] >= 0 && m.ops[i]->relocatable)
            e.fixups[e.fixupCount++] = {static_cast<std::uint8_t>(fields.immAt[i]), 4};
}

// Lays out the statement in form `f`, into `out` (which may hold an earlier form's layout: every
// field that tells about this one is written). False when the form does not suit the statement.
bool layOut(const Form& f, Request& req, bool opSize16, Candidate& out)
{
    Match m;
    if (!matchForm(f, req, opSize16, m))
        return false;
    const Placement p = place(f, m);
    Encoding& e = out.encoding;
    Bytes b(e.bytes);
    emitPrefixes(b, req.statement, f, m.l, p.segment);
    int dispAt;
    if (m.l.evex) {
        emitEvexOpcode(b, f, m.l, p, req.statement);
        // disp8*N: N is the memory operand's size, or one element where the form or a broadcast
        // says so.
        unsigned n = (f.flags & kFormElementDisp8) != 0 ? f.evex & kEvexElementSize : m.l.broadcastElement;
        for (unsigned i = 0; i < m.count && n == 0; ++i)
            if (kOperandKinds[m.kinds[i]].loc == Loc::Rm)
                n = resolveSize(kOperandKinds[m.kinds[i]].size, m.l);
        dispAt = emitModrm(b, f, p, m.l.addr16, n);
    } else {
        emitOpcode(b, f, m.l, p, req.statement);
        dispAt = emitModrm(b, f, p, m.l.addr16, 1);
    }
    if (f.map == kMap3DNow)
        b.put(f.opcode);
    const Fields fields = emitImmediates(b, m, p);
    if (b.length() > kMaxInstructionLength)
        return false;
    bool pending = false;
    for (unsigned i = 0; i < m.count; ++i)
        pending = pending || m.ops[i]->pending;
    if (fields.relAt >= 0 && !patchRelative(b, fields, req.address, pending))
        return false;
    out.memorySize = p.memorySize;
    out.shortRel = fields.relSize == 1;
    out.direction = p.rm == nullptr || p.rm->type != OperandType::Register ? Direction::Any
                    : p.rm == m.ops[0]                                   ? Direction::Store
                                                                         : Direction::Load;
    out.vexW1 = (f.flags & (kFormVex | kFormEvex)) != 0 && (f.vexW == 1 || (f.vexW == kAnyValue && req.statement.vexW1));
    e.length = static_cast<std::uint8_t>(b.length());
    e.provisional = pending;
    e.relative = fields.relAt >= 0;
    recordFixups(e, m, p, fields, dispAt);
    return true;
}

bool formHasRel(const Form& f) { return (f.flags & kFormRel) != 0; }

// MOVS/CMPS/... with operands name the sized form by the memory operand's size.
void nameStringForm(ParsedStatement& s)
{
    static constexpr std::uint64_t kStems[] = {packedName("MOVS"), packedName("CMPS"), packedName("STOS"),
                                               packedName("LODS"), packedName("SCAS"), packedName("INS"),
                                               packedName("OUTS")};
    if (s.operandCount == 0)
        return;
    const std::uint64_t name = packedName(s.mnemonic);
    bool stem = false;
    for (std::uint64_t k : kStems)
        stem = stem || k == name;
    if (!stem)
        return;
    // The size of the memory operands, else of the accumulator (LODS AL,[ESI]); not DX, the port.
    std::uint8_t size = 0;
    for (unsigned i = 0; i < s.operandCount; ++i) {
        const ParsedOperand& o = s.operands[i];
        if (o.type == OperandType::Memory && o.size != 0)
            size = o.size;
        else if (size == 0 && o.type == OperandType::Register && regNumber(o.reg) == 0)
            size = static_cast<std::uint8_t>(regClassSize(regClass(o.reg)));
    }
    unsigned n = 0;
    while (s.mnemonic[n] != 0)
        ++n;
    s.mnemonic[n] = size == 1 ? 'B' : size == 2 ? 'W' : 'D';
    s.mnemonic[n + 1] = 0;
}

// What a statement writes that a 16-bit operand size could mean: a 16-bit register or word
// memory, or doubleword memory, which 16-bit forms read as a 16:16 far pointer or a word pair.
enum WordHints : unsigned { kWordOperand = 1, kDwordMemory = 2 };

unsigned wordHints(const ParsedStatement& s)
{
    unsigned hints = 0;
    for (unsigned i = 0; i < s.operandCount; ++i) {
        const ParsedOperand& o = s.operands[i];
        if ((o.type == OperandType::Register && regClass(o.reg) == RegClass::Gpr16) ||
            (o.type == OperandType::Memory && o.size == 2))
            hints |= kWordOperand;
        if (o.type == OperandType::Memory && o.size == 4)
            hints |= kDwordMemory;
    }
    return hints;
}

bool triesWordSize(const Form& f, unsigned hints)
{
    if (f.opSize == 16 || (hints & kWordOperand) != 0)
        return true;
    if ((hints & kDwordMemory) == 0)
        return false;
    for (unsigned i = 0; i < f.operandCount; ++i) {
        std::uint8_t size = kOperandKinds[f.operands[i]].size;
        if (size == kSizeP || size == kSizeA)
            return true;
    }
    return false;
}

AssembleResult fail(std::uint32_t column, const char* message)
{
    AssembleResult r;
    r.error = {column, message};
    return r;
}

// Why no form takes the statement, where a decoration is the reason: the decoration's column and
// a message; a zero column when the decorations are not to blame.
Error decorationError(const ParsedStatement& s, FormRange forms)
{
    const Decorations& d = s.decorations;
    unsigned allowed = 0;
    bool maskedVectorIndex = false;
    for (std::uint32_t i = 0; i < forms.count; ++i) {
        const Form& f = kForms[forms.first[i]];
        allowed |= f.evex & (kEvexMask | kEvexZero | kEvexRounding | kEvexSae);
        if ((f.evex & kEvexElementSize) != 0 && (f.flags & kFormElementDisp8) == 0)
            allowed |= kEvexElementSize;
        maskedVectorIndex = maskedVectorIndex || (isEvexMap(f.map) && takesVectorIndex(f));
    }
    if (maskedVectorIndex && d.mask == 0 && s.operandCount != 0) {
        for (unsigned i = 0; i < s.operandCount; ++i)
            if (s.operands[i].type == OperandType::Memory && regClass(s.operands[i].index) == RegClass::Zmm)
                return {s.operands[0].column, "expected a mask {k1} to {k7}: a gather or scatter takes one"};
    }
    if (d.zeroing && s.operandCount != 0 && s.operands[0].type == OperandType::Memory)
        return {s.zeroingColumn, "expected no {z} on a store, which leaves the masked elements"};
    if (d.mask != 0 && (allowed & kEvexMask) == 0)
        return {s.maskColumn, "expected no mask: this instruction takes none"};
    if (d.zeroing && d.mask == 0 && (allowed & kEvexZero) != 0)
        return {s.zeroingColumn, "expected a mask {k1} to {k7} before {z}, which zeroes what it leaves"};
    if (d.zeroing && (allowed & kEvexZero) == 0)
        return {s.zeroingColumn, "expected no {z}: this instruction takes none"};
    if (d.broadcast != 0 && (allowed & kEvexElementSize) == 0)
        return {s.broadcastColumn, "expected no broadcast: this instruction takes none"};
    if (d.rounding == Rounding::SaeOnly && (allowed & kEvexSae) == 0)
        return {s.roundingColumn, "expected no {sae}: this instruction takes none"};
    if (d.rounding != Rounding::None && d.rounding != Rounding::SaeOnly && (allowed & kEvexRounding) == 0)
        return {s.roundingColumn, "expected no rounding mode: this instruction takes none"};
    if (d.broadcast != 0)
        return {s.broadcastColumn, "expected {1toN} with N elements of the instruction's vector"};
    if (d.rounding != Rounding::None)
        return {s.roundingColumn, "expected a rounding mode with zmm registers or scalar operands"};
    return {};
}

// A mnemonic with a compare predicate in it (VCMPLTPD) is the table's mnemonic with the predicate
// as its last operand, the immediate.
bool readPredicate(ParsedStatement& s)
{
    std::uint8_t imm = 0;
    if (s.operandCount == kMaxOperands || !splitPredicate(s.mnemonic, imm))
        return false;
    ParsedOperand& o = s.operands[s.operandCount++];
    o = ParsedOperand{};
    o.type = OperandType::Immediate;
    o.value = imm;
    o.column = s.mnemonicColumn;
    return true;
}

unsigned nameLengthOf(const char* name)
{
    unsigned n = 0;
    while (name[n] != 0)
        ++n;
    return n;
}

// PUSHW ES, RETW, LGDTD: a W or D after a mnemonic of kSizeSuffixed asks for that operand size;
// the size, 0 for another name.
unsigned sizeSuffixOf(const char* name)
{
    unsigned n = nameLengthOf(name);
    if (n < 2 || (name[n - 1] != 'W' && name[n - 1] != 'D'))
        return 0;
    for (const char* stem : kSizeSuffixed) {
        unsigned i = 0;
        while (stem[i] != 0 && stem[i] == name[i])
            ++i;
        if (stem[i] == 0 && i == n - 1)
            return name[n - 1] == 'W' ? 16 : 32;
    }
    return 0;
}

bool readSizeSuffix(ParsedStatement& s)
{
    s.operandSize = static_cast<std::uint8_t>(sizeSuffixOf(s.mnemonic));
    if (s.operandSize == 0)
        return false;
    s.mnemonic[nameLengthOf(s.mnemonic) - 1] = 0;
    return true;
}

} // namespace

bool isMnemonic(Text word)
{
    char name[24];
    if (!canonicalMnemonic(word, name))
        return false;
    static constexpr const char* kPrefixWords[] = {"LOCK",   "REP",   "REPE",  "REPZ",     "REPNE",    "REPNZ",
                                                   "BND",    "DATA16", "ADDR16", "XACQUIRE", "XRELEASE", "NOTRACK", "FINIT",
                                                   "FCLEX",  "FSTSW", "FSTCW", "FSTENV",   "FSAVE"};
    for (const char* p : kPrefixWords) {
        unsigned i = 0;
        while (p[i] != 0 && p[i] == name[i])
            ++i;
        if (p[i] == 0 && name[i] == 0)
            return true;
    }
    std::uint8_t predicate = 0;
    return formsNamed(name, nameLengthOf(name)).count != 0 || splitPredicate(name, predicate) ||
           sizeSuffixOf(name) != 0;
}

AssembleResult assembleStatement(Text statement, std::uint32_t address, const Dialect& dialect,
                                 const SymbolResolver& symbols)
{
    ParsedStatement s;
    ParseResult parsed = parseStatement(statement, address, dialect, symbols, s);
    if (!parsed.ok)
        return fail(parsed.error.column, parsed.error.message);
    AssembleResult result;
    if (parsed.empty) {
        result.ok = true;
        result.encoding.placeless = true;
        return result;
    }
    if (s.dataBytes) {
        result.ok = true;
        result.encoding.placeless = !parsed.placeDependent;
        result.encoding.length = s.byteCount;
        for (unsigned i = 0; i < s.byteCount; ++i)
            result.encoding.bytes[i] = s.bytes[i];
        return result;
    }
    nameStringForm(s);
    for (unsigned i = 0; i < s.operandCount; ++i)
        if (!isValidAddress16(s.operands[i], s.addr16))
            return fail(s.operands[i].column, "this is not a 16-bit address: base BX or BP, index SI or DI");
    FormRange forms = formsNamed(s.mnemonic, nameLengthOf(s.mnemonic));
    if (forms.count == 0 && (readPredicate(s) || readSizeSuffix(s)))
        forms = formsNamed(s.mnemonic, nameLengthOf(s.mnemonic));
    if (forms.count == 0)
        return fail(s.mnemonicColumn, "expected a known instruction");

    bool branch = false;
    bool hasNearForm = false;
    for (std::uint32_t i = 0; i < forms.count; ++i) {
        const Form& f = kForms[forms.first[i]];
        if (!formHasRel(f))
            continue;
        branch = true;
        hasNearForm = hasNearForm || (f.flags & kFormNearRel) != 0;
    }
    Request req{s, address, branch, operandFacts(s), {}};
    bool shortWritten = false;
    bool nearWritten = false;
    bool pendingTarget = false;
    for (unsigned i = 0; i < s.operandCount; ++i) {
        shortWritten = shortWritten || s.operands[i].shortJump;
        nearWritten = nearWritten || s.operands[i].nearJump;
        pendingTarget = pendingTarget || s.operands[i].pending;
    }

    Candidate best;
    Candidate c;
    bool found = false;
    bool bestEvex = false;
    bool bestWanted = false;
    bool ambiguous = false;
    std::uint8_t seenMemorySize = 0;
    unsigned hints = wordHints(s);
    bool data16 = false;
    for (unsigned i = 0; i < s.prefixWordCount && s.prefixesSpelled; ++i)
        data16 = data16 || s.prefixWords[i] == 0x66;
    for (std::uint32_t i = 0; i < forms.count; ++i) {
        const Form& f = kForms[forms.first[i]];
        // A size suffix (PUSHW) or DATA16 (where 66 is no part of the opcode) settles the operand
        // size; else a form tries 16 bits where the operands may mean it.
        const bool wordSpelled = data16 && f.prefix != MandatoryPrefix::P66 && (f.flags & (kFormVex | kFormEvex)) == 0;
        const int firstWord = s.operandSize == 16 || wordSpelled ? 1 : 0;
        const int lastWord = s.operandSize == 32 ? 0 : (firstWord == 1 || triesWordSize(f, hints) ? 1 : 0);
        for (int word = firstWord; word <= lastWord; ++word) {
            if (!layOut(f, req, word == 1, c))
                continue;
            if (formHasRel(f)) {
                // SHORT and NEAR choose the form; a branch to a label not yet placed takes the
                // near form unless SHORT asks.
                if ((shortWritten && !c.shortRel) || (nearWritten && c.shortRel))
                    continue;
                if (!shortWritten && c.shortRel && pendingTarget && hasNearForm)
                    continue;
            }
            if (c.memorySize != 0) {
                if (seenMemorySize != 0 && seenMemorySize != c.memorySize)
                    ambiguous = true;
                seenMemorySize = c.memorySize;
            }
            // What {load}, {store} and {vexw1} ask for comes first; then VEX wherever a VEX form
            // suits, even where EVEX's disp8*N is shorter; then the shortest.
            bool evex = isEvexMap(f.map);
            bool wanted = (s.direction == Direction::Any || c.direction == s.direction) && (!s.vexW1 || c.vexW1);
            if (!found || (wanted && !bestWanted) ||
                (wanted == bestWanted && ((bestEvex && !evex) ||
                                          (bestEvex == evex && c.encoding.length < best.encoding.length)))) {
                best = c;
                found = true;
                bestEvex = evex;
                bestWanted = wanted;
            }
        }
    }
    std::uint32_t operandColumn = s.operandCount != 0 ? s.operands[0].column : s.mnemonicColumn;
    if (!found) {
        Error e = decorationError(s, forms);
        if (e.column != 0)
            return fail(e.column, e.message);
        if (shortWritten)
            return fail(operandColumn, "expected a target within reach of a short jump");
        return fail(operandColumn, "expected operands that suit this instruction");
    }
    if (ambiguous)
        return fail(operandColumn, "expected an operand size (byte ptr, word ptr, dword ptr ...)");
    result.ok = true;
    result.encoding = best.encoding;
    result.encoding.placeless = !parsed.placeDependent && !best.encoding.relative;
    return result;
}

} // namespace x86
