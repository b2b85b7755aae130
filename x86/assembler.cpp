// Encoding: every table form of the mnemonic that fits the operands is laid out, and the
// shortest wins (the first of equal length, so table order decides between equals).
#include "x86/assembler.h"

#include "x86/operand_kinds.h"
#include "x86/statement.h"
#include "x86/table.h"

namespace x86 {
namespace {

struct Layout {
    bool opSize16 = false;
    bool addr16 = false;
    std::uint8_t vexL = 0;
    bool lSet = false;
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

std::uint8_t resolveSize(std::uint8_t code, const Layout& l)
{
    switch (code) {
    case kSizeV: return l.opSize16 ? 2 : 4;
    case kSizeL: return l.vexL != 0 ? 32 : 16;
    case kSizeHalfL: return l.vexL != 0 ? 16 : 8;
    case kSizeA: return l.opSize16 ? 4 : 8;
    case kSizeP: return l.opSize16 ? 4 : 6;
    default: return code;
    }
}

bool registerFits(RegSet set, Register reg, Layout& l)
{
    RegClass c = regClass(reg);
    switch (set) {
    case RegSet::Gpr8: return c == RegClass::Gpr8;
    case RegSet::Gpr16: return c == RegClass::Gpr16;
    case RegSet::Gpr32: return c == RegClass::Gpr32;
    case RegSet::GprV: return c == (l.opSize16 ? RegClass::Gpr16 : RegClass::Gpr32);
    case RegSet::Seg: return c == RegClass::Segment;
    case RegSet::Cr: return c == RegClass::Control;
    case RegSet::Dr: return c == RegClass::Debug;
    case RegSet::St: return c == RegClass::St;
    case RegSet::Mmx: return c == RegClass::Mmx;
    case RegSet::Xmm: return c == RegClass::Xmm;
    case RegSet::Ymm: return c == RegClass::Ymm;
    case RegSet::VecL: {
        if (c != RegClass::Xmm && c != RegClass::Ymm)
            return false;
        std::uint8_t want = c == RegClass::Ymm ? 1 : 0;
        if (l.lSet && l.vexL != want)
            return false;
        l.vexL = want;
        l.lSet = true;
        return true;
    }
    case RegSet::None: break;
    }
    return false;
}

bool isVector(Register r)
{
    return regClass(r) == RegClass::Xmm || regClass(r) == RegClass::Ymm;
}

bool memoryFits(const OperandKind& k, const ParsedOperand& o, const Layout& l)
{
    if (o.type != OperandType::Memory)
        return false;
    // A vector index belongs to gathers only, and then it must be of the gather's width.
    if (k.vectorIndex == RegSet::None ? isVector(o.index)
                                      : (!isVector(o.index) || l.addr16 ||
                                         regClass(o.index) != (k.vectorIndex == RegSet::Ymm ? RegClass::Ymm : RegClass::Xmm)))
        return false;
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
        if (o.pending || o.relocatable)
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
    unsigned want = k.loc == Loc::StrSrc ? 6 : 7;
    if (regNumber(o.base) != want)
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
    case Loc::Rel:
        if (l.opSize16 || !fitsField(o.value, 4))
            return false;
        if (o.type == OperandType::Memory)
            return o.directLabel && o.segment == Register::None;
        return o.type == OperandType::Immediate;
    case Loc::Far: return o.type == OperandType::Far && !l.opSize16;
    case Loc::Moffs:
        return o.type == OperandType::Memory && o.base == Register::None &&
               o.index == Register::None && memoryFits(k, o, l) && !l.addr16;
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
};

unsigned segmentPrefix(Register seg)
{
    static constexpr std::uint8_t kPrefix[6] = {0x26, 0x2E, 0x36, 0x3E, 0x64, 0x65};
    return kPrefix[regNumber(seg) % 6];
}

// ModRM (with reg), SIB and displacement for a memory operand. Returns the offset of the
// displacement inside `out` through dispAt (or -1 without one).
void encodeMemory(Bytes& out, const ParsedOperand& m, unsigned reg, bool addr16, int& dispAt)
{
    // A label's address, a value still to come and a number written wide take the whole field.
    bool forceWide = m.relocatable || m.pending || m.wideDisplacement;
    // A number written as +0 keeps a byte of displacement.
    bool keepZero = m.displacementWritten;
    std::int64_t disp = m.value;
    dispAt = -1;
    if (addr16) {
        // [BX+SI] [BX+DI] [BP+SI] [BP+DI] [SI] [DI] [BP] [BX]
        unsigned b = m.base == Register::None ? 8 : regNumber(m.base);
        unsigned x = m.index == Register::None ? 8 : regNumber(m.index);
        int rm = -1;
        if (b == 3 && x == 6) rm = 0;
        else if (b == 3 && x == 7) rm = 1;
        else if (b == 5 && x == 6) rm = 2;
        else if (b == 5 && x == 7) rm = 3;
        else if (x == 8 && (b == 6 || b == 7)) rm = b == 6 ? 4 : 5;
        else if (b == 6 && x == 8) rm = 4;
        else if (b == 5 && x == 8) rm = 6;
        else if (b == 3 && x == 8) rm = 7;
        if (b == 8 && x == 8) {
            out.put(static_cast<std::uint8_t>((reg << 3) | 6));
            dispAt = static_cast<int>(out.length());
            out.little(static_cast<std::uint32_t>(disp), 2);
            return;
        }
        unsigned mod = (disp == 0 && !forceWide && !keepZero && rm != 6) ? 0 : (fitsSigned(disp, 1) && !forceWide ? 1 : 2);
        out.put(static_cast<std::uint8_t>((mod << 6) | (reg << 3) | static_cast<unsigned>(rm)));
        if (mod != 0) {
            dispAt = static_cast<int>(out.length());
            out.little(static_cast<std::uint32_t>(disp), mod == 1 ? 1 : 2);
        }
        return;
    }
    // An index without a base stays so, as written ([ECX*2-1] is not [ECX+ECX-1]).
    Register base = m.base;
    Register index = m.index;
    unsigned scale = m.scale;
    if (base == Register::None && index == Register::None) {
        out.put(static_cast<std::uint8_t>((reg << 3) | 5));
        dispAt = static_cast<int>(out.length());
        out.little(static_cast<std::uint32_t>(disp), 4);
        return;
    }
    unsigned scaleBits = scale == 8 ? 3 : scale == 4 ? 2 : scale == 2 ? 1 : 0;
    if (base == Register::None) {
        out.put(static_cast<std::uint8_t>((reg << 3) | 4));
        out.put(static_cast<std::uint8_t>((scaleBits << 6) | (regNumber(index) << 3) | 5));
        dispAt = static_cast<int>(out.length());
        out.little(static_cast<std::uint32_t>(disp), 4);
        return;
    }
    unsigned b = regNumber(base);
    unsigned mod = (disp == 0 && !forceWide && !keepZero && b != 5) ? 0 : (fitsSigned(disp, 1) && !forceWide ? 1 : 2);
    if (index == Register::None && b != 4) {
        out.put(static_cast<std::uint8_t>((mod << 6) | (reg << 3) | b));
    } else {
        unsigned x = index == Register::None ? 4 : regNumber(index);
        out.put(static_cast<std::uint8_t>((mod << 6) | (reg << 3) | 4));
        out.put(static_cast<std::uint8_t>((scaleBits << 6) | (x << 3) | b));
    }
    if (mod != 0) {
        dispAt = static_cast<int>(out.length());
        out.little(static_cast<std::uint32_t>(disp), mod == 1 ? 1 : 4);
    }
}

bool isStringForm(const Form& f) { return (f.flags & (kFormRep | kFormRepe)) != 0; }

struct Request {
    const ParsedStatement& statement;
    std::uint32_t address;
    bool branch;
    // The operand a form leaves out at its usual value (AAM and AAD: base 10), filled in when a
    // form asks for it; one for all the forms tried, since each costs stores to set up.
    ParsedOperand usual;
};

// The operands of a form that the statement writes: for a string instruction written without
// operands none, with operands only its memory operands.
unsigned writtenOperands(const Form& f, const ParsedStatement& s, std::uint8_t (&kinds)[4])
{
    unsigned n = 0;
    for (unsigned i = 0; i < f.operandCount; ++i) {
        const OperandKind& k = kOperandKinds[f.operands[i]];
        if (isStringForm(f) && (s.operandCount == 0 || (k.loc != Loc::StrSrc && k.loc != Loc::StrDst)))
            continue;
        kinds[n] = f.operands[i];
        ++n;
    }
    return n;
}

// Lays out the statement in form `f`, into `out` (which may hold an earlier form's layout: every
// field that tells about this one is written). False when the form does not suit the statement.
bool layOut(const Form& f, Request& req, bool opSize16, Candidate& out)
{
    const ParsedStatement& s = req.statement;
    if ((f.opSize != kAnyValue && (f.opSize == 16) != opSize16) ||
        (!isStringForm(f) && f.operandCount != s.operandCount && f.operandCount != s.operandCount + 1))
        return false;
    std::uint8_t kinds[4];
    unsigned written = writtenOperands(f, s, kinds);
    const ParsedOperand* ops[4];
    unsigned count = s.operandCount;
    for (unsigned i = 0; i < count && i < 4; ++i)
        ops[i] = &s.operands[i];
    // AAM and AAD default to base 10.
    if (count + 1 == written && kOperandKinds[kinds[written - 1]].loc == Loc::Imm &&
        kOperandKinds[kinds[written - 1]].fixed != 0) {
        req.usual.type = OperandType::Immediate;
        req.usual.value = kOperandKinds[kinds[written - 1]].fixed;
        ops[count++] = &req.usual;
    }
    if (count != written)
        return false;

    Layout l;
    l.opSize16 = opSize16;
    for (unsigned i = 0; i < count; ++i)
        if (ops[i]->type == OperandType::Memory &&
            ((ops[i]->base != Register::None && regClass(ops[i]->base) == RegClass::Gpr16) ||
             (ops[i]->index != Register::None && regClass(ops[i]->index) == RegClass::Gpr16)))
            l.addr16 = true;
    if (f.addrSize != kAnyValue && (f.addrSize == 16) != l.addr16)
        return false;
    // VEX.L follows any ymm register or 32-byte memory operand, wherever it stands.
    for (unsigned i = 0; i < count; ++i)
        if ((ops[i]->type == OperandType::Register && regClass(ops[i]->reg) == RegClass::Ymm) ||
            (ops[i]->type == OperandType::Memory && ops[i]->size == 32))
            l.vexL = 1;
    l.lSet = l.vexL != 0;
    for (unsigned i = 0; i < count; ++i)
        if (!operandFits(kOperandKinds[kinds[i]], *ops[i], l, req.branch))
            return false;
    if (s.lock) {
        bool memoryDestination = count != 0 && ops[0]->type == OperandType::Memory;
        if ((f.flags & kFormLock) == 0 || !memoryDestination)
            return false;
    }
    if (s.rep != 0 && !isStringForm(f))
        return false;
    out.memorySize = 0;
    out.shortRel = false;

    // Place every form operand: written ones from the statement, implicit ones need no bytes.
    const ParsedOperand* rmOperand = nullptr;
    unsigned regField = f.modrm == ModrmUse::Extension || f.modrm == ModrmUse::Fixed ? f.modrmValue : 0;
    unsigned opcodeReg = 0;
    unsigned vvvv = 0;
    int is4 = -1;
    Register segment = Register::None;
    for (unsigned i = 0; i < count; ++i) {
        const OperandKind& k = kOperandKinds[kinds[i]];
        const ParsedOperand& o = *ops[i];
        switch (k.loc) {
        case Loc::Rm: rmOperand = &o; break;
        case Loc::Reg: regField = regNumber(o.reg); break;
        case Loc::OpReg: opcodeReg = regNumber(o.reg); break;
        case Loc::Vvvv: vvvv = regNumber(o.reg); break;
        case Loc::Is4: is4 = static_cast<int>(regNumber(o.reg)); break;
        default: break;
        }
        // ES:[EDI] of a string instruction cannot be overridden; any other memory operand
        // carries the written segment.
        if (o.type == OperandType::Memory && k.loc != Loc::Rel && k.loc != Loc::StrDst &&
            o.segment != Register::None)
            segment = o.segment;
        if (o.type == OperandType::Memory && o.size == 0 && k.loc != Loc::Rel)
            out.memorySize = resolveSize(k.size, l);
    }

    Encoding& e = out.encoding;
    Bytes b(e.bytes);
    if (s.waitPrefix)
        b.put(0x9B);
    if (s.lock)
        b.put(0xF0);
    if (s.rep != 0)
        b.put(s.rep);
    if (segment != Register::None)
        b.put(static_cast<std::uint8_t>(segmentPrefix(segment)));
    bool vex = (f.flags & kFormVex) != 0;
    if (opSize16 && f.prefix != MandatoryPrefix::P66)
        b.put(0x66);
    if (l.addr16)
        b.put(0x67);
    if (vex) {
        unsigned pp = f.prefix == MandatoryPrefix::P66 ? 1 : f.prefix == MandatoryPrefix::PF3 ? 2 : f.prefix == MandatoryPrefix::PF2 ? 3 : 0;
        unsigned lBit = f.vexL == 1 ? 1 : (f.vexL == kVexLBoth ? l.vexL : 0);
        unsigned w = f.vexW == 1 ? 1 : 0;
        unsigned notV = (~vvvv) & 0xF;
        if (f.map == kMapVex0F && w == 0) {
            b.put(0xC5);
            b.put(static_cast<std::uint8_t>(0x80 | (notV << 3) | (lBit << 2) | pp));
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
        if (f.map == kMap0F38)
            b.put(0x38);
        if (f.map == kMap0F3A)
            b.put(0x3A);
    }
    b.put(static_cast<std::uint8_t>(f.opcode + opcodeReg));

    int dispAt = -1;
    const ParsedOperand* dispSource = nullptr;
    if (f.modrm == ModrmUse::Fixed) {
        b.put(f.modrmValue);
    } else if (f.modrm != ModrmUse::None) {
        if (rmOperand == nullptr || rmOperand->type == OperandType::Register) {
            unsigned rm = rmOperand != nullptr ? regNumber(rmOperand->reg) : 0;
            b.put(static_cast<std::uint8_t>(0xC0 | (regField << 3) | rm));
        } else {
            encodeMemory(b, *rmOperand, regField, l.addr16, dispAt);
            dispSource = rmOperand;
        }
    }

    int immAt[4] = {-1, -1, -1, -1};
    int relAt = -1;
    unsigned relSize = 0;
    std::int64_t target = 0;
    bool provisional = false;
    for (unsigned i = 0; i < count; ++i) {
        const OperandKind& k = kOperandKinds[kinds[i]];
        const ParsedOperand& o = *ops[i];
        provisional = provisional || o.pending;
        switch (k.loc) {
        case Loc::Imm: {
            immAt[i] = static_cast<int>(b.length());
            b.little(static_cast<std::uint32_t>(o.value), resolveSize(k.size, l));
            break;
        }
        case Loc::Rel:
            relSize = resolveSize(k.size, l);
            relAt = static_cast<int>(b.length());
            target = o.value;
            b.little(0, relSize);
            out.shortRel = relSize == 1;
            break;
        case Loc::Far:
            b.little(static_cast<std::uint32_t>(o.value), 4);
            b.little(o.selector, 2);
            break;
        case Loc::Moffs:
            dispAt = static_cast<int>(b.length());
            dispSource = &o;
            b.little(static_cast<std::uint32_t>(o.value), 4);
            break;
        default: break;
        }
    }
    if (is4 >= 0)
        b.put(static_cast<std::uint8_t>(is4 << 4));
    if (b.length() > kMaxInstructionLength)
        return false;

    if (relAt >= 0) {
        // Addresses wrap at 32 bits: the displacement is the distance modulo 2^32.
        std::int64_t rel = static_cast<std::int32_t>(static_cast<std::uint32_t>(target) -
                                                     (req.address + b.length()));
        bool pending = false;
        for (unsigned i = 0; i < count; ++i)
            pending = pending || ops[i]->pending;
        if (relSize == 1 && !pending && !fitsSigned(rel, 1))
            return false;
        if (relSize == 1 && pending)
            rel = 0;
        for (unsigned i = 0; i < relSize; ++i)
            b.data()[relAt + static_cast<int>(i)] = static_cast<std::uint8_t>(static_cast<std::uint64_t>(rel) >> (8 * i));
    }

    e.length = static_cast<std::uint8_t>(b.length());
    e.provisional = provisional;
    e.relative = relAt >= 0;
    e.fixupCount = 0;
    if (dispSource != nullptr && dispSource->relocatable && dispAt >= 0)
        e.fixups[e.fixupCount++] = {static_cast<std::uint8_t>(dispAt), 4};
    for (unsigned i = 0; i < count; ++i)
        if (immAt[i] >= 0 && ops[i]->relocatable)
            e.fixups[e.fixupCount++] = {static_cast<std::uint8_t>(immAt[i]), 4};
    return true;
}

bool formHasRel(const Form& f) { return (f.flags & kFormRel) != 0; }

// MOVS/CMPS/... with operands name the sized form by the memory operand's size.
void nameStringForm(ParsedStatement& s)
{
    static constexpr const char* kStems[] = {"MOVS", "CMPS", "STOS", "LODS", "SCAS", "INS", "OUTS"};
    if (s.operandCount == 0)
        return;
    for (const char* stem : kStems) {
        unsigned n = 0;
        while (stem[n] != 0 && s.mnemonic[n] == stem[n])
            ++n;
        if (stem[n] != 0 || s.mnemonic[n] != 0)
            continue;
        std::uint8_t size = 0;
        for (unsigned i = 0; i < s.operandCount; ++i)
            if (s.operands[i].type == OperandType::Memory && s.operands[i].size != 0)
                size = s.operands[i].size;
        s.mnemonic[n] = size == 1 ? 'B' : size == 2 ? 'W' : 'D';
        s.mnemonic[n + 1] = 0;
        return;
    }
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

} // namespace

bool isMnemonic(Text word)
{
    char name[24];
    if (!canonicalMnemonic(word, name))
        return false;
    static constexpr const char* kPrefixWords[] = {"LOCK", "REP", "REPE", "REPZ", "REPNE",
                                                   "REPNZ", "FINIT", "FCLEX", "FSTSW", "FSTCW",
                                                   "FSTENV", "FSAVE"};
    for (const char* p : kPrefixWords) {
        unsigned i = 0;
        while (p[i] != 0 && p[i] == name[i])
            ++i;
        if (p[i] == 0 && name[i] == 0)
            return true;
    }
    unsigned n = 0;
    while (name[n] != 0)
        ++n;
    return formsNamed(name, n).count != 0;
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
        return result;
    }
    if (s.dataBytes) {
        result.ok = true;
        result.encoding.length = s.byteCount;
        for (unsigned i = 0; i < s.byteCount; ++i)
            result.encoding.bytes[i] = s.bytes[i];
        return result;
    }
    nameStringForm(s);
    // IMUL reg,imm is IMUL reg,reg,imm.
    if (s.operandCount == 2 && s.mnemonic[0] == 'I' && s.mnemonic[1] == 'M' && s.mnemonic[2] == 'U' &&
        s.mnemonic[3] == 'L' && s.mnemonic[4] == 0 && s.operands[1].type == OperandType::Immediate) {
        s.operands[2] = s.operands[1];
        s.operands[1] = s.operands[0];
        s.operandCount = 3;
    }
    unsigned nameLength = 0;
    while (s.mnemonic[nameLength] != 0)
        ++nameLength;
    FormRange forms = formsNamed(s.mnemonic, nameLength);
    if (forms.count == 0)
        return fail(s.mnemonicColumn, "expected a known instruction");

    bool branch = false;
    bool hasNearForm = false;
    for (std::uint32_t i = 0; i < forms.count; ++i) {
        const Form& f = kForms[forms.first[i]];
        if (!formHasRel(f))
            continue;
        branch = true;
        for (unsigned k = 0; k < f.operandCount; ++k)
            hasNearForm = hasNearForm || (kOperandKinds[f.operands[k]].loc == Loc::Rel &&
                                          kOperandKinds[f.operands[k]].size == kSizeV);
    }
    Request req{s, address, branch, {}};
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
    bool ambiguous = false;
    std::uint8_t seenMemorySize = 0;
    unsigned hints = wordHints(s);
    for (std::uint32_t i = 0; i < forms.count; ++i) {
        const Form& f = kForms[forms.first[i]];
        bool wordForm = triesWordSize(f, hints);
        for (int word = 0; word <= (wordForm ? 1 : 0); ++word) {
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
            if (!found || c.encoding.length < best.encoding.length) {
                best = c;
                found = true;
            }
        }
    }
    std::uint32_t operandColumn = s.operandCount != 0 ? s.operands[0].column : s.mnemonicColumn;
    if (!found) {
        if (shortWritten)
            return fail(operandColumn, "expected a target within reach of a short jump");
        return fail(operandColumn, "expected operands that suit this instruction");
    }
    if (ambiguous)
        return fail(operandColumn, "expected an operand size (byte ptr, word ptr, dword ptr ...)");
    result.ok = true;
    result.encoding = best.encoding;
    return result;
}

} // namespace x86
