// Decoding: prefixes, opcode map, ModRM/SIB/displacement, then the first table form that
// matches; immediates follow from that form's operands. Every read is checked against the end
// of the input.
#include "x86/decoder.h"

#include "x86/operand_kinds.h"
#include "x86/table.h"

namespace x86 {
namespace {

struct Prefixes {
    std::uint8_t bits = 0; // kPrefixLock, kPrefixOpSize, kPrefixAddrSize as Instruction has them
    std::uint8_t rep = 0;  // the last of F2/F3, or 0
    Register segment = Register::None;
    bool lock() const { return (bits & kPrefixLock) != 0; }
    bool opSize() const { return (bits & kPrefixOpSize) != 0; }
    bool addrSize() const { return (bits & kPrefixAddrSize) != 0; }
};

// What an instruction's first bytes may be: most are a one-byte opcode, which one lookup tells,
// where a switch over the prefixes and escapes would branch on each instruction's first byte.
enum class ByteKind : std::uint8_t { Opcode, Prefix, Escape };

struct ByteKinds {
    ByteKind kind[256] = {};
};

constexpr ByteKinds findByteKinds()
{
    ByteKinds t;
    constexpr std::uint8_t kPrefixes[] = {0x26, 0x2E, 0x36, 0x3E, 0x64, 0x65,
                                          0x66, 0x67, 0xF0, 0xF2, 0xF3};
    constexpr std::uint8_t kEscapes[] = {0x0F, 0x62, 0x8F, 0xC4, 0xC5}; // 0F, EVEX, XOP, VEX
    for (std::uint8_t b : kPrefixes)
        t.kind[b] = ByteKind::Prefix;
    for (std::uint8_t b : kEscapes)
        t.kind[b] = ByteKind::Escape;
    return t;
}

constexpr ByteKinds kByteKinds = findByteKinds();

struct Vex {
    bool present = false;
    std::uint8_t pp = 0; // 0 none, 1 66, 2 F3, 3 F2
    std::uint8_t vvvv = 0; // as encoded (inverted)
    std::uint8_t l = 0;
    std::uint8_t w = 0;
};

struct Modrm {
    std::uint8_t mod = 0, reg = 0, rm = 0, byte = 0;
    bool hasSib = false;
    std::uint8_t sibIndex = 0; // as encoded: a vector register under VSIB
    MemoryRef mem;
};

constexpr Register gpr32(unsigned n) { return makeRegister(RegClass::Gpr32, n); }
constexpr Register gpr16(unsigned n) { return makeRegister(RegClass::Gpr16, n); }

// An n-byte little-endian number (n from 0 to 4).
constexpr std::uint32_t littleEndian(const std::uint8_t* p, unsigned n)
{
    std::uint32_t v = 0;
    for (unsigned i = 0; i < n; ++i)
        v |= static_cast<std::uint32_t>(p[i]) << (8 * i);
    return v;
}

class Reader {
public:
    Reader(const std::uint8_t* bytes, std::uint32_t size)
        : bytes_(bytes), size_(size),
          limit_(size < kMaxInstructionLength ? size : kMaxInstructionLength),
          truncated_(size < kMaxInstructionLength)
    {
    }
    bool has(unsigned n) const { return pos_ + n <= limit_; }
    // Ran out of input (Truncated) rather than past the 15-byte limit (Invalid).
    bool outOfInput() const { return truncated_; }
    std::uint8_t peek() const { return bytes_[pos_]; }
    std::uint8_t byte() { return bytes_[pos_++]; }
    // The next n bytes (0 to 4) as a little-endian number; with four bytes of input left this is
    // one load.
    std::uint32_t little(unsigned n)
    {
        static constexpr std::uint32_t kMask[5] = {0, 0xFF, 0xFFFF, 0xFFFFFF, 0xFFFFFFFF};
        std::uint32_t v;
        if (pos_ + 4 <= size_) {
            __builtin_memcpy(&v, bytes_ + pos_, 4);
#if __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
            v = __builtin_bswap32(v);
#endif
            v &= kMask[n];
        } else {
            v = littleEndian(bytes_ + pos_, n);
        }
        pos_ += n;
        return v;
    }
    unsigned pos() const { return pos_; }
    const std::uint8_t* at() const { return bytes_ + pos_; }
    void skip(unsigned n) { pos_ += n; }
    // The first `length` bytes become the instruction's. With a whole block of input at hand
    // they are copied as one block; the bytes past the length are then the input's next ones,
    // which nobody reads.
    void copyTo(Instruction& out, unsigned length) const
    {
        out.length = static_cast<std::uint8_t>(length);
        if (size_ >= sizeof out.bytes) {
            __builtin_memcpy(out.bytes, bytes_, sizeof out.bytes);
            return;
        }
        for (unsigned i = 0; i < length; ++i)
            out.bytes[i] = bytes_[i];
    }

private:
    const std::uint8_t* bytes_;
    std::uint32_t size_;
    unsigned limit_;
    bool truncated_;
    unsigned pos_ = 0;
};

constexpr std::int32_t signExtend(std::uint32_t v, unsigned bytes)
{
    if (bytes == 1)
        return static_cast<std::int8_t>(v);
    if (bytes == 2)
        return static_cast<std::int16_t>(v);
    return static_cast<std::int32_t>(v);
}

// Bytes of a size code for this instruction's operand size and VEX.L.
constexpr std::uint8_t resolveSize(std::uint8_t code, bool opSize16, unsigned l)
{
    switch (code) {
    case kSizeV: return opSize16 ? 2 : 4;
    case kSizeL: return l != 0 ? 32 : 16;
    case kSizeHalfL: return l != 0 ? 16 : 8;
    case kSizeA: return opSize16 ? 4 : 8;
    case kSizeP: return opSize16 ? 4 : 6;
    default: return code;
    }
}

constexpr RegClass resolveClass(RegSet set, bool opSize16, unsigned l)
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
    case RegSet::VecL: return l != 0 ? RegClass::Ymm : RegClass::Xmm;
    case RegSet::None: break;
    }
    return RegClass::None;
}

// Every operand kind as the operand loop needs it, for each operand size and VEX.L: worked out
// while compiling, so the loop does one lookup per operand instead of two switches.
enum DecodedKindFlags : std::uint8_t {
    kAlwaysRegister = 1, // ModRM.reg, opcode bits, VEX.vvvv, a fixed register, or rm whatever mod
    kRegisterIfMod3 = 2, // ModRM.rm: a register when mod is 3, else memory
    kCheckedRegister = 4, // a segment or control register, of which some numbers name none
    kSignExtended = 8,   // an immediate byte widened to the operand size
};

// Where a register operand's number comes from: the decoder packs the candidates three bits
// apart (ModRM.rm, ModRM.reg, the opcode's low bits, VEX.vvvv), and each value is a shift.
enum RegisterFrom : std::uint8_t {
    kFromRm = 0, kFromReg = 3, kFromOpcode = 6, kFromVvvv = 9, kFromNothing = 12,
};

struct DecodedKind {
    Loc loc = Loc::Fixed;
    std::uint8_t size = 0;
    RegClass regs = RegClass::None;
    RegClass vectorIndex = RegClass::None; // VSIB
    std::uint8_t fixed = 0;
    std::uint8_t flags = 0;
    std::uint8_t from = kFromNothing; // for register operands
    std::uint8_t registerSize = 0;    // the operand's size when it is a register
};

struct DecodedKinds {
    DecodedKind kinds[kOperandKindCount] = {};
};

constexpr DecodedKind decodedKind(const OperandKind& k, bool opSize16, unsigned l)
{
    DecodedKind d;
    d.loc = k.loc;
    d.size = resolveSize(k.size, opSize16, l);
    d.regs = resolveClass(k.regs, opSize16, l);
    d.vectorIndex = resolveClass(k.vectorIndex, opSize16, l);
    d.fixed = k.fixed;
    d.registerSize = d.size;
    if (k.signExtended)
        d.flags |= kSignExtended;
    switch (k.loc) {
    case Loc::Rm:
        d.flags |= k.access == Access::RegAnyMod ? kAlwaysRegister : kRegisterIfMod3;
        d.from = kFromRm;
        d.registerSize = static_cast<std::uint8_t>(regClassSize(d.regs));
        break;
    case Loc::Reg:
        d.flags |= kAlwaysRegister;
        d.from = kFromReg;
        if (d.regs == RegClass::Segment || d.regs == RegClass::Control)
            d.flags |= kCheckedRegister;
        break;
    case Loc::OpReg:
        d.flags |= kAlwaysRegister;
        d.from = kFromOpcode;
        break;
    case Loc::Vvvv:
        d.flags |= kAlwaysRegister;
        d.from = kFromVvvv;
        break;
    case Loc::Fixed:
        d.flags |= kAlwaysRegister;
        d.from = kFromNothing; // the number is `fixed`
        break;
    default: break;
    }
    if (d.from != kFromNothing)
        d.fixed = 0;
    return d;
}

constexpr DecodedKinds decodedKinds(bool opSize16, unsigned l)
{
    DecodedKinds t;
    for (unsigned i = 0; i < kOperandKindCount; ++i)
        t.kinds[i] = decodedKind(kOperandKinds[i], opSize16, l);
    return t;
}

// Segment registers 6 and 7 do not exist, nor CS as a destination; of the control registers
// only CR0, CR2, CR3 and CR4.
constexpr bool registerExists(RegClass regs, unsigned number, bool destination)
{
    if (regs == RegClass::Segment)
        return number <= 5 && !(destination && number == 1);
    return number == 0 || (number >= 2 && number <= 4);
}

// By opSize16 + 2 * VEX.L.
constexpr DecodedKinds kDecodedKinds[4] = {decodedKinds(false, 0), decodedKinds(true, 0),
                                           decodedKinds(false, 1), decodedKinds(true, 1)};

// Where a 32-bit ModRM byte (mod 0 to 2) puts the address, and where a SIB byte does under
// mod 0 and under mod 1 or 2: worked out while compiling, so reading an address is a few lookups.
struct AddressParts {
    Register base = Register::None;
    Register index = Register::None;
    std::uint8_t scale = 1;
    std::uint8_t dispSize = 0; // mod's displacement; a SIB byte without base adds 4
    bool sib = false;
};

struct AddressTables {
    AddressParts modrm[256] = {};
    AddressParts sib[2][256] = {}; // [mod is 0][SIB]
};

constexpr AddressTables findAddressTables()
{
    AddressTables t;
    for (unsigned b = 0; b < 0xC0; ++b) {
        unsigned mod = b >> 6, rm = b & 7;
        AddressParts& a = t.modrm[b];
        a.dispSize = mod == 1 ? 1 : (mod == 2 ? 4 : 0);
        if (rm == 4)
            a.sib = true;
        else if (mod == 0 && rm == 5)
            a.dispSize = 4;
        else
            a.base = gpr32(rm);
    }
    for (unsigned modZero = 0; modZero < 2; ++modZero)
        for (unsigned b = 0; b < 256; ++b) {
            AddressParts& a = t.sib[modZero][b];
            unsigned base = b & 7, index = (b >> 3) & 7;
            a.scale = static_cast<std::uint8_t>(1u << (b >> 6));
            if (index != 4)
                a.index = gpr32(index);
            if (modZero != 0 && base == 5)
                a.dispSize = 4;
            else
                a.base = gpr32(base);
        }
    return t;
}

constexpr AddressTables kAddressTables = findAddressTables();

// Reads SIB and displacement after a ModRM byte with mod 0 to 2; false when the input ends first.
[[gnu::always_inline]] inline bool readAddress(Reader& in, Modrm& m, bool addr16)
{
    MemoryRef& mem = m.mem;
    unsigned dispSize = 0;
    if (addr16) {
        mem.addressSize = 16;
        // BX BX BP BP SI DI BP BX, and SI DI SI DI - - - -
        static constexpr std::uint8_t kBase[8] = {3, 3, 5, 5, 6, 7, 5, 3};
        static constexpr std::uint8_t kIndex[8] = {6, 7, 6, 7, 8, 8, 8, 8};
        if (m.mod == 0 && m.rm == 6) {
            dispSize = 2;
        } else {
            mem.base = gpr16(kBase[m.rm]);
            if (kIndex[m.rm] != 8)
                mem.index = gpr16(kIndex[m.rm]);
            dispSize = m.mod == 1 ? 1 : (m.mod == 2 ? 2 : 0);
        }
    } else {
        const AddressParts& a = kAddressTables.modrm[m.byte];
        mem.base = a.base;
        dispSize = a.dispSize;
        if (a.sib) {
            if (!in.has(1))
                return false;
            std::uint8_t sib = in.byte();
            const AddressParts& s = kAddressTables.sib[m.mod == 0 ? 1 : 0][sib];
            mem.base = s.base;
            mem.index = s.index;
            mem.scale = s.scale;
            dispSize |= s.dispSize; // 0 or 4 beside mod's 0, 1 or 4
            m.hasSib = true;
            m.sibIndex = static_cast<std::uint8_t>((sib >> 3) & 7);
        }
    }
    if (!in.has(dispSize))
        return false;
    mem.dispSize = static_cast<std::uint8_t>(dispSize);
    mem.disp = dispSize != 0 ? signExtend(in.little(dispSize), dispSize) : 0;
    return true;
}

// Bytes of immediate data that follow ModRM for this form.
unsigned immediateBytes(const Form& f, bool opSize16, bool addr16)
{
    return f.immBytes[(opSize16 ? 1 : 0) + (addr16 ? 2 : 0)];
}

// Reads ModRM and, when rm names memory, the address after it; false when the input ends first.
bool readModrm(Reader& in, Modrm& m, bool addr16)
{
    if (!in.has(1))
        return false;
    m.byte = in.byte();
    m.mod = m.byte >> 6;
    m.reg = (m.byte >> 3) & 7;
    m.rm = m.byte & 7;
    return m.mod == 3 || readAddress(in, m, addr16);
}

[[gnu::cold, gnu::noinline]]
DecodeStatus fail(Instruction& out, const std::uint8_t* bytes, DecodeStatus status)
{
    out.status = status;
    out.length = 1;
    out.bytes[0] = bytes[0];
    out.operandCount = 0;
    return status;
}

// Finishes an instruction that is not in the table but whose length is known.
[[gnu::cold, gnu::noinline]]
DecodeStatus unknown(Instruction& out, const std::uint8_t* bytes, Reader in, unsigned tail)
{
    if (!in.has(tail))
        return fail(out, bytes, in.outOfInput() ? DecodeStatus::Truncated : DecodeStatus::Invalid);
    in.copyTo(out, in.pos() + tail);
    out.status = DecodeStatus::Unknown;
    out.operandCount = 0;
    return DecodeStatus::Unknown;
}

// EVEX (62) and XOP (8F) instructions: only their length is worked out.
[[gnu::cold, gnu::noinline]]
DecodeStatus skipOtherEncoding(Instruction& out, const std::uint8_t* bytes, Reader in,
                               unsigned prefixBytes, unsigned map, bool xop)
{
    if (!in.has(prefixBytes + 2))
        return fail(out, bytes, in.outOfInput() ? DecodeStatus::Truncated : DecodeStatus::Invalid);
    in.little(prefixBytes + 1); // prefix and opcode
    Modrm m;
    if (!readModrm(in, m, false))
        return fail(out, bytes, in.outOfInput() ? DecodeStatus::Truncated : DecodeStatus::Invalid);
    unsigned imm = xop ? (map == 8 ? 1 : (map == 0xA ? 4 : 0)) : (map == 3 ? 1 : 0);
    return unknown(out, bytes, in, imm);
}

// The form for bytes that the plain lookup does not cover (prefixes, 0F 38, 0F 3A, VEX).
[[gnu::cold, gnu::noinline]]
std::uint16_t findFormIndex(unsigned map, unsigned opcode, Prefixes p, Vex vex,
                         bool hasModrm, std::uint8_t modrm)
{
    EncodingFacts facts;
    facts.map = static_cast<std::uint8_t>(map);
    facts.opcode = static_cast<std::uint8_t>(opcode);
    facts.opSize = p.opSize();
    facts.addrSize = p.addrSize();
    facts.rep = p.rep;
    facts.vex = vex.present;
    facts.vexPp = vex.pp;
    facts.vexL = vex.l;
    facts.vexW = vex.w;
    facts.vexVvvvUsed = vex.vvvv != 0xF;
    facts.hasModrm = hasModrm;
    facts.modrm = modrm;
    return findForm(facts);
}

// Bytes no form names: with the opcode's immediate known from its forms (or the map), the
// length is still exact.
[[gnu::cold, gnu::noinline]]
DecodeStatus unknownForm(Instruction& out, const std::uint8_t* bytes, Reader in, unsigned map,
                         unsigned opcode, Prefixes p)
{
    unsigned tail = 0;
    FormRange candidates = formsForOpcode(map, opcode);
    if (candidates.count != 0) {
        const Form& f = kForms[candidates.first[0]];
        tail = immediateBytes(f, p.opSize() && f.prefix != MandatoryPrefix::P66, p.addrSize());
    } else if (map == kMap0F3A || map == kMapVex0F3A) {
        tail = 1;
    }
    return unknown(out, bytes, in, tail);
}

// Far pointers, memory offsets and string operands: few instructions have them, and out of line
// they leave the decoder's main loop smaller.
[[gnu::noinline]] unsigned readRareOperand(Operand& o, Loc loc, const std::uint8_t* at,
                                           bool opSize16, bool addr16, Register segment)
{
    if (loc == Loc::Far) {
        o.type = OperandType::Far;
        o.immSize = opSize16 ? 2 : 4;
        o.imm = littleEndian(at, o.immSize);
        o.selector = static_cast<std::uint16_t>(littleEndian(at + o.immSize, 2));
        return o.immSize + 2u;
    }
    o.type = OperandType::Memory;
    o.mem.addressSize = addr16 ? 16 : 32;
    o.mem.segment = segment;
    if (loc == Loc::Moffs) {
        o.mem.dispSize = addr16 ? 2 : 4;
        o.mem.disp = static_cast<std::int32_t>(littleEndian(at, o.mem.dispSize));
        return o.mem.dispSize;
    }
    unsigned number = loc == Loc::StrSrc ? 6 : 7;
    o.mem.base = addr16 ? gpr16(number) : gpr32(number);
    if (loc == Loc::StrDst)
        o.mem.segment = makeRegister(RegClass::Segment, 0);
    return 0;
}

} // namespace

DecodeStatus decode(const std::uint8_t* bytes, std::uint32_t size, std::uint32_t address,
                    Instruction& out)
{
    out.address = address;
    out.form = kNoForm;
    out.prefixes = 0;
    if (size == 0) {
        out.status = DecodeStatus::Truncated;
        out.length = 0;
        out.operandCount = 0;
        return out.status;
    }
    Reader in(bytes, size);
    // What an instruction that does not fit comes to: it ran out of input (Truncated) or past the
    // 15-byte limit (Invalid).
    const DecodeStatus cutOff = in.outOfInput() ? DecodeStatus::Truncated : DecodeStatus::Invalid;
    Prefixes p;
    std::uint8_t opcode = in.byte();
    ByteKind kind = kByteKinds.kind[opcode];
    while (kind == ByteKind::Prefix) {
        switch (opcode) {
        case 0xF0: p.bits |= kPrefixLock; break;
        case 0xF2:
        case 0xF3: p.rep = opcode; break;
        case 0x66: p.bits |= kPrefixOpSize; break;
        case 0x67: p.bits |= kPrefixAddrSize; break;
        case 0x26: p.segment = makeRegister(RegClass::Segment, 0); break;
        case 0x2E: p.segment = makeRegister(RegClass::Segment, 1); break;
        case 0x36: p.segment = makeRegister(RegClass::Segment, 2); break;
        case 0x3E: p.segment = makeRegister(RegClass::Segment, 3); break;
        case 0x64: p.segment = makeRegister(RegClass::Segment, 4); break;
        case 0x65: p.segment = makeRegister(RegClass::Segment, 5); break;
        }
        if (!in.has(1))
            return fail(out, bytes, cutOff);
        opcode = in.byte();
        kind = kByteKinds.kind[opcode];
    }

    Vex vex;
    unsigned map = kMapOne;
    if (kind == ByteKind::Escape) {
        if ((opcode == 0xC4 || opcode == 0xC5) && in.has(1) && (in.peek() & 0xC0) == 0xC0) {
            if ((p.bits & (kPrefixOpSize | kPrefixLock)) != 0 || p.rep != 0)
                return fail(out, bytes, DecodeStatus::Invalid);
            unsigned need = opcode == 0xC4 ? 3 : 2; // the rest of the VEX prefix and the opcode
            if (!in.has(need))
                return fail(out, bytes, cutOff);
            std::uint8_t b1 = in.byte();
            std::uint8_t last = b1;
            if (opcode == 0xC4) {
                unsigned mmmmm = b1 & 0x1F;
                if (mmmmm < 1 || mmmmm > 3)
                    return fail(out, bytes, DecodeStatus::Invalid);
                map = kMapVex0F + mmmmm - 1;
                last = in.byte();
                vex.w = last >> 7;
            } else {
                map = kMapVex0F;
            }
            vex.present = true;
            vex.vvvv = (last >> 3) & 0xF;
            vex.l = (last >> 2) & 1;
            vex.pp = last & 3;
            opcode = in.byte();
        } else if (opcode == 0x62 && in.has(1) && (in.peek() & 0xC0) == 0xC0) {
            Reader evex = in;
            unsigned mm = in.peek() & 3;
            return skipOtherEncoding(out, bytes, evex, 3, mm, false);
        } else if (opcode == 0x8F && in.has(1) && (in.peek() & 0x38) != 0) {
            unsigned mm = in.peek() & 0x1F;
            if (mm < 8 || mm > 0xA)
                return fail(out, bytes, DecodeStatus::Invalid);
            return skipOtherEncoding(out, bytes, in, 2, mm, true);
        } else if (opcode == 0x0F) {
            if (!in.has(1))
                return fail(out, bytes, cutOff);
            opcode = in.byte();
            map = kMap0F;
            if (opcode == 0x38 || opcode == 0x3A) {
                if (!in.has(1))
                    return fail(out, bytes, cutOff);
                map = opcode == 0x38 ? kMap0F38 : kMap0F3A;
                opcode = in.byte();
            } else if (opcode == 0x0F) {
                // 3DNow!: ModRM, then the operation as an immediate byte.
                Reader rest = in;
                Modrm m;
                if (!readModrm(rest, m, p.addrSize()))
                    return fail(out, bytes, cutOff);
                return unknown(out, bytes, rest, 1);
            }
        }
    }

    std::uint8_t opcodeFlags = kOpcodeFlags[map * 256 + opcode];
    Modrm m;
    if ((opcodeFlags & kOpcodeModrm) != 0) {
        if (!in.has(1))
            return fail(out, bytes, cutOff);
        m.byte = in.byte();
        m.mod = m.byte >> 6;
        m.reg = (m.byte >> 3) & 7;
        m.rm = m.byte & 7;
        if (m.mod != 3 && (opcodeFlags & kOpcodeRmAnyMod) == 0 && !readAddress(in, m, p.addrSize()))
            return fail(out, bytes, cutOff);
    }

    std::uint16_t formIndex;
    if (map <= kMap0F && (p.bits & (kPrefixOpSize | kPrefixAddrSize)) == 0 && p.rep == 0)
        formIndex = plainForm(map, opcode, m.byte);
    else
        formIndex = findFormIndex(map, opcode, p, vex, (opcodeFlags & kOpcodeModrm) != 0, m.byte);
    if (formIndex == kNoForm)
        return unknownForm(out, bytes, in, map, opcode, p);
    const Form& form = kForms[formIndex];

    bool opSize16 = p.opSize() && form.prefix != MandatoryPrefix::P66;
    bool addr16 = p.addrSize();
    if (!in.has(immediateBytes(form, opSize16, addr16)))
        return fail(out, bytes, cutOff);

    // A LOCK prefix is only valid before a lockable instruction writing memory.
    if (p.lock() && ((form.flags & kFormLock) == 0 || m.mod == 3))
        return fail(out, bytes, DecodeStatus::Invalid);

    const DecodedKinds& kinds = kDecodedKinds[(opSize16 ? 1 : 0) + 2 * vex.l];
    const unsigned numbers = (m.byte & 0x3Fu) | (opcode & 7u) << kFromOpcode |
                             (~vex.vvvv & 7u) << kFromVvvv;
    const unsigned registerFlags = kAlwaysRegister | (m.mod == 3 ? kRegisterIfMod3 : 0);
    out.operandCount = form.operandCount;
    for (unsigned i = 0; i < form.operandCount; ++i) {
        const DecodedKind& k = kinds.kinds[form.operands[i]];
        Operand& o = out.operands[i];
        o = Operand{};
        if ((k.flags & registerFlags) != 0) {
            unsigned number = ((numbers >> k.from) & 7) | k.fixed;
            if ((k.flags & kCheckedRegister) != 0 && !registerExists(k.regs, number, i == 0))
                return fail(out, bytes, DecodeStatus::Invalid);
            o.type = OperandType::Register;
            o.reg = makeRegister(k.regs, number);
            o.size = k.registerSize;
            continue;
        }
        o.size = k.size;
        switch (k.loc) {
        case Loc::Rm:
            o.type = OperandType::Memory;
            o.mem = m.mem;
            o.mem.segment = p.segment;
            if (k.vectorIndex != RegClass::None) {
                // VSIB: the index is a vector register, and there must be one.
                if (!m.hasSib || addr16)
                    return fail(out, bytes, DecodeStatus::Invalid);
                o.mem.index = makeRegister(k.vectorIndex, m.sibIndex);
                // A gather with any two of destination, index and mask alike is undefined.
                unsigned mask = ~vex.vvvv & 7u;
                if (m.reg == m.sibIndex || m.reg == mask || m.sibIndex == mask)
                    return fail(out, bytes, DecodeStatus::Invalid);
            }
            break;
        case Loc::Constant:
            o.type = OperandType::Immediate;
            o.imm = k.fixed;
            break;
        case Loc::Imm: {
            unsigned n = o.size;
            std::uint32_t v = in.little(n);
            o.type = OperandType::Immediate;
            o.immSize = static_cast<std::uint8_t>(n);
            if ((k.flags & kSignExtended) != 0) {
                o.size = opSize16 ? 2 : 4;
                v = static_cast<std::uint32_t>(signExtend(v, n));
                if (opSize16)
                    v &= 0xFFFF;
            }
            o.imm = v;
            break;
        }
        case Loc::Is4:
            o.type = OperandType::Register;
            o.reg = makeRegister(k.regs, (in.byte() >> 4) & 7);
            break;
        case Loc::Rel: {
            unsigned n = o.size;
            std::int32_t rel = signExtend(in.little(n), n);
            std::uint32_t target = address + in.pos() + static_cast<std::uint32_t>(rel);
            o.type = OperandType::Relative;
            o.immSize = static_cast<std::uint8_t>(n);
            o.imm = opSize16 ? target & 0xFFFF : target;
            break;
        }
        case Loc::Reg:
        case Loc::OpReg:
        case Loc::Vvvv:
        case Loc::Fixed: break; // registers, named above
        case Loc::Far:
        case Loc::Moffs:
        case Loc::StrSrc:
        case Loc::StrDst:
            in.skip(readRareOperand(o, k.loc, in.at(), opSize16, addr16, p.segment));
            break;
        }
    }
    std::uint8_t prefixes = p.bits;
    if (p.rep != 0 && !vex.present && form.prefix != MandatoryPrefix::PF3 &&
        form.prefix != MandatoryPrefix::PF2)
        prefixes |= p.rep == 0xF3 ? kPrefixRep : kPrefixRepne;
    out.prefixes = prefixes;
    out.form = formIndex;
    out.status = DecodeStatus::Ok;
    in.copyTo(out, in.pos());
    return DecodeStatus::Ok;
}

} // namespace x86
