// One formatter; FormatStyle decides letter case, number notation and spacing.
#include "x86/formatter.h"

#include <cstddef>

#include "x86/operand_kinds.h"
#include "x86/predicates.h"
#include "x86/table.h"

namespace x86 {
namespace {

// Writes into a buffer of at least kMaxInstructionText bytes. No text comes near that length
// (the longest, 15 data bytes in the second style, is under 100 characters), so the writer does
// not check for room, and most pieces are copied as one fixed-size block from zero-padded storage:
// a block may write up to kNamePadding (24) bytes past the text's end, which the buffer also holds.
// Two pointers, passed and returned by value: held in registers, the end of the text need not be
// stored and read back around each character written.
class Writer {
public:
    Writer(char* out, const FormatStyle& style) : next_(out), style_(&style) {}

    void put(char c) { *next_++ = c; }
    // n characters (n <= Block) of text that has at least Block readable bytes.
    template <unsigned Block> void block(const char* s, unsigned n)
    {
        __builtin_memcpy(next_, s, Block);
        next_ += n;
    }
    // Letters follow the style's case; text is given in either case.
    void word(const char* s)
    {
        for (; *s != 0; ++s) {
            char c = *s;
            if (style_->upperCase && c >= 'a' && c <= 'z')
                c = static_cast<char>(c - 32);
            else if (!style_->upperCase && c >= 'A' && c <= 'Z')
                c = static_cast<char>(c + 32);
            put(c);
        }
    }
    // The mnemonic, less its last `cut` letters.
    void mnemonic(const Form& f, unsigned cut = 0)
    {
        const char* name = style_->upperCase ? mnemonicOf(f) : lowerMnemonicOf(f);
        if (f.nameLength <= 8)
            block<8>(name, f.nameLength - cut); // most: fewer stores, which the sandbox runs slowest
        else
            block<kNamePadding>(name, f.nameLength - cut);
    }
    // A number in hexadecimal with at least `digits` digits (upper-case digits in every style).
    void hex(std::uint32_t v, unsigned digits)
    {
        unsigned needed = v == 0 ? 1 : (35 - static_cast<unsigned>(__builtin_clz(v))) / 4;
        unsigned n = needed > digits ? needed : (digits < 8 ? digits : 8);
        if (style_->hexSuffix && (v >> (4 * (n - 1))) > 9)
            put('0'); // 0FFh, not FFh
        // Four digits at a time, one per byte, most significant first in memory: the digits
        // above the last four, then the last four. Thirty-two-bit words, since the built-in
        // engine's 32-bit code would spill sixty-four-bit ones, and stores are what its sandbox
        // runs slowest.
        if (n > 4)
            fourDigits(v >> 16, n - 4);
        fourDigits(v, n < 4 ? n : 4);
        if (style_->hexSuffix)
            put(style_->upperCase ? 'H' : 'h');
    }
    // The last `n` (1 to 4) of the four hexadecimal digits of the low 16 bits of v.
    void fourDigits(std::uint32_t v, unsigned n)
    {
        std::uint32_t x = v & 0xFFFFu;
        x = ((x & 0xFF00u) << 8) | (x & 0xFFu);
        x = ((x & 0x00F000F0u) << 4) | (x & 0x000F000Fu); // digit k in byte k
        std::uint32_t letters = ((x + 0x06060606u) >> 4) & 0x01010101u;
        x += 0x30303030u + letters * 7; // '0' + digit, or 'A' + digit - 10
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
        x = __builtin_bswap32(x) >> (8 * (4 - n));
#else
        x <<= 8 * (4 - n);
#endif
        __builtin_memcpy(next_, &x, sizeof x);
        next_ += n;
    }
    // Numbers that the style pads to the width of their field.
    void field(std::uint32_t v, unsigned bytes) { hex(v, style_->padNumbers ? bytes * 2 : 1); }
    void reg(Register r)
    {
        unsigned v = static_cast<unsigned>(r);
        const RegisterText& name = registerTexts(style_->upperCase)[v < kRegisterValues ? v : 0];
        block<sizeof name.text>(name.text, name.length);
    }
    bool upper() const { return style_->upperCase; }
    void separator()
    {
        put(',');
        if (style_->spaceAfterComma)
            put(' ');
    }
    // Ends the text that began at `out`; its length.
    std::uint32_t finish(const char* out)
    {
        *next_ = 0;
        return static_cast<std::uint32_t>(next_ - out);
    }

private:
    char* next_;
    const FormatStyle* style_;
};

// "DWORD PTR " and its kin, padded for block copies; by size in bytes, then letter case.
constexpr unsigned kLargestSize = 64;

struct SizeName {
    char text[16];
    std::uint8_t length;
};

constexpr SizeName sizeName(const char* s, bool upper)
{
    SizeName n{};
    for (; s[n.length] != 0; ++n.length)
        n.text[n.length] = upper && s[n.length] >= 'a' ? static_cast<char>(s[n.length] - 32)
                                                       : s[n.length];
    return n;
}

struct SizeNames {
    SizeName names[kLargestSize + 1][2] = {};
};

constexpr SizeNames makeSizeNames()
{
    SizeNames t;
    const struct {
        unsigned size;
        const char* name;
    } kSizes[] = {{1, "byte ptr "},   {2, "word ptr "},     {4, "dword ptr "},
                  {6, "fword ptr "},  {8, "qword ptr "},    {10, "tbyte ptr "},
                  {16, "xmmword ptr "}, {32, "ymmword ptr "},
                  {64, "zmmword ptr "}};
    for (const auto& s : kSizes)
        for (unsigned upper = 0; upper < 2; ++upper)
            t.names[s.size][upper] = sizeName(s.name, upper != 0);
    return t;
}

constexpr SizeNames kSizeNames = makeSizeNames();

Writer writeMemory(Writer w, const Operand& o)
{
    const MemoryRef& m = o.mem;
    if (o.size <= kLargestSize) {
        const SizeName& size = kSizeNames.names[o.size][w.upper() ? 1 : 0];
        w.block<sizeof size.text>(size.text, size.length);
    }
    if (m.segment != Register::None) {
        w.reg(m.segment);
        w.put(':');
    }
    w.put('[');
    bool any = false;
    if (m.base != Register::None) {
        w.reg(m.base);
        any = true;
    }
    if (m.index != Register::None || m.noIndexSib) {
        if (any)
            w.put('+');
        w.reg(m.noIndexSib ? kNoIndexRegister : m.index);
        // *1 keeps an index without a base from reading back as a base; EIZ always has its factor.
        if (m.scale > 1 || m.base == Register::None || m.noIndexSib) {
            w.put('*');
            w.put(static_cast<char>('0' + m.scale));
        }
        any = true;
    }
    if (!any) {
        std::uint32_t mask = m.addressSize == 16 ? 0xFFFF : 0xFFFFFFFF;
        w.field(static_cast<std::uint32_t>(m.disp) & mask, m.dispSize);
    } else if (m.dispSize != 0) {
        std::uint32_t v = static_cast<std::uint32_t>(m.disp);
        if (m.disp < 0) {
            w.put('-');
            v = 0u - v;
        } else {
            w.put('+');
        }
        w.field(v, m.dispSize);
    }
    w.put(']');
    return w;
}

Writer writeOperand(Writer w, const Operand& o)
{
    switch (o.type) {
    case OperandType::Register: w.reg(o.reg); break;
    case OperandType::Memory: return writeMemory(w, o);
    case OperandType::Immediate: w.field(o.imm, o.size != 0 ? o.size : 1); break;
    case OperandType::Relative: w.hex(o.imm, 8); break;
    case OperandType::Far:
        w.word("far ");
        w.field(o.selector, 2);
        w.put(':');
        w.hex(o.imm, 8);
        break;
    case OperandType::None: break;
    }
    return w;
}

// A string instruction whose memory operands are the default DS:[ESI] and ES:[EDI].
bool hasDefaultStringOperands(const Instruction& insn)
{
    for (unsigned i = 0; i < insn.operandCount; ++i) {
        const Operand& o = insn.operands[i];
        if (o.type != OperandType::Memory)
            continue;
        bool esDestination = regNumber(o.mem.base) == 7;
        bool defaultSegment = esDestination ? true : o.mem.segment == Register::None;
        if (o.mem.addressSize != 32 || !defaultSegment)
            return false;
    }
    return true;
}

Writer writeDataBytes(Writer w, const Instruction& insn)
{
    w.word("db ");
    for (unsigned i = 0; i < insn.length; ++i) {
        if (i != 0)
            w.separator();
        w.hex(insn.bytes[i], 2);
    }
    return w;
}

// F2 and F3 as lock elision hints: before a locked instruction, XCHG with memory (locked
// without the prefix) and, F3 only, a MOV to memory, which ends an elided section.
bool elisionHint(const Instruction& insn, const Form& form)
{
    if (insn.operandCount == 0 || insn.operands[0].type != OperandType::Memory)
        return false;
    if ((insn.prefixes & kPrefixLock) != 0)
        return true;
    if (form.map != kMapOne)
        return false;
    if (form.opcode == 0x86 || form.opcode == 0x87)
        return true;
    bool store = form.opcode == 0x88 || form.opcode == 0x89 || form.opcode == 0xC6 || form.opcode == 0xC7;
    return store && (insn.prefixes & kPrefixRep) != 0;
}

// F2 before a near branch: MPX's BND, which keeps the bounds.
bool boundsHint(const Instruction& insn, const Form& form)
{
    if ((insn.prefixes & kPrefixRepne) == 0)
        return false;
    unsigned op = form.opcode;
    if (form.map == kMap0F)
        return op >= 0x80 && op <= 0x8F;
    if (form.map != kMapOne)
        return false;
    return (op >= 0x70 && op <= 0x7F) || op == 0xE8 || op == 0xE9 || op == 0xEB || op == 0xC2 || op == 0xC3 ||
           (op == 0xFF && (form.modrmValue == 2 || form.modrmValue == 4));
}

// The prefixes a listing names (XACQUIRE, LOCK, REP and their kin).
Writer writePrefixes(Writer w, const Instruction& insn, const Form& form)
{
    const bool hint = (insn.prefixes & (kPrefixRep | kPrefixRepne)) != 0 && !isStringForm(form);
    if (hint && elisionHint(insn, form))
        w.word((insn.prefixes & kPrefixRep) != 0 ? "xrelease " : "xacquire ");
    else if (hint && boundsHint(insn, form))
        w.word("bnd ");
    if ((insn.prefixes & kPrefixLock) != 0)
        w.word("lock ");
    if ((form.flags & kFormRep) != 0 && (insn.prefixes & (kPrefixRep | kPrefixRepne)) != 0)
        w.word((insn.prefixes & kPrefixRep) != 0 ? "rep " : "repne ");
    if ((form.flags & kFormRepe) != 0 && (insn.prefixes & (kPrefixRep | kPrefixRepne)) != 0)
        w.word((insn.prefixes & kPrefixRep) != 0 ? "repe " : "repne ");
    return w;
}

// A string instruction: its operands are shown only where they are not the default DS:[ESI]
// and ES:[EDI].
Writer writeStringInstruction(Writer w, const Instruction& insn, const Form& form)
{
    if (hasDefaultStringOperands(insn)) {
        w.mnemonic(form);
        return w;
    }
    // MOVS BYTE PTR ES:[EDI],BYTE PTR FS:[ESI]: the mnemonic without its size letter.
    w.mnemonic(form, 1);
    bool first = true;
    for (unsigned i = 0; i < insn.operandCount; ++i) {
        const Operand& o = insn.operands[i];
        if (o.type != OperandType::Memory)
            continue;
        first ? w.put(' ') : w.separator();
        first = false;
        Operand shown = o;
        if (regNumber(o.mem.base) == 7)
            shown.mem.segment = makeRegister(RegClass::Segment, 0);
        w = writeMemory(w, shown);
    }
    return w;
}

// A near JMP or Jcc whose target a short one could reach says NEAR, or it would read back as the
// short form and move everything after it; so does a near CALL where the style asks.
bool saysNear(const Instruction& insn, const Form& form, const Operand& o, const FormatStyle& style)
{
    if ((form.flags & kFormShortTwin) == 0)
        return style.nearCalls && (form.flags & kFormCall) != 0;
    // The short form keeps the prefixes; with a 16-bit operand size its target wraps at 16 bits.
    const bool word = (insn.prefixes & kPrefixOpSize) != 0;
    const unsigned nearBytes = (form.map == kMapOne ? 1u : 2u) + (word ? 2u : 4u);
    const std::uint32_t distance = static_cast<std::uint32_t>(o.imm) - (insn.address + insn.length - nearBytes + 2);
    const std::int32_t shortDistance = word ? static_cast<std::int16_t>(distance) : static_cast<std::int32_t>(distance);
    return shortDistance >= -128 && shortDistance <= 127;
}

// The mnemonic with the predicate that its last operand names written into it (VCMPLTPD,
// VPCMPNLEUD, PCLMULHQLQDQ), as the manuals print it; `count` loses that operand. A value without
// a name keeps the plain mnemonic and the number.
[[gnu::noinline]] Writer writePredicated(Writer w, const Instruction& insn, const Form& form, unsigned& count)
{
    const Operand& last = insn.operands[count - 1];
    const char* name = last.type == OperandType::Immediate ? predicateName(form.predicate, mnemonicOf(form), last.imm)
                                                          : nullptr;
    if (name == nullptr) {
        w.mnemonic(form);
        return w;
    }
    w.mnemonic(form, form.nameLength - (form.predicate >> 4));
    w.word(name);
    w.word(predicateEnding(form.predicate, mnemonicOf(form)));
    --count;
    return w;
}

// An EVEX instruction: the mask and zeroing after the destination ({k1}{z}), a broadcast after
// its memory operand ({1to16}), the rounding mode as an operand after the registers ({rn-sae}),
// before an immediate.
[[gnu::noinline]] Writer writeEvexOperands(Writer w, const Instruction& insn, unsigned count)
{
    static constexpr const char* kRounding[] = {"", "{rn-sae}", "{rd-sae}", "{ru-sae}", "{rz-sae}", "{sae}"};
    const Decorations& dec = insn.decorations;
    unsigned roundingAt = count;
    while (roundingAt > 0 && insn.operands[roundingAt - 1].type == OperandType::Immediate)
        --roundingAt;
    for (unsigned i = 0; i < count; ++i) {
        i == 0 ? w.put(' ') : w.separator();
        if (i == roundingAt && dec.rounding != Rounding::None) {
            w.word(kRounding[static_cast<unsigned>(dec.rounding)]);
            w.separator();
        }
        const Operand& o = insn.operands[i];
        w = writeOperand(w, o);
        if (i == 0 && dec.mask != 0) {
            w.put('{');
            w.reg(makeRegister(RegClass::Mask, dec.mask));
            w.put('}');
        }
        if (i == 0 && dec.zeroing)
            w.word("{z}");
        if (o.type == OperandType::Memory && dec.broadcast != 0) {
            w.word("{1to");
            if (dec.broadcast >= 10)
                w.put(static_cast<char>('0' + dec.broadcast / 10));
            w.put(static_cast<char>('0' + dec.broadcast % 10));
            w.put('}');
        }
    }
    if (dec.rounding != Rounding::None && roundingAt == count) {
        w.separator();
        w.word(kRounding[static_cast<unsigned>(dec.rounding)]);
    }
    return w;
}

// The whole text into a buffer of at least kMaxInstructionText bytes.
std::uint32_t formatWhole(const Instruction& insn, const FormatStyle& style, char* out)
{
    Writer w(out, style);
    if (insn.status != DecodeStatus::Ok || insn.form >= kFormCount)
        return writeDataBytes(w, insn).finish(out);
    const Form& form = kForms[insn.form];
    unsigned count = insn.operandCount;
    if ((insn.prefixes & (kPrefixLock | kPrefixRep | kPrefixRepne)) != 0 ||
        (form.flags & (kFormRep | kFormRepe | kFormEvex)) != 0) {
        if ((form.flags & kFormEvex) != 0) {
            if (form.predicate != 0)
                w = writePredicated(w, insn, form, count);
            else
                w.mnemonic(form);
            return writeEvexOperands(w, insn, count).finish(out);
        }
        w = writePrefixes(w, insn, form);
        if (isStringForm(form))
            return writeStringInstruction(w, insn, form).finish(out);
    }

    if (form.predicate != 0)
        w = writePredicated(w, insn, form, count);
    else
        w.mnemonic(form);
    if (form.sizeSuffix && (insn.prefixes & kPrefixOpSize) != 0)
        w.put(w.upper() ? 'W' : 'w'); // PUSHW ES: the 66 no operand shows
    if ((form.flags & kFormUsualImm) != 0) {
        // AAM and AAD: their only operand is left out at its usual value (base 10).
        const OperandKind& k = kOperandKinds[form.operands[0]];
        if (count == 1 && insn.operands[0].imm == k.fixed)
            count = 0;
    }
    for (unsigned i = 0; i < count; ++i) {
        i == 0 ? w.put(' ') : w.separator();
        const Operand& o = insn.operands[i];
        if (o.type == OperandType::Register) {
            w.reg(o.reg);
            continue;
        }
        if (o.type == OperandType::Relative && saysNear(insn, form, o, style))
            w.word("near ");
        w = writeOperand(w, o);
    }
    return w.finish(out);
}

// A buffer shorter than kMaxInstructionText gets the text cut at its end. Out of line, so that
// the usual call, with room enough, takes no stack for the copy.
[[gnu::noinline]] std::uint32_t formatCut(const Instruction& insn, const FormatStyle& style, char* out,
                                          std::uint32_t capacity)
{
    char whole[kMaxInstructionText];
    std::uint32_t length = formatWhole(insn, style, whole);
    if (capacity == 0)
        return 0;
    if (length > capacity - 1)
        length = capacity - 1;
    __builtin_memcpy(out, whole, length);
    out[length] = 0;
    return length;
}

} // namespace

std::uint32_t formatInstruction(const Instruction& insn, const FormatStyle& style, char* out,
                                std::uint32_t capacity)
{
    if (capacity >= kMaxInstructionText)
        return formatWhole(insn, style, out);
    return formatCut(insn, style, out, capacity);
}

} // namespace x86
