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
    std::uint8_t rex = 0;  // the REX byte right before the opcode (64-bit code), or 0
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

// In 64-bit code 40 to 4F are REX prefixes, not INC and DEC.
constexpr ByteKinds findByteKinds64()
{
    ByteKinds t = findByteKinds();
    for (unsigned b = 0x40; b < 0x50; ++b)
        t.kind[b] = ByteKind::Prefix;
    return t;
}

constexpr ByteKinds kByteKinds64 = findByteKinds64();

// The register number bits beyond ModRM's three, from REX, VEX or EVEX (each already un-inverted):
// R and R' extend ModRM.reg, X the SIB index (and under EVEX a vector register in rm), B the base
// or rm or the opcode's register, V' VEX.vvvv (and a VSIB index).
struct Extension {
    std::uint8_t r = 0; // 0, 8, 16 or 24: R and R'
    std::uint8_t x = 0; // 0 or 8
    std::uint8_t b = 0; // 0 or 8
    std::uint8_t rmHigh = 0; // 0 or 16: EVEX.X on a vector register in rm
    std::uint8_t vHigh = 0;  // 0 or 16: EVEX.V'
    bool w = false;          // REX.W, VEX.W or EVEX.W
};

// VEX, XOP and EVEX fields; l is EVEX's L'L, up to 3. Whether there is a VEX, XOP or EVEX prefix
// follows from the map. Six bytes: the decoder clears them for every instruction.
struct Vex {
    std::uint8_t pp = 0; // 0 none, 1 66, 2 F3, 3 F2
    std::uint8_t vvvv = 0; // as encoded (inverted)
    std::uint8_t l = 0;
    std::uint8_t w = 0;
    std::uint8_t p2 = 0; // EVEX's last prefix byte (z, L'L, b, V', aaa); 0 without EVEX
    bool isEvex = false; // 64-bit code's P2 may be 0 (V' names registers 16 to 31)
    bool evex() const { return isEvex; }
    bool b() const { return (p2 & 0x10) != 0; } // broadcast, or rounding with registers
    bool z() const { return (p2 & 0x80) != 0; } // zeroing
    unsigned aaa() const { return p2 & 7u; }    // the opmask register
};

constexpr bool hasVexPrefix(unsigned map) { return map >= kMapVex0F && map < kMap3DNow; }

struct Modrm {
    std::uint8_t mod = 0, reg = 0, rm = 0, byte = 0;
    bool hasSib = false;
    std::uint8_t sibIndex = 0; // as encoded: a vector register under VSIB
    MemoryRef mem;
};

constexpr Register gpr32(unsigned n) { return makeRegister(RegClass::Gpr32, n); }
constexpr Register gpr64(unsigned n) { return makeRegister(RegClass::Gpr64, n); }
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
          limit_(size < kMaxInstructionLength ? size : kMaxInstructionLength)
    {
    }
    bool has(unsigned n) const { return pos_ + n <= limit_; }
    // What an instruction that does not fit comes to: it ran out of input (Truncated) or past
    // the 15-byte limit (Invalid).
    DecodeStatus cutOff() const
    {
        return size_ < kMaxInstructionLength ? DecodeStatus::Truncated : DecodeStatus::Invalid;
    }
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
    // Eight bytes as a little-endian number (MOV r64, imm64; a 64-bit memory offset).
    std::uint64_t little64()
    {
        std::uint64_t low = little(4);
        return low | std::uint64_t{little(4)} << 32;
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

// Every operand kind as the operand loop needs it, for each operand size and VEX.L: worked out
// while compiling, so the loop does one lookup per operand instead of two switches.
enum DecodedKindFlags : std::uint8_t {
    kAlwaysRegister = 1, // ModRM.reg, opcode bits, VEX.vvvv, a fixed register, or rm whatever mod
    kRegisterIfMod3 = 2, // ModRM.rm: a register when mod is 3, else memory
    kCheckedRegister = 4, // a segment, control or bound register, of which some numbers name none
    kSignExtended = 8,   // an immediate byte widened to the operand size
    kByteRegister = 16,  // AL to BH, whose 4 to 7 are SPL to DIL under REX
};

// Where a register operand's number comes from: the decoder packs the candidates three bits
// apart (ModRM.rm, ModRM.reg, the opcode's low bits, VEX.vvvv), and each value is a shift.
enum RegisterFrom : std::uint8_t {
    kFromRm = 0, kFromReg = 5, kFromOpcode = 10, kFromVvvv = 15, kFromNothing = 20,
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
    std::uint8_t numberMask = 7;      // the register numbers the class has: 8, 16 or 32
    std::uint8_t extendTo = 0;        // a sign-extended immediate: the operand size
};

struct DecodedKinds {
    DecodedKind kinds[kOperandKindCount] = {};
};

constexpr DecodedKind decodedKind(const OperandKind& k, unsigned operandBytes, unsigned l)
{
    DecodedKind d;
    d.loc = k.loc;
    d.size = sizeFor(k.size, operandBytes, l);
    d.regs = classFor(k.regs, operandBytes, l);
    d.vectorIndex = classFor(k.vectorIndex, operandBytes, l);
    d.fixed = k.fixed;
    d.registerSize = d.size;
    if (k.loc == Loc::Imm || k.loc == Loc::Rel)
        d.size = fieldSizeFor(k.size, operandBytes);
    if (k.signExtended || (k.loc == Loc::Imm && d.size < operandBytes && k.size == kSizeV)) {
        d.flags |= kSignExtended;
        d.extendTo = static_cast<std::uint8_t>(operandBytes);
    }
    if (d.regs == RegClass::Gpr8)
        d.flags |= kByteRegister;
    switch (d.regs) {
    case RegClass::Gpr8:
    case RegClass::Gpr16:
    case RegClass::Gpr32:
    case RegClass::Gpr64:
    case RegClass::Control:
    case RegClass::Debug: d.numberMask = 15; break;
    case RegClass::Xmm:
    case RegClass::Ymm:
    case RegClass::Zmm: d.numberMask = 31; break;
    default: break;
    }
    switch (k.loc) {
    case Loc::Rm:
        d.flags |= k.access == Access::RegAnyMod ? kAlwaysRegister : kRegisterIfMod3;
        if (d.regs == RegClass::Bound)
            d.flags |= kCheckedRegister;
        d.from = kFromRm;
        d.registerSize = static_cast<std::uint8_t>(regClassSize(d.regs));
        break;
    case Loc::Reg:
        d.flags |= kAlwaysRegister;
        d.from = kFromReg;
        if (d.regs == RegClass::Segment || d.regs == RegClass::Control || d.regs == RegClass::Bound)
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

constexpr DecodedKinds decodedKinds(unsigned operandBytes, unsigned l)
{
    DecodedKinds t;
    for (unsigned i = 0; i < kOperandKindCount; ++i)
        t.kinds[i] = decodedKind(kOperandKinds[i], operandBytes, l);
    return t;
}

// Segment registers 6 and 7 do not exist, nor CS as a destination; of the control registers
// only CR0, CR2, CR3 and CR4, and CR8 in 64-bit code.
constexpr bool registerExists(RegClass regs, unsigned number, bool destination)
{
    if (regs == RegClass::Segment)
        return number <= 5 && !(destination && number == 1);
    if (regs == RegClass::Bound)
        return number <= 3;
    return number == 0 || (number >= 2 && number <= 4) || number == 8;
}

// By the operand size (sizeIndex: 16, 32, 64 bits) + 3 * vector length (VEX.L, EVEX.L'L).
constexpr DecodedKinds kDecodedKinds[9] = {decodedKinds(2, 0), decodedKinds(4, 0), decodedKinds(8, 0),
                                           decodedKinds(2, 1), decodedKinds(4, 1), decodedKinds(8, 1),
                                           decodedKinds(2, 2), decodedKinds(4, 2), decodedKinds(8, 2)};

// Where a 32-bit ModRM byte (mod 0 to 2) puts the address, and where a SIB byte does under
// mod 0 and under mod 1 or 2: worked out while compiling, so reading an address is a few lookups.
struct AddressParts {
    Register base = Register::None;
    Register index = Register::None;
    std::uint8_t scale = 1;
    std::uint8_t dispSize = 0; // mod's displacement; a SIB byte without base adds 4
    bool sib = false;
    bool noIndexSib = false; // a SIB byte without index that [base] alone would not give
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
            else
                a.noIndexSib = base != 4 || (b >> 6) != 0; // [ESP] alone has this SIB byte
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
        if (m.mod == 0 && m.rm == 6) {
            dispSize = 2;
        } else {
            // An index alone is listed as the base: [SI], not [SI*1].
            const Address16& a = kAddresses16[m.rm];
            mem.base = gpr16(a.base != kNoRegister16 ? a.base : a.index);
            if (a.base != kNoRegister16 && a.index != kNoRegister16)
                mem.index = gpr16(a.index);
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
            mem.noIndexSib = s.noIndexSib;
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

// An address of 64-bit code: 32-bit code's ModRM and SIB with REX's B and X on the base and the
// index, 64-bit registers (32-bit ones under 67), and RIP (EIP) where 32-bit code has a
// displacement alone without SIB. False when the input ends first.
[[gnu::always_inline]] inline bool readAddress64(Reader& in, Modrm& m, const Extension& e, bool addr32)
{
    MemoryRef& mem = m.mem;
    const RegClass gpr = addr32 ? RegClass::Gpr32 : RegClass::Gpr64;
    mem.addressSize = addr32 ? 32 : 64;
    const AddressParts& a = kAddressTables.modrm[m.byte];
    unsigned dispSize = a.dispSize;
    if (a.sib) {
        if (!in.has(1))
            return false;
        std::uint8_t sib = in.byte();
        const AddressParts& s = kAddressTables.sib[m.mod == 0 ? 1 : 0][sib];
        const unsigned indexField = (sib >> 3) & 7;
        if (s.base != Register::None)
            mem.base = makeRegister(gpr, regNumber(s.base) | e.b);
        if (indexField != 4 || e.x != 0)
            mem.index = makeRegister(gpr, indexField | e.x);
        mem.scale = s.scale;
        // A number alone has a SIB byte in 64-bit code (without one it is RIP-relative).
        mem.noIndexSib = mem.index == Register::None && s.noIndexSib && mem.base != Register::None;
        dispSize |= s.dispSize;
        m.hasSib = true;
        m.sibIndex = static_cast<std::uint8_t>(indexField | e.x);
    } else if (a.base != Register::None) {
        mem.base = makeRegister(gpr, m.rm | e.b);
    } else {
        mem.base = makeRegister(RegClass::Ip, addr32 ? 1 : 0);
    }
    if (!in.has(dispSize))
        return false;
    mem.dispSize = static_cast<std::uint8_t>(dispSize);
    mem.disp = dispSize != 0 ? signExtend(in.little(dispSize), dispSize) : 0;
    return true;
}

// Bytes of immediate data that follow ModRM for this form.
unsigned immediateBytes(const Form& f, unsigned operandBytes, unsigned addressBits)
{
    return f.immBytes[sizeIndex(operandBytes)][sizeIndex(addressBits / 8)];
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
        return fail(out, bytes, in.cutOff());
    in.copyTo(out, in.pos() + tail);
    out.status = DecodeStatus::Unknown;
    out.operandCount = 0;
    return DecodeStatus::Unknown;
}

// The immediate bytes after ModRM of an EVEX opcode the table lacks: every opcode of map 0F3A
// has one, and in map 0F the shuffles, shifts by a constant, compares and word inserts.
constexpr unsigned evexImmediateBytes(unsigned map, unsigned opcode)
{
    if (map == 3)
        return 1;
    if (map == 1)
        return (opcode >= 0x70 && opcode <= 0x73) || opcode == 0xC2 || opcode == 0xC4 ||
                       opcode == 0xC5 || opcode == 0xC6
                   ? 1
                   : 0;
    return 0;
}

// The form for bytes that the plain lookup does not cover (prefixes, 0F 38, 0F 3A, VEX).
[[gnu::cold, gnu::noinline]]
std::uint16_t findFormIndex(unsigned map, unsigned opcode, Prefixes p, Vex vex,
                         bool hasModrm, std::uint8_t modrm, Mode mode)
{
    EncodingFacts facts;
    facts.mode = mode;
    facts.rexW = (p.rex & 8) != 0;
    facts.map = static_cast<std::uint8_t>(map);
    facts.opcode = static_cast<std::uint8_t>(opcode);
    facts.opSize = p.opSize();
    facts.addrSize = p.addrSize();
    facts.rep = p.rep;
    facts.vex = hasVexPrefix(map);
    facts.vexPp = vex.pp;
    facts.vexL = vex.l;
    facts.vexW = vex.w;
    facts.vexVvvvUsed = vex.vvvv != 0xF;
    facts.evexRegisterB = vex.b() && hasModrm && modrm >= 0xC0;
    facts.hasModrm = hasModrm;
    facts.modrm = modrm;
    return findForm(facts);
}

// Bytes no form names: with the opcode's immediate known from its forms (or the map), the
// length is still exact.
[[gnu::cold, gnu::noinline]]
DecodeStatus unknownForm(Instruction& out, const std::uint8_t* bytes, Reader in, unsigned map,
                         unsigned opcode, Prefixes p, Mode mode, bool w)
{
    unsigned tail = 0;
    FormRange candidates = formsForOpcode(map, opcode);
    if (mode == Mode::Bits64 && candidates.count != 0) { // an opcode 64-bit code has not: no instruction
        bool none = true;
        for (std::uint32_t i = 0; i < candidates.count; ++i)
            none = none && (kForms[candidates.first[i]].modes & kModeNot64) != 0;
        if (none)
            return fail(out, bytes, DecodeStatus::Invalid);
    }
    if (isEvexMap(map)) {
        tail = evexImmediateBytes(evexMapField(map), opcode);
    } else if (candidates.count != 0) {
        const Form& f = kForms[candidates.first[0]];
        tail = immediateBytes(f, operandBytesOf(f, mode, p.opSize() && f.prefix != MandatoryPrefix::P66, w),
                              addressBitsOf(mode, p.addrSize()));
    } else if (map == kMap0F3A || map == kMapVex0F3A || map == kMapXop8) {
        tail = 1;
    } else if (map == kMapXopA) {
        tail = 4;
    }
    return unknown(out, bytes, in, tail);
}

// Far pointers, memory offsets and string operands: few instructions have them, and out of line
// they leave the decoder's main loop smaller.
[[gnu::noinline]] unsigned readRareOperand(Operand& o, Loc loc, const std::uint8_t* at,
                                           bool opSize16, unsigned addressBits, Register segment)
{
    if (loc == Loc::Far) {
        o.type = OperandType::Far;
        o.immSize = opSize16 ? 2 : 4;
        o.imm = littleEndian(at, o.immSize);
        o.selector = static_cast<std::uint16_t>(littleEndian(at + o.immSize, 2));
        return o.immSize + 2u;
    }
    o.type = OperandType::Memory;
    o.mem.addressSize = static_cast<std::uint8_t>(addressBits);
    o.mem.segment = segment;
    if (loc == Loc::Moffs) {
        o.mem.dispSize = static_cast<std::uint8_t>(addressBits / 8);
        o.mem.disp = addressBits == 64 ? static_cast<std::int64_t>(littleEndian(at, 4) | std::uint64_t{littleEndian(at + 4, 4)} << 32)
                                       : static_cast<std::int64_t>(littleEndian(at, o.mem.dispSize));
        return o.mem.dispSize;
    }
    unsigned number = loc == Loc::StrSrc ? 6 : 7;
    o.mem.base = addressBits == 16 ? gpr16(number) : (addressBits == 32 ? gpr32(number) : gpr64(number));
    if (loc == Loc::StrDst)
        o.mem.segment = makeRegister(RegClass::Segment, 0);
    return 0;
}

// One instruction while it is read: where it stands, the prefixes and the opcode read so far.
struct Decoding {
    const std::uint8_t* bytes;
    std::uint64_t address;
    Reader in;
    Instruction& out;
    Prefixes p;
    Vex vex;
    unsigned map = kMapOne;
    std::uint8_t opcode = 0;
    Modrm m;
    Mode mode = Mode::Bits32;
    Extension ext; // 64-bit code's register bits; all 0 in other code
    bool mode64() const { return mode == Mode::Bits64; }
    // Addresses of 16 bits: the mode's default, or the other size by 67 (never in 64-bit code).
    bool addr16() const { return addressBitsOf(mode, p.addrSize()) == 16; }
};

// The register bits and W of the REX prefix read.
[[gnu::always_inline]] inline void readRex(Decoding& d)
{
    const unsigned rex = d.p.rex;
    d.ext.w = (rex & 8) != 0;
    d.ext.r = static_cast<std::uint8_t>((rex & 4) << 1);
    d.ext.x = static_cast<std::uint8_t>((rex & 2) << 2);
    d.ext.b = static_cast<std::uint8_t>((rex & 1) << 3);
}

// Reads the legacy prefixes and the byte after them; false when the input ends first.
[[gnu::always_inline]] inline bool readPrefixes(Decoding& d)
{
    const ByteKinds& kinds = d.mode64() ? kByteKinds64 : kByteKinds;
    d.opcode = d.in.byte();
    while (kinds.kind[d.opcode] == ByteKind::Prefix) {
        d.p.rex = 0; // a REX counts only right before the opcode
        switch (d.opcode) {
        case 0xF0: d.p.bits |= kPrefixLock; break;
        case 0xF2:
        case 0xF3: d.p.rep = d.opcode; break;
        case 0x66: d.p.bits |= kPrefixOpSize; break;
        case 0x67: d.p.bits |= kPrefixAddrSize; break;
        case 0x26: d.p.segment = makeRegister(RegClass::Segment, 0); break;
        case 0x2E: d.p.segment = makeRegister(RegClass::Segment, 1); break;
        case 0x36: d.p.segment = makeRegister(RegClass::Segment, 2); break;
        case 0x3E: d.p.segment = makeRegister(RegClass::Segment, 3); break;
        case 0x64: d.p.segment = makeRegister(RegClass::Segment, 4); break;
        case 0x65: d.p.segment = makeRegister(RegClass::Segment, 5); break;
        default: d.p.rex = d.opcode; break; // 40 to 4F
        }
        if (!d.in.has(1))
            return false;
        d.opcode = d.in.byte();
    }
    if (d.p.rex != 0)
        readRex(d);
    return true;
}

// The rest of a VEX prefix (C4 or C5 read) or of an XOP prefix (8F read), and the opcode after
// it. XOP has VEX's three-byte layout with maps 08 to 0A.
[[gnu::noinline]] DecodeStatus readVex(Decoding& d)
{
    if ((d.p.bits & (kPrefixOpSize | kPrefixLock)) != 0 || d.p.rep != 0)
        return fail(d.out, d.bytes, DecodeStatus::Invalid);
    bool threeBytes = d.opcode != 0xC5;
    if (!d.in.has(threeBytes ? 3 : 2)) // the rest of the prefix and the opcode
        return fail(d.out, d.bytes, d.in.cutOff());
    std::uint8_t last = d.in.byte();
    d.map = kMapVex0F;
    if (d.p.rex != 0) // no REX before VEX
        return fail(d.out, d.bytes, DecodeStatus::Invalid);
    if (d.mode64()) { // R, X and B, inverted; C5 has R alone
        d.ext.r = static_cast<std::uint8_t>((~last >> 4) & 8);
        if (threeBytes) {
            d.ext.x = static_cast<std::uint8_t>((~last >> 3) & 8);
            d.ext.b = static_cast<std::uint8_t>((~last >> 2) & 8);
        }
    }
    if (threeBytes) {
        unsigned mmmmm = last & 0x1F;
        if (d.opcode == 0x8F) {
            if (mmmmm < 8 || mmmmm > 0xA)
                return fail(d.out, d.bytes, DecodeStatus::Invalid);
            d.map = kMapXop8 + mmmmm - 8;
        } else {
            if (mmmmm < 1 || mmmmm > 3)
                return fail(d.out, d.bytes, DecodeStatus::Invalid);
            d.map = kMapVex0F + mmmmm - 1;
        }
        last = d.in.byte();
        d.vex.w = last >> 7;
        d.ext.w = d.mode64() && d.vex.w != 0;
    }
    d.vex.vvvv = (last >> 3) & 0xF;
    d.vex.l = (last >> 2) & 1;
    d.vex.pp = last & 3;
    d.opcode = d.in.byte();
    return DecodeStatus::Ok;
}

// The rest of an EVEX prefix (62 read) and the opcode after it.
[[gnu::noinline]] DecodeStatus readEvex(Decoding& d)
{
    Reader& in = d.in;
    if (!in.has(5)) // P0, P1, P2, the opcode and ModRM
        return fail(d.out, d.bytes, d.in.cutOff());
    const std::uint8_t* p = in.at();
    unsigned map = evexMapOf(p[0] & 7);
    // 66, F2, F3 and LOCK belong in the prefix; the reserved bits have their fixed values.
    if ((d.p.bits & (kPrefixOpSize | kPrefixLock)) != 0 || d.p.rep != 0 || (p[0] & 0x08) != 0 ||
        (p[1] & 0x04) == 0 || map == kMapCount)
        return fail(d.out, d.bytes, DecodeStatus::Invalid);
    if (d.p.rex != 0)
        return fail(d.out, d.bytes, DecodeStatus::Invalid);
    if (d.mode64()) { // R, X, B and R' inverted in P0, V' in P2
        const unsigned p0 = ~p[0];
        d.ext.r = static_cast<std::uint8_t>(((p0 >> 4) & 8) | (p0 & 0x10));
        d.ext.x = static_cast<std::uint8_t>((p0 >> 3) & 8);
        d.ext.b = static_cast<std::uint8_t>((p0 >> 2) & 8);
        d.ext.rmHigh = static_cast<std::uint8_t>((p0 >> 2) & 16);
        d.ext.vHigh = static_cast<std::uint8_t>((~p[2] << 1) & 16);
        d.ext.w = (p[1] & 0x80) != 0;
    } else if ((p[2] & 0x08) == 0) { // V' names registers 16 to 31, which 32-bit code has not
        return fail(d.out, d.bytes, DecodeStatus::Invalid);
    }
    d.map = map;
    d.vex.w = p[1] >> 7;
    d.vex.vvvv = (p[1] >> 3) & 0xF;
    d.vex.pp = p[1] & 3;
    d.vex.l = (p[2] >> 5) & 3;
    d.vex.p2 = p[2];
    d.vex.isEvex = true;
    d.opcode = p[3];
    in.skip(4);
    return DecodeStatus::Ok;
}

// ModRM and the address after it, where the opcode takes one; false when the input ends first.
[[gnu::always_inline]] inline bool readModrmOf(Decoding& d, std::uint8_t opcodeFlags)
{
    if ((opcodeFlags & kOpcodeModrm) == 0)
        return true;
    Modrm& m = d.m;
    if (!d.in.has(1))
        return false;
    m.byte = d.in.byte();
    m.mod = m.byte >> 6;
    m.reg = (m.byte >> 3) & 7;
    m.rm = m.byte & 7;
    if (m.mod == 3 || (opcodeFlags & kOpcodeRmAnyMod) != 0)
        return true;
    return d.mode64() ? readAddress64(d.in, m, d.ext, d.p.addrSize()) : readAddress(d.in, m, d.addr16());
}

// 3DNow! (0F 0F read): ModRM and the address, then the operation byte, which stands as the opcode
// of its own map.
[[gnu::noinline]] DecodeStatus readThreeDNow(Decoding& d)
{
    if (!readModrmOf(d, kOpcodeModrm) || !d.in.has(1))
        return fail(d.out, d.bytes, d.in.cutOff());
    d.map = kMap3DNow;
    d.opcode = d.in.byte();
    return DecodeStatus::Ok;
}

// What follows an escape byte: 0F and the maps it opens, 3DNow!, VEX, XOP or EVEX, into the map
// and the opcode; Ok means decoding goes on with the opcode.
[[gnu::always_inline]] inline DecodeStatus readEscape(Decoding& d)
{
    Reader& in = d.in;
    if (d.opcode == 0x0F) {
        if (!in.has(1))
            return fail(d.out, d.bytes, d.in.cutOff());
        d.opcode = in.byte();
        d.map = kMap0F;
        if (d.opcode == 0x38 || d.opcode == 0x3A) {
            if (!in.has(1))
                return fail(d.out, d.bytes, d.in.cutOff());
            d.map = d.opcode == 0x38 ? kMap0F38 : kMap0F3A;
            d.opcode = in.byte();
        } else if (d.opcode == 0x0F) {
            return readThreeDNow(d);
        }
        return DecodeStatus::Ok;
    }
    // C4, C5, 62 and 8F are instructions of their own unless the next byte says otherwise.
    if (!in.has(1))
        return DecodeStatus::Ok;
    std::uint8_t next = in.peek();
    // In 64-bit code C4, C5 and 62 are always VEX and EVEX (LES, LDS and BOUND are not there).
    const bool prefixShape = d.mode64() || (next & 0xC0) == 0xC0;
    if (((d.opcode == 0xC4 || d.opcode == 0xC5) && prefixShape) || (d.opcode == 0x8F && (next & 0x38) != 0))
        return readVex(d);
    if (d.opcode == 0x62 && prefixShape)
        return readEvex(d);
    return DecodeStatus::Ok;
}

// What EVEX says beside the operands, checked against what the form allows. With registers,
// EVEX.b makes L'L the rounding mode and the length 512; with memory it broadcasts one element.
[[gnu::noinline]] bool readEvexDecorations(Decoding& d, const Form& form)
{
    Vex& v = d.vex;
    bool registerB = v.b() && d.m.mod == 3;
    // A store does not zero what it leaves, and zeroing needs a mask.
    bool store = d.m.mod != 3 && kOperandKinds[form.operands[0]].loc == Loc::Rm;
    if ((v.l == 3 && !registerB) || (v.aaa() != 0 && (form.evex & kEvexMask) == 0) ||
        (v.z() && ((form.evex & kEvexZero) == 0 || store || v.aaa() == 0)))
        return false;
    if ((form.flags & kFormDistinctDest) != 0 &&
        (d.m.reg == (~v.vvvv & 7u) || (d.m.mod == 3 && d.m.reg == d.m.rm)))
        return false;
    Decorations& dec = d.out.decorations;
    dec = Decorations{};
    dec.mask = static_cast<std::uint8_t>(v.aaa());
    dec.zeroing = v.z();
    if (registerB) {
        dec.rounding = (form.evex & kEvexRounding) != 0 ? static_cast<Rounding>(1 + v.l) : Rounding::SaeOnly;
        v.l = 2;
    } else if (v.b()) {
        if ((form.evex & kEvexElementSize) == 0 || (form.flags & kFormElementDisp8) != 0)
            return false;
        dec.broadcast = 1; // N follows from the memory operand's size
    }
    return true;
}

// An EVEX memory operand: one broadcast element of the N its size holds, and a one-byte
// displacement counted in units of the operand's size (disp8*N).
[[gnu::noinline]] void scaleEvexMemory(Operand& o, const Form& form, Decorations& dec)
{
    if (dec.broadcast != 0) {
        unsigned element = form.evex & kEvexElementSize;
        dec.broadcast = static_cast<std::uint8_t>(o.size / element);
        o.size = static_cast<std::uint8_t>(element);
    }
    if (o.mem.dispSize == 1)
        o.mem.disp *= (form.flags & kFormElementDisp8) != 0 ? form.evex & kEvexElementSize : o.size;
}

// A gather with any two of destination, index and mask alike is undefined; under EVEX the mask
// is the opmask, which must not be k0, and only a gather's destination (not a scatter's
// source) must differ from the index.
[[gnu::noinline]] bool vsibRegistersValid(Vex v, unsigned reg, unsigned index, bool scatter)
{
    if (v.evex())
        return v.aaa() != 0 && (scatter || reg != index);
    unsigned mask = ~v.vvvv & 7u;
    return reg != index && reg != mask && index != mask;
}

// The form's operands, read from ModRM, the opcode, VEX and the bytes after them (whose length
// the caller has checked).
[[gnu::always_inline]] inline DecodeStatus readOperands(Decoding& d, const Form& form, unsigned operandBytes)
{
    const Modrm& m = d.m;
    Reader& in = d.in;
    Instruction& out = d.out;
    const Extension& e = d.ext;
    const bool opSize16 = operandBytes == 2;
    const DecodedKinds& kinds = kDecodedKinds[sizeIndex(operandBytes) + 3 * d.vex.l];
    // 32-bit code has three bits of VEX.vvvv, 64-bit code four and EVEX's V'.
    const unsigned vvvv = (~d.vex.vvvv & (d.mode64() ? 15u : 7u)) | e.vHigh;
    const unsigned numbers = ((m.byte & 7u) | e.b | e.rmHigh) | (((m.byte >> 3) & 7u) | e.r) << kFromReg |
                             ((d.opcode & 7u) | e.b) << kFromOpcode | vvvv << kFromVvvv;
    const unsigned registerFlags = kAlwaysRegister | (m.mod == 3 ? kRegisterIfMod3 : 0);
    out.operandCount = form.operandCount;
    for (unsigned i = 0; i < form.operandCount; ++i) {
        const DecodedKind& k = kinds.kinds[form.operands[i]];
        Operand& o = out.operands[i];
        o = Operand{};
        if ((k.flags & registerFlags) != 0) {
            unsigned number = ((numbers >> k.from) & k.numberMask) | k.fixed;
            if ((k.flags & kCheckedRegister) != 0 && !registerExists(k.regs, number, i == 0))
                return DecodeStatus::Invalid;
            o.type = OperandType::Register;
            o.reg = makeRegister(k.regs, number);
            if ((k.flags & kByteRegister) != 0 && d.p.rex != 0 && number >= 4 && number < 8)
                o.reg = makeRegister(RegClass::Gpr8Rex, number);
            o.size = k.registerSize;
            continue;
        }
        o.size = k.size;
        switch (k.loc) {
        case Loc::Rm:
            o.type = OperandType::Memory;
            // Field by field: the address read is held in registers, and a copy of the whole
            // would gather its bytes on the stack and read them back as one word, which waits.
            o.mem.segment = d.p.segment;
            o.mem.base = m.mem.base;
            o.mem.index = m.mem.index;
            o.mem.scale = m.mem.scale;
            o.mem.noIndexSib = m.mem.noIndexSib;
            o.mem.dispSize = m.mem.dispSize;
            o.mem.addressSize = m.mem.addressSize;
            o.mem.disp = m.mem.disp;
            if (d.vex.evex())
                scaleEvexMemory(o, form, out.decorations);
            if (k.vectorIndex != RegClass::None) {
                // VSIB: the index is a vector register, and there must be one.
                if (!m.hasSib || d.addr16())
                    return DecodeStatus::Invalid;
                const unsigned index = m.sibIndex | e.vHigh;
                o.mem.index = makeRegister(k.vectorIndex, index);
                o.mem.noIndexSib = false;
                if (!vsibRegistersValid(d.vex, m.reg | e.r, index, i == 0))
                    return DecodeStatus::Invalid;
            }
            break;
        case Loc::Constant:
            o.type = OperandType::Immediate;
            o.imm = k.fixed;
            break;
        case Loc::Imm: {
            unsigned n = o.size;
            o.type = OperandType::Immediate;
            o.immSize = static_cast<std::uint8_t>(n);
            if (n == 8) {
                o.imm = in.little64();
                break;
            }
            std::uint64_t v = in.little(n);
            if ((k.flags & kSignExtended) != 0) {
                o.size = k.extendTo;
                v = static_cast<std::uint64_t>(std::int64_t{signExtend(static_cast<std::uint32_t>(v), n)});
                if (k.extendTo < 8)
                    v &= k.extendTo == 2 ? 0xFFFFu : 0xFFFFFFFFu;
            }
            o.imm = v;
            break;
        }
        case Loc::Is4:
            o.type = OperandType::Register;
            o.reg = makeRegister(k.regs, (in.byte() >> 4) & (d.mode64() ? 15 : 7));
            break;
        case Loc::Is4Low: // the byte the register before it came from; its field counts there
            o.type = OperandType::Immediate;
            o.imm = in.at()[-1] & 0xFu;
            break;
        case Loc::Rel: {
            unsigned n = o.size;
            std::int32_t rel = signExtend(in.little(n), n);
            std::uint64_t target = d.address + in.pos() + static_cast<std::uint64_t>(std::int64_t{rel});
            o.type = OperandType::Relative;
            o.immSize = static_cast<std::uint8_t>(n);
            // The CPU cuts the target to a 16-bit operand size, and 32-bit code's to 32 bits.
            o.imm = opSize16 ? target & 0xFFFFu : (d.mode64() ? target : target & 0xFFFFFFFFu);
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
            in.skip(readRareOperand(o, k.loc, in.at(), opSize16, addressBitsOf(d.mode, d.p.addrSize()), d.p.segment));
            break;
        }
    }
    return DecodeStatus::Ok;
}

// The instruction read, with its form and the prefixes a listing names.
[[gnu::always_inline]] inline DecodeStatus finish(Decoding& d, std::uint16_t formIndex, std::uint8_t prefixes)
{
    d.out.prefixes = prefixes;
    d.out.form = formIndex;
    d.out.status = DecodeStatus::Ok;
    d.in.copyTo(d.out, d.in.pos());
    return DecodeStatus::Ok;
}

// W making the 32-bit registers of a form 64-bit in 64-bit code (CVTSI2SD XMM0,RAX), and their
// memory 8 bytes.
[[gnu::noinline]] void widenRegisters(Instruction& out, const Form& form)
{
    for (unsigned i = 0; i < out.operandCount; ++i) {
        Operand& o = out.operands[i];
        if (kOperandKinds[form.operands[i]].regs != RegSet::Gpr32)
            continue;
        if (o.type == OperandType::Register && regClass(o.reg) == RegClass::Gpr32) {
            o.reg = makeRegister(RegClass::Gpr64, regNumber(o.reg));
            o.size = 8;
        } else if (o.type == OperandType::Memory && o.size == 4) {
            o.size = 8;
        }
    }
}

// 90 is NOP only without REX.B: with it the opcode's register is R8, and the bytes exchange it
// with EAX (XCHG R8D,EAX; R8 and RAX with REX.W), the form that takes its register from the opcode.
// PAUSE (F3 90) stays. Out of line: the decoder's hot path only tests the opcode and REX.B.
[[gnu::cold, gnu::noinline]] std::uint16_t exchangeForm(std::uint16_t formIndex)
{
    if (formIndex == kNoForm || kForms[formIndex].operandCount != 0 || kForms[formIndex].prefix == MandatoryPrefix::PF3)
        return formIndex;
    const FormRange candidates = formsForOpcode(kMapOne, 0x90);
    for (std::uint32_t i = 0; i < candidates.count; ++i)
        if ((kForms[candidates.first[i]].flags & kFormPlusReg) != 0)
            return candidates.first[i];
    return formIndex;
}

inline std::uint16_t withRexB(std::uint16_t formIndex, const Decoding& d)
{
    return d.opcode == 0x90 && d.ext.b != 0 && d.map == kMapOne ? exchangeForm(formIndex) : formIndex;
}

// Any bytes: the prefixes, the escapes and the opcode maps they open, then the form.
[[gnu::noinline]] DecodeStatus decodeAny(const std::uint8_t* bytes, std::uint32_t size,
                                         std::uint64_t address, Instruction& out, Mode mode)
{
    out.address = address;
    out.mode = mode;
    out.form = kNoForm;
    out.prefixes = 0;
    out.rex = 0;
    out.ripRelative = false;
    if (size == 0) {
        out.status = DecodeStatus::Truncated;
        out.length = 0;
        out.operandCount = 0;
        return out.status;
    }
    Decoding d{bytes, address, Reader(bytes, size), out, {}, {}, kMapOne, 0, {}, mode, {}};
    if (!readPrefixes(d))
        return fail(out, bytes, d.in.cutOff());
    if (kByteKinds.kind[d.opcode] == ByteKind::Escape) {
        DecodeStatus status = readEscape(d);
        if (status != DecodeStatus::Ok)
            return status;
    }

    const Prefixes& p = d.p;
    std::uint8_t opcodeFlags = kOpcodeFlags[d.map * 256 + d.opcode];
    if (!readModrmOf(d, opcodeFlags))
        return fail(out, bytes, d.in.cutOff());

    std::uint16_t formIndex;
    const bool plain = d.map <= kMap0F && (p.bits & (kPrefixOpSize | kPrefixAddrSize)) == 0 && p.rep == 0;
    if (plain && mode == Mode::Bits32)
        formIndex = plainForm(kPlainForms, d.map, d.opcode, d.m.byte);
    else if (plain && mode == Mode::Bits64)
        formIndex = plainForm(kPlainForms64[d.ext.w ? 1 : 0], d.map, d.opcode, d.m.byte);
    else
        formIndex = findFormIndex(d.map, d.opcode, p, d.vex, (opcodeFlags & kOpcodeModrm) != 0, d.m.byte, mode);
    formIndex = withRexB(formIndex, d);
    if (formIndex == kNoForm)
        return unknownForm(out, bytes, d.in, d.map, d.opcode, p, mode, d.ext.w);
    const Form& form = kForms[formIndex];
    if (d.vex.evex() && !readEvexDecorations(d, form))
        return fail(out, bytes, DecodeStatus::Invalid);

    const unsigned operandBytes = operandBytesOf(form, mode, p.opSize() && form.prefix != MandatoryPrefix::P66, d.ext.w);
    if (!d.in.has(immediateBytes(form, operandBytes, addressBitsOf(mode, p.addrSize()))))
        return fail(out, bytes, d.in.cutOff());
    // A LOCK prefix is only valid before a lockable instruction writing memory.
    if (p.lock() && ((form.flags & kFormLock) == 0 || d.m.mod == 3))
        return fail(out, bytes, DecodeStatus::Invalid);
    if (readOperands(d, form, operandBytes) != DecodeStatus::Ok)
        return fail(out, bytes, DecodeStatus::Invalid);
    if (d.ext.w && (form.modes & kModeWidens) != 0 && d.mode64())
        widenRegisters(out, form);
    out.rex = p.rex;
    out.ripRelative = regClass(d.m.mem.base) == RegClass::Ip;

    std::uint8_t prefixes = p.bits;
    if (p.rep != 0 && !hasVexPrefix(d.map) && form.prefix != MandatoryPrefix::PF3 &&
        form.prefix != MandatoryPrefix::PF2)
        prefixes |= p.rep == 0xF3 ? kPrefixRep : kPrefixRepne;
    return finish(d, formIndex, prefixes);
}

// The short way below pays where the decoder's state fits in registers. The 32-bit image that the
// engine sandbox runs has too few: there the state would be stored and read back, and stores are
// what the sandbox runs slowest (assembling 1,000 statements took 120 ms instead of 75), so
// every instruction goes the whole way.
constexpr bool kShortWay = sizeof(void*) == 8;

} // namespace

// Most instructions have no prefix (64-bit code's: but a REX) and a one-byte or 0F opcode that the
// plain lookup names. With 16 bytes of input or more, which such an instruction cannot run past
// (its longest is 12), they are read here, with no prefixes, escapes or VEX fields in the way;
// anything else goes the whole way through decodeAny, from its first byte. 16-bit code always goes
// the whole way.
DecodeStatus decode(const std::uint8_t* bytes, std::uint32_t size, std::uint64_t address,
                    Instruction& out, Mode mode)
{
    if (!kShortWay || size < 16 || mode == Mode::Bits16)
        return decodeAny(bytes, size, address, out, mode);
    Decoding d{bytes, address, Reader(bytes, size), out, {}, {}, kMapOne, 0, {}, mode, {}};
    d.opcode = d.in.byte();
    const PlainForms* plain = &kPlainForms;
    if (mode == Mode::Bits64) {
        if ((d.opcode & 0xF0) == 0x40) {
            d.p.rex = d.opcode;
            readRex(d);
            d.opcode = d.in.byte();
        }
        plain = &kPlainForms64[d.ext.w ? 1 : 0];
    }
    if ((mode == Mode::Bits64 ? kByteKinds64 : kByteKinds).kind[d.opcode] != ByteKind::Opcode) {
        if (d.opcode != 0x0F)
            return decodeAny(bytes, size, address, out, mode);
        d.map = kMap0F;
        d.opcode = d.in.byte();
        if (d.opcode == 0x38 || d.opcode == 0x3A || d.opcode == 0x0F)
            return decodeAny(bytes, size, address, out, mode);
    }
    if (!readModrmOf(d, kOpcodeFlags[d.map * 256 + d.opcode]))
        return decodeAny(bytes, size, address, out, mode);
    const std::uint16_t formIndex = withRexB(plainForm(*plain, d.map, d.opcode, d.m.byte), d);
    if (formIndex == kNoForm)
        return decodeAny(bytes, size, address, out, mode);
    const Form& form = kForms[formIndex];
    if (readOperands(d, form, operandBytesOf(form, mode, false, d.ext.w)) != DecodeStatus::Ok)
        return decodeAny(bytes, size, address, out, mode);
    if (d.ext.w && (form.modes & kModeWidens) != 0)
        widenRegisters(out, form);
    out.address = address;
    out.mode = mode;
    out.rex = d.p.rex;
    out.ripRelative = regClass(d.m.mem.base) == RegClass::Ip;
    return finish(d, formIndex, 0);
}

} // namespace x86
