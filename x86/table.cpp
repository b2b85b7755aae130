// Compiles the readable instruction table into Forms and lookups while the program is compiled,
// so there is no generated file to keep current and no start-up cost.
#include "x86/table.h"

#include "x86/instruction.h"
#include "x86/instruction_rows.h"
#include "x86/operand_kinds.h"
#include "x86/predicates.h"

namespace x86 {
namespace {

// Turns the text rows of instruction_rows.h into Form records, a zero-terminated name pool and
// several lookup tables, all as constexpr values. countRows sizes the arrays first, then compile
// parses each row, expands every "cc" row into 16 forms and sorts form indices by name. The later
// tables are built only from kCompiled: a hash of mnemonic runs for formsNamed, a per-opcode index
// for formsForOpcode and findForm, and per-opcode lookups for legacy code with no prefix. A row
// that cannot be read fails the build through BadInstructionRow. In kConditionNames, a name's
// index is the value compile adds to the row's opcode.
constexpr const char* kConditionNames[16] = {
    "O", "NO", "B", "AE", "E", "NE", "BE", "A", "S", "NS", "P", "NP", "L", "GE", "LE", "G",
};

// parseAttributes accepts a row only if its first attribute word is exactly one of these names.
constexpr const char* kCpuNames[] = {
    "386", "486", "586", "686", "X87", "MMX", "SSE", "SSE2", "SSE3", "SSSE3", "SSE41", "SSE42",
    "POPCNT", "LZCNT", "MOVBE", "AES", "CLMUL", "AVX", "AVX2", "FMA", "BMI1", "BMI2", "RDRAND",
    "RDSEED", "RTM", "SSE4A", "VMX", "CLWB", "RDPID", "AVX512F", "AVX512BW", "AVX512DQ", "3DNOW",
    "3DNOWA", "XOP", "FMA4", "TBM", "LWP", "PADLOCK", "AVX512CD", "AVX512ER", "AVX512VNNI",
    "AVX512BF16", "AVX5124VNNIW", "AVX5124FMAPS", "AVX512VP2INTERSECT", "AVX512BITALG",
    "AVX512VPOPCNTDQ", "AVX512VBMI", "AVX512VBMI2", "AVX512IFMA", "AVX512FP16", "GFNI", "VAES",
    "VPCLMULQDQ", "KEYLOCKER", "ENQCMD", "PTWRITE", "AVX512PF", "AVXNECONVERT", "AVXVNNIINT8", "MPX", "AVXIFMA", "RAOINT",
};

// A view into the row text, given by pointer and length; it is not zero-terminated, so every
// comparison is bounded by n.
struct Span {
    const char* p;
    unsigned n;
    constexpr bool is(const char* s) const
    {
        // Fails as soon as s runs past n or differs; for example, Span "VEX" against "VE" leaves
        // the loop at i == 2 and returns false because i != n.
        unsigned i = 0;
        for (; s[i] != 0; ++i)
            if (i >= n || p[i] != s[i])
                return false;
        return i == n;
    }
    // Like is, but the span may go on past s.
    constexpr bool startsWith(const char* s) const
    {
        for (unsigned i = 0; s[i] != 0; ++i)
            if (i >= n || p[i] != s[i])
                return false;
        return true;
    }
};

constexpr bool isSpace(char c) { return c == ' ' || c == '\t'; }

// Only spaces and tabs are stripped, from both ends.
constexpr Span trim(Span s)
{
    while (s.n > 0 && isSpace(s.p[0])) {
        ++s.p;
        --s.n;
    }
    while (s.n > 0 && isSpace(s.p[s.n - 1]))
        --s.n;
    return s;
}

// Splits off the text up to `sep` (or the end); s keeps the rest after the separator.
constexpr Span take(Span& s, char sep)
{
    unsigned i = 0;
    while (i < s.n && s.p[i] != sep)
        ++i;
    // Example: s = "ab|cd" with sep '|' gives head "ab" and leaves s = "cd"; with no separator the
    // whole span is returned and s becomes empty.
    Span head{s.p, i};
    // One extra byte is skipped only when the separator was found, so the separator belongs to
    // neither part.
    s.p += i < s.n ? i + 1 : i;
    s.n -= i < s.n ? i + 1 : i;
    return head;
}

// Skips leading blanks and cuts at the next blank; the remainder keeps that blank. An empty result
// is what the callers' loops use to stop.
constexpr Span takeWord(Span& s)
{
    s = trim(s);
    unsigned i = 0;
    while (i < s.n && !isSpace(s.p[i]))
        ++i;
    Span w{s.p, i};
    s.p += i;
    s.n -= i;
    return w;
}

// Only upper-case hex digits are accepted; 'a' to 'f' give -1.
constexpr int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Reads only the first two characters, so "B8+r" yields 0xB8; callers check what follows. Example:
// "0F" gives 0*16 + 15 = 15.
constexpr int hexByte(Span w)
{
    if (w.n < 2 || hexDigit(w.p[0]) < 0 || hexDigit(w.p[1]) < 0)
        return -1;
    return hexDigit(w.p[0]) * 16 + hexDigit(w.p[1]);
}

// Calls f(line, number) for every table row (not blank, not a comment), with its line number in
// instruction_rows.h.
template <typename F> constexpr void forEachRow(F f)
{
    // sizeof counts the whole array; the -1 leaves out its final zero byte.
    Span all{kInstructionRows, sizeof(kInstructionRows) - 1};
    // number goes up for blank and comment lines too, so it stays equal to the file line of each
    // row.
    for (unsigned number = kInstructionRowsLine; all.n > 0; ++number) {
        Span line = trim(take(all, '\n'));
        // Checked after trimming, so an indented '#' still marks a comment.
        if (line.n == 0 || line.p[0] == '#')
            continue;
        f(line, number);
    }
}

// Any lower-case "cc" pair, anywhere in the name, makes the row a 16-form conditional row.
constexpr bool hasConditionSlot(Span mnemonic)
{
    for (unsigned i = 0; i + 1 < mnemonic.n; ++i)
        if (mnemonic.p[i] == 'c' && mnemonic.p[i + 1] == 'c')
            return true;
    return false;
}

struct Sizes {
    unsigned forms = 0;
    unsigned names = 0;
};

// Must predict exactly what compile writes, or the arrays in Compiled are the wrong size. Example:
// "Jcc" with "NE" needs 3 - 2 + 2 + 1 = 4 bytes, "JNE" and its terminating zero.
constexpr Sizes countRows()
{
    Sizes s;
    forEachRow([&](Span line, unsigned) {
        Span mnemonic = trim(take(line, '|'));
        if (hasConditionSlot(mnemonic)) {
            s.forms += 16;
            for (const char* cc : kConditionNames) {
                unsigned n = 0;
                while (cc[n] != 0)
                    ++n;
                s.names += mnemonic.n - 2 + n + 1;
            }
        } else {
            s.forms += 1;
            s.names += mnemonic.n + 1;
        }
    });
    return s;
}

// Computed before Compiled, because its two counts give the sizes of Compiled's arrays.
constexpr Sizes kSizes = countRows();

struct Compiled {
    unsigned badLine = 0; // the line of the first row that could not be read, 0 when none
    // Forms in row order; the 16 forms of a conditional row are consecutive, in kConditionNames
    // order.
    Form forms[kSizes.forms] = {};
    // Padded so that the formatter may copy any mnemonic as one kNamePadding-byte block.
    char names[kSizes.names + kNamePadding] = {};
    char lowerNames[kSizes.names + kNamePadding] = {}; // the same names in lower case
    // Form indices ordered by name; filled by sortByName and read by markShortTwins, findNameRuns
    // and formsNamed.
    std::uint16_t byName[kSizes.forms] = {};
};

// A row is read into a Form; what cannot be read marks the row bad, and the build names it.
struct Row {
    Form f{};
    bool bad = false;
};

// The search starts at 1, so index 0 is only ever returned for an unknown name, together with the
// bad mark.
constexpr std::uint8_t operandKindIndex(Span name, Row& row)
{
    for (unsigned i = 1; i < kOperandKindCount; ++i)
        if (name.is(kOperandKinds[i].name))
            return static_cast<std::uint8_t>(i);
    row.bad = true;
    return 0;
}

// VEX.L.pp.map.W, EVEX.L.pp.map.W, and XOP.L.map.W with XOP's maps 08, 09 and 0A.
constexpr void parseVex(Span token, Row& row)
{
    Form& f = row.f;
    // The shared 4-character offset below works because EVEX skips its 'E' first, making "EVEX."
    // read as "VEX."; xop and evex are tested before that shift.
    f.flags |= kFormVex;
    bool xop = token.startsWith("XOP.");
    bool evex = token.startsWith("EVEX.");
    if (evex) {
        f.flags |= kFormEvex;
        ++token.p;
        --token.n;
    }
    Span rest{token.p + 4, token.n - 4}; // after "VEX.", "EVEX." or "XOP."
    // A VEX row with no pp part means no prefix, and prefixMatches then requires pp == 0.
    f.prefix = MandatoryPrefix::None;
    while (rest.n > 0) {
        // Every dot-separated part must be one this chain knows, otherwise the row is bad.
        Span part = take(rest, '.');
        if (part.is("128") || part.is("L0") || part.is("LZ"))
            f.vexL = 0;
        else if (part.is("256") || part.is("L1"))
            f.vexL = 1;
        else if (part.is("LIG"))
            f.vexL = kAnyValue;
        else if (part.is("Lx"))
            f.vexL = kVexLBoth;
        else if (part.is("66"))
            f.prefix = MandatoryPrefix::P66;
        else if (part.is("F3"))
            f.prefix = MandatoryPrefix::PF3;
        else if (part.is("F2"))
            f.prefix = MandatoryPrefix::PF2;
        else if (part.is("512") || part.is("L2"))
            f.vexL = 2;
        else if (part.is("0F") && !xop)
            f.map = evex ? kMapEvex0F : kMapVex0F;
        else if (part.is("0F38") && !xop)
            f.map = evex ? kMapEvex0F38 : kMapVex0F38;
        else if (part.is("0F3A") && !xop)
            f.map = evex ? kMapEvex0F3A : kMapVex0F3A;
        else if (evex && (part.is("MAP5") || part.is("MAP6")))
            f.map = part.p[3] == '5' ? kMapEvex5 : kMapEvex6;
        else if (xop && (part.is("08") || part.is("09") || part.is("0A")))
            f.map = static_cast<std::uint8_t>(kMapXop8 + (part.p[1] == '8' ? 0 : part.p[1] == '9' ? 1 : 2));
        else if (part.is("W0"))
            f.vexW = 0;
        else if (part.is("W1"))
            f.vexW = 1;
        else if (part.is("WIG"))
            f.vexW = kAnyValue;
        else
            row.bad = true;
    }
}

// The opcode byte is the first hex byte that is not taken as a mandatory prefix, an 0F escape or a
// 38/3A map byte. The bytes after it are a 3DNow! operation byte or a fixed ModRM byte.
constexpr void parseOpcode(Span s, Row& row)
{
    Form& f = row.f;
    bool escaped = false; // saw 0F
    // Starts false, since only parseVex sets kFormVex and it has not run yet; after a VEX, XOP or
    // EVEX word the next byte is the opcode.
    bool haveOpcode = (f.flags & kFormVex) != 0;
    while (true) {
        Span w = takeWord(s);
        if (w.n == 0)
            break;
        // The middle character tells 16 from 32: "o16" has '1' there.
        if (w.is("o16") || w.is("o32"))
            f.opSize = w.p[1] == '1' ? 16 : 32;
        else if (w.is("a16") || w.is("a32"))
            f.addrSize = w.p[1] == '1' ? 16 : 32;
        else if (w.is("NP"))
            f.prefix = MandatoryPrefix::None;
        else if (w.startsWith("VEX.") || w.startsWith("XOP.") || w.startsWith("EVEX.")) {
            parseVex(w, row);
            haveOpcode = false;
        } else if (w.is("/r"))
            f.modrm = ModrmUse::RegOperand;
        else if (w.is("/x"))
            f.modrm = ModrmUse::Ignored;
        else if (w.n == 2 && w.p[0] == '/' && w.p[1] >= '0' && w.p[1] <= '7') {
            f.modrm = ModrmUse::Extension;
            f.modrmValue = static_cast<std::uint8_t>(w.p[1] - '0');
        } else {
            int b = hexByte(w);
            if (b < 0) {
                row.bad = true;
                return;
            }
            // "+r" covers the eight opcodes from this byte; "+cc" is allowed here and compile adds
            // the condition index later.
            bool plusReg = w.n == 4 && w.p[2] == '+' && w.p[3] == 'r';
            bool plusCc = w.n == 5 && w.p[2] == '+' && w.p[3] == 'c' && w.p[4] == 'c';
            // 66, F2 or F3 counts as a mandatory prefix only before any opcode or escape, without
            // VEX, while no prefix or NP was given, and only if more words follow; a lone "F3"
            // becomes the opcode.
            if (!haveOpcode && !escaped && (f.flags & kFormVex) == 0 && w.n == 2 &&
                f.prefix == MandatoryPrefix::Any && (b == 0x66 || b == 0xF2 || b == 0xF3) &&
                s.n > 0) {
                f.prefix = b == 0x66 ? MandatoryPrefix::P66
                                     : (b == 0xF3 ? MandatoryPrefix::PF3 : MandatoryPrefix::PF2);
            } else if (!haveOpcode && (f.flags & kFormVex) == 0 && !escaped && b == 0x0F) {
                escaped = true;
                f.map = kMap0F;
            } else if (!haveOpcode && escaped && f.map == kMap0F && (b == 0x38 || b == 0x3A)) {
                f.map = b == 0x38 ? kMap0F38 : kMap0F3A;
            } else if (!haveOpcode) {
                f.opcode = static_cast<std::uint8_t>(b);
                haveOpcode = true;
                if (plusReg)
                    f.flags |= kFormPlusReg;
                else if (!plusCc && w.n != 2)
                    row.bad = true;
            } else if (f.map == kMap0F && f.opcode == 0x0F && f.modrm == ModrmUse::RegOperand) {
                // 3DNow!: the operation byte after the operands names the instruction.
                f.map = kMap3DNow;
                f.opcode = static_cast<std::uint8_t>(b);
            } else {
                // A fixed ModRM byte names registers (x87, 0F 01): the plain lookup counts on it.
                f.modrm = ModrmUse::Fixed;
                f.modrmValue = static_cast<std::uint8_t>(b);
                row.bad = row.bad || b < 0xC0;
            }
        }
    }
    // This also catches a VEX word that is not followed by an opcode byte.
    if (!haveOpcode)
        row.bad = true;
}

// Operands are separated by commas; an empty field gives no operands, and one more than
// kMaxOperands makes the row bad.
constexpr void parseOperands(Span s, Row& row)
{
    Form& f = row.f;
    s = trim(s);
    while (s.n > 0) {
        Span k = trim(take(s, ','));
        if (f.operandCount == kMaxOperands) {
            row.bad = true;
            return;
        }
        f.operands[f.operandCount++] = operandKindIndex(k, row);
    }
}

// What the decoder and the encoder need of the operands without looking at them one by one.
constexpr void deriveOperandFacts(Form& f)
{
    // Starts as RegOrMem; each later operand that sets rmAccess overwrites what an earlier one
    // set.
    f.rmAccess = Access::RegOrMem;
    // immBytes[variant] is the count of bytes after ModRM for one prefix combination. Bit 0 of
    // variant means a 16-bit operand size and bit 1 a 16-bit address size. Example: a Far operand
    // adds 2 + 2 = 4 bytes in variants 1 and 3 and 4 + 2 = 6 in variants 0 and 2.
    f.immBytes[0] = f.immBytes[1] = f.immBytes[2] = f.immBytes[3] = 0;
    for (unsigned i = 0; i < f.operandCount; ++i) {
        const OperandKind& k = kOperandKinds[f.operands[i]];
        if (k.loc == Loc::Rm && k.access != Access::RegOrMem)
            f.rmAccess = k.access;
        if (k.access == Access::RegAnyMod)
            f.rmAccess = Access::RegAnyMod;
        if (k.loc == Loc::Rel)
            f.flags |= k.size == 1 ? kFormRel : kFormRel | kFormNearRel;
        if (k.loc == Loc::Vvvv)
            f.flags |= kFormVvvv;
        if (partialVector(k))
            f.flags |= kFormPartialVector;
        if (k.loc == Loc::Imm && k.fixed != 0)
            f.flags |= kFormUsualImm;
        for (unsigned variant = 0; variant < 4; ++variant) {
            bool word = (variant & 1) != 0, addr16 = (variant & 2) != 0;
            unsigned n = 0;
            switch (k.loc) {
            case Loc::Imm:
            case Loc::Rel: n = resolveSize(k.size, word, 0); break;
            case Loc::Is4: n = 1; break; // Is4Low shares the byte
            case Loc::Far: n = (word ? 2 : 4) + 2; break;
            case Loc::Moffs: n = addr16 ? 2 : 4; break;
            default: break;
            }
            f.immBytes[variant] = static_cast<std::uint8_t>(f.immBytes[variant] + n);
        }
    }
}

// The extension a row names documents the table and is checked; the codec decodes and encodes
// every extension alike.
constexpr void parseAttributes(Span s, Row& row)
{
    // The first word must be a name from kCpuNames. Each later word must be known, or the row is
    // bad.
    Form& f = row.f;
    Span cpu = takeWord(s);
    bool found = false;
    for (const char* name : kCpuNames)
        found = found || cpu.is(name);
    row.bad = row.bad || !found;
    while (true) {
        Span w = takeWord(s);
        if (w.n == 0)
            break;
        if (w.is("lock"))
            f.flags |= kFormLock;
        else if (w.is("rep"))
            f.flags |= kFormRep;
        else if (w.is("repe"))
            f.flags |= kFormRepe;
        else if (w.is("dupdest"))
            f.flags |= kFormDestTwice;
        else if (w.is("call"))
            f.flags |= kFormCall;
        else if (w.is("k"))
            f.evex |= kEvexMask;
        else if (w.is("z"))
            f.evex |= kEvexZero;
        else if (w.is("er"))
            f.evex |= kEvexRounding;
        else if (w.is("sae"))
            f.evex |= kEvexSae;
        else if (w.is("b2") || w.is("b4") || w.is("b8"))
            f.evex = static_cast<std::uint8_t>(f.evex | (w.p[1] - '0'));
        else if (w.is("e1") || w.is("e2") || w.is("e4") || w.is("e8")) {
            f.evex = static_cast<std::uint8_t>(f.evex | (w.p[1] - '0'));
            f.flags |= kFormElementDisp8;
        } else if (w.is("distinct"))
            f.flags |= kFormDistinctDest;
        else
            row.bad = true;
    }
}

// Compares zero-terminated names in the style of strcmp, as unsigned bytes.
constexpr int compareNames(const char* a, const char* b)
{
    while (*a != 0 && *a == *b) {
        ++a;
        ++b;
    }
    return static_cast<unsigned char>(*a) - static_cast<unsigned char>(*b);
}

// Bottom-up merge sort. Equal names take the left element first, so forms of one mnemonic keep
// their row order.
constexpr void sortByName(Compiled& c)
{
    // Stable merge sort of form indices by mnemonic.
    std::uint16_t tmp[kSizes.forms] = {};
    for (unsigned i = 0; i < kSizes.forms; ++i)
        c.byName[i] = static_cast<std::uint16_t>(i);
    for (unsigned width = 1; width < kSizes.forms; width *= 2) {
        for (unsigned lo = 0; lo < kSizes.forms; lo += 2 * width) {
            // mid and hi are clamped to the form count for the last, partial run of each pass.
            unsigned mid = lo + width < kSizes.forms ? lo + width : kSizes.forms;
            unsigned hi = lo + 2 * width < kSizes.forms ? lo + 2 * width : kSizes.forms;
            unsigned i = lo, j = mid, k = lo;
            while (i < mid && j < hi) {
                bool takeRight = compareNames(c.names + c.forms[c.byName[j]].name,
                                              c.names + c.forms[c.byName[i]].name) < 0;
                tmp[k++] = takeRight ? c.byName[j++] : c.byName[i++];
            }
            while (i < mid)
                tmp[k++] = c.byName[i++];
            while (j < hi)
                tmp[k++] = c.byName[j++];
        }
        // tmp is completely rewritten in each pass, since every index lies in some [lo, hi) run.
        for (unsigned i = 0; i < kSizes.forms; ++i)
            c.byName[i] = tmp[i];
    }
}

// A near JMP or Jcc whose mnemonic also has a short form: a listing says NEAR where the short one
// would reach, so that the text reads back to the same length.
constexpr void markShortTwins(Compiled& c)
{
    // Walks the runs of equal names in byName, which are adjacent only because sortByName has
    // already run.
    for (unsigned i = 0; i < kSizes.forms;) {
        unsigned end = i + 1;
        while (end < kSizes.forms && compareNames(c.names + c.forms[c.byName[end]].name,
                                                  c.names + c.forms[c.byName[i]].name) == 0)
            ++end;
        bool hasShort = false;
        for (unsigned j = i; j < end; ++j) {
            const Form& f = c.forms[c.byName[j]];
            // A short form is one with kFormRel but without kFormNearRel, i.e. a one-byte
            // displacement.
            hasShort = hasShort || ((f.flags & kFormRel) != 0 && (f.flags & kFormNearRel) == 0);
        }
        for (unsigned j = i; j < end && hasShort; ++j)
            if ((c.forms[c.byName[j]].flags & kFormNearRel) != 0)
                c.forms[c.byName[j]].flags |= kFormShortTwin;
        i = end;
    }
}

// A form of a size-suffixed mnemonic whose operands do not show the operand size (no register or
// memory operand of it).
constexpr bool takesSizeSuffix(const Form& f, Span mnemonic)
{
    // A form that fixes its operand size with o16 or o32 never takes a suffix.
    if (f.opSize != kAnyValue)
        return false;
    bool named = false;
    for (const char* name : kSizeSuffixed)
        named = named || mnemonic.is(name);
    for (unsigned i = 0; i < f.operandCount && named; ++i) {
        const OperandKind& k = kOperandKinds[f.operands[i]];
        // A GprV register, or an rm operand of size kSizeV, already shows the operand size.
        if (k.regs == RegSet::GprV || (k.loc == Loc::Rm && k.size == kSizeV))
            return false;
    }
    return named;
}

constexpr Compiled compile()
{
    Compiled c;
    unsigned formCount = 0;
    unsigned nameEnd = 0;
    forEachRow([&](Span line, unsigned number) {
        Span mnemonic = trim(take(line, '|'));
        Span opcode = trim(take(line, '|'));
        Span operands = trim(take(line, '|'));
        Span attributes = trim(line);
        Row row;
        Form& base = row.f;
        // The defaults are Any, so parsing only narrows what a form accepts.
        base.prefix = MandatoryPrefix::Any;
        base.opSize = kAnyValue;
        base.addrSize = kAnyValue;
        base.vexL = kAnyValue;
        base.vexW = kAnyValue;
        parseOpcode(opcode, row);
        parseOperands(operands, row);
        parseAttributes(attributes, row);
        // Runs after parseOperands, since it reads the operand kinds.
        deriveOperandFacts(base);
        // The kNamePadding limit keeps the formatter's one-block copy of a name within the padded
        // pool.
        row.bad = row.bad || mnemonic.n == 0 || mnemonic.n > kNamePadding;
        // Only the first bad row is kept; BadInstructionRow reports that one.
        if (row.bad && c.badLine == 0)
            c.badLine = number;
        bool conditional = hasConditionSlot(mnemonic);
        // Example: "Jcc" with opcode 0x70 gives, for cc = 5, the name "JNE" and opcode 0x75.
        for (unsigned cc = 0; cc < (conditional ? 16u : 1u); ++cc) {
            Form f = base;
            f.name = static_cast<std::uint16_t>(nameEnd);
            for (unsigned i = 0; i < mnemonic.n; ++i) {
                if (conditional && mnemonic.p[i] == 'c' && mnemonic.p[i + 1] == 'c') {
                    for (const char* n = kConditionNames[cc]; *n != 0; ++n)
                        c.names[nameEnd++] = *n;
                    ++i;
                } else {
                    c.names[nameEnd++] = mnemonic.p[i];
                }
            }
            // The length excludes the terminating zero written next.
            f.nameLength = static_cast<std::uint8_t>(nameEnd - f.name);
            c.names[nameEnd++] = 0;
            // A predicate is looked up, from the expanded name, only for forms whose last operand
            // is an immediate.
            if (f.operandCount != 0 && kOperandKinds[f.operands[f.operandCount - 1]].loc == Loc::Imm)
                f.predicate = predicateOfMnemonic(c.names + f.name, f.nameLength);
            f.sizeSuffix = takesSizeSuffix(f, mnemonic);
            if (conditional)
                f.opcode = static_cast<std::uint8_t>(f.opcode + cc);
            c.forms[formCount++] = f;
        }
    });
    // Only ASCII upper-case letters change, by adding 32; the padding stays zero.
    for (unsigned i = 0; i < kSizes.names; ++i) {
        char ch = c.names[i];
        c.lowerNames[i] = ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch + 32) : ch;
    }
    // Sorting must come before markShortTwins and before findNameRuns, since both rely on equal
    // names being adjacent.
    sortByName(c);
    markShortTwins(c);
    return c;
}

constexpr Compiled kCompiled = compile();

// A row the table cannot read stops the build here, with its line of instruction_rows.h as this
// template's argument in the compiler's message.
template <unsigned Line> struct BadInstructionRow {
    static_assert(Line == 0, "instruction_rows.h: the row on the line named by BadInstructionRow<line> cannot be read");
};
// Explicitly instantiating the template with badLine evaluates the static_assert, which passes
// only when badLine is 0.
template struct BadInstructionRow<kCompiled.badLine>;

// The forms of each mnemonic, a run of byName, found by a hash of the name.
constexpr unsigned kNameSlots = 4096;

// FNV-1a over the name bytes, masked to the slot count; the mask needs kNameSlots to be a power of
// two.
constexpr std::uint32_t nameHash(const char* name, std::uint32_t length)
{
    std::uint32_t h = 2166136261u;
    for (std::uint32_t i = 0; i < length; ++i)
        h = (h ^ static_cast<unsigned char>(name[i])) * 16777619u;
    return h & (kNameSlots - 1);
}

struct NameRuns {
    // Zero marks an empty slot, which is why the stored index is one more than the real one.
    std::uint16_t first[kNameSlots] = {}; // byName index of the run's first form + 1; 0 = empty
    std::uint16_t count[kNameSlots] = {};
};

// Each distinct mnemonic takes one slot, found by linear probing from its hash, so there must be
// more slots than distinct names.
constexpr NameRuns findNameRuns()
{
    NameRuns t;
    for (unsigned i = 0; i < kSizes.forms;) {
        const Form& f = kCompiled.forms[kCompiled.byName[i]];
        const char* name = kCompiled.names + f.name;
        unsigned end = i + 1;
        while (end < kSizes.forms && compareNames(kCompiled.names + kCompiled.forms[kCompiled.byName[end]].name, name) == 0)
            ++end;
        unsigned slot = nameHash(name, f.nameLength);
        while (t.first[slot] != 0)
            slot = (slot + 1) & (kNameSlots - 1);
        t.first[slot] = static_cast<std::uint16_t>(i + 1);
        t.count[slot] = static_cast<std::uint16_t>(end - i);
        i = end;
    }
    return t;
}

constexpr NameRuns kNameRuns = findNameRuns();

constexpr unsigned countOpcodeEntries()
{
    unsigned n = 0;
    for (const Form& f : kCompiled.forms)
        n += (f.flags & kFormPlusReg) != 0 ? 8 : 1;
    return n;
}

constexpr unsigned kOpcodeEntries = countOpcodeEntries();
// Each map and opcode has two keys: forms with a mandatory prefix or NP (0), then forms that
// accept any prefix (1).
constexpr unsigned kSlotKeys = kMapCount * 256 * 2;

struct OpcodeIndex {
    std::uint16_t forms[kOpcodeEntries] = {};
    // Holds one more entry than there are opcodes, so first[slot + 1] ends the range of the last
    // opcode too.
    std::uint16_t first[kMapCount * 256 + 1] = {};
};

// Key of a form under one of its opcodes: forms with a mandatory prefix (or NP) sort before
// the others of the same opcode.
constexpr unsigned slotKey(const Form& f, unsigned opcode)
{
    return (f.map * 256u + opcode) * 2u + (f.prefix == MandatoryPrefix::Any ? 1u : 0u);
}

constexpr OpcodeIndex indexByOpcode()
{
    // A stable counting sort; a +r form is entered under each of its eight opcodes.
    OpcodeIndex index;
    // Counts are stored one key higher; after the running sum, counts[k] is the number of entries
    // with a smaller key, which is where key k starts.
    unsigned counts[kSlotKeys + 1] = {};
    for (const Form& f : kCompiled.forms)
        for (unsigned r = 0; r < ((f.flags & kFormPlusReg) != 0 ? 8u : 1u); ++r)
            ++counts[slotKey(f, f.opcode + r) + 1];
    for (unsigned k = 0; k < kSlotKeys; ++k)
        counts[k + 1] += counts[k];
    for (unsigned slot = 0; slot <= kMapCount * 256; ++slot)
        index.first[slot] = static_cast<std::uint16_t>(counts[slot * 2]);
    // Forms are placed in index order, so equal keys keep table order and the sort is stable.
    for (unsigned i = 0; i < kSizes.forms; ++i) {
        const Form& f = kCompiled.forms[i];
        for (unsigned r = 0; r < ((f.flags & kFormPlusReg) != 0 ? 8u : 1u); ++r)
            index.forms[counts[slotKey(f, f.opcode + r)]++] = static_cast<std::uint16_t>(i);
    }
    return index;
}

constexpr OpcodeIndex kOpcodeIndex = indexByOpcode();

// Example: map 1, opcode 0x90 reads slot 256 + 0x90 and its successor.
constexpr FormRange opcodeForms(unsigned map, unsigned opcode)
{
    unsigned slot = map * 256 + opcode;
    return {kOpcodeIndex.forms + kOpcodeIndex.first[slot],
            static_cast<std::uint32_t>(kOpcodeIndex.first[slot + 1] - kOpcodeIndex.first[slot])};
}

constexpr bool prefixMatches(const Form& f, const EncodingFacts& e)
{
    // For VEX, pp picks None, 66, F3 or F2, and the form's prefix must equal it exactly.
    if (e.vex) {
        constexpr MandatoryPrefix kPp[4] = {MandatoryPrefix::None, MandatoryPrefix::P66,
                                            MandatoryPrefix::PF3, MandatoryPrefix::PF2};
        return f.prefix == kPp[e.vexPp];
    }
    switch (f.prefix) {
    case MandatoryPrefix::Any: return true;
    // NP forms reject both 66 and a rep byte, while F3 and F2 forms accept either way regarding
    // 66.
    case MandatoryPrefix::None: return !e.opSize && e.rep == 0;
    case MandatoryPrefix::P66: return e.opSize && e.rep == 0;
    case MandatoryPrefix::PF3: return e.rep == 0xF3;
    case MandatoryPrefix::PF2: return e.rep == 0xF2;
    }
    return false;
}

constexpr bool formMatches(const Form& f, const EncodingFacts& e)
{
    // A +r form accepts the eight opcodes that start at its base opcode.
    if (f.opcode != e.opcode && ((f.flags & kFormPlusReg) == 0 || e.opcode - f.opcode >= 8))
        return false;
    if (!prefixMatches(f, e))
        return false;
    // A 66 that is the form's mandatory prefix does not switch the operand size to 16.
    bool opSize16 = e.opSize && f.prefix != MandatoryPrefix::P66;
    if (f.opSize != kAnyValue && (f.opSize == 16) != opSize16)
        return false;
    if (f.addrSize != kAnyValue && (f.addrSize == 16) != e.addrSize)
        return false;
    if (e.vex) {
        // EVEX.b on registers makes L'L the rounding mode and the length 512, which only forms
        // with rounding or SAE accept.
        if (e.evexRegisterB && (f.evex & (kEvexRounding | kEvexSae)) == 0)
            return false;
        // L is checked only when the form gives a concrete length of 0 to 2.
        if (f.vexL <= 2 && f.vexL != (e.evexRegisterB ? 2 : e.vexL))
            return false;
        if (f.vexW != kAnyValue && f.vexW != e.vexW)
            return false;
        // A form without a vvvv operand rejects an encoding that uses vvvv.
        if ((f.flags & kFormVvvv) == 0 && e.vexVvvvUsed)
            return false;
    }
    if (e.hasModrm) {
        // mod == 3, the register form.
        bool registerForm = e.modrm >= 0xC0;
        if (f.modrm == ModrmUse::Extension && ((e.modrm >> 3) & 7) != f.modrmValue)
            return false;
        if (f.modrm == ModrmUse::Fixed && e.modrm != f.modrmValue)
            return false;
        if (f.rmAccess == Access::MemOnly && registerForm)
            return false;
        if (f.rmAccess == Access::RegOnly && !registerForm)
            return false;
    }
    return true;
}

// The first match wins: prefixed forms come before any-prefix forms, then table order decides.
constexpr std::uint16_t searchForm(const EncodingFacts& e)
{
    FormRange candidates = opcodeForms(e.map, e.opcode);
    for (std::uint32_t i = 0; i < candidates.count; ++i)
        if (formMatches(kCompiled.forms[candidates.first[i]], e))
            return candidates.first[i];
    return kNoForm;
}

// Most real code is one-byte and 0F opcodes without 66, 67, F2, F3 or VEX. For those the form
// follows from the opcode, ModRM.reg and whether rm is a register, except where a form names the
// whole ModRM byte (x87, 0F 01): there the register forms have a row of their own, by the low six
// bits of ModRM. All of it is looked up here while compiling.
constexpr bool hasFixedModrm(unsigned map, unsigned opcode)
{
    FormRange candidates = opcodeForms(map, opcode);
    bool fixed = false;
    for (std::uint32_t i = 0; i < candidates.count; ++i)
        fixed |= kCompiled.forms[candidates.first[i]].modrm == ModrmUse::Fixed;
    return fixed;
}

// Covers the same maps as findPlainForms, so the count matches the rows it fills into fixed.
constexpr unsigned countFixedModrmOpcodes()
{
    unsigned n = 0;
    for (unsigned map = kMapOne; map <= kMap0F; ++map)
        for (unsigned opcode = 0; opcode < 256; ++opcode)
            n += hasFixedModrm(map, opcode) ? 1 : 0;
    return n;
}

constexpr unsigned kFixedModrmOpcodes = countFixedModrmOpcodes();
// Form indices must stay below kFixedModrmRow, so that this bit can mark an entry as a fixed row
// number.
static_assert(kSizes.forms < kFixedModrmRow && kFixedModrmOpcodes < 0x4000);

struct PlainLookups {
    PlainForms plain;
    // One row per fixed-ModRM opcode, indexed by ModRM's low six bits (reg and rm) in the register
    // form.
    std::uint16_t fixed[kFixedModrmOpcodes][64] = {};
};

// The opcodes of the two-byte map that take no ModRM byte; used for opcodes the table lacks.
constexpr bool twoByteOpcodeHasModrm(unsigned op)
{
    return !((op >= 0x05 && op <= 0x0B) || op == 0x0E || (op >= 0x30 && op <= 0x37) ||
             op == 0x77 || (op >= 0x80 && op <= 0x8F) || (op >= 0xA0 && op <= 0xA2) ||
             (op >= 0xA8 && op <= 0xAA) || (op >= 0xC8 && op <= 0xCF));
}

// What the decoder needs to know of an opcode before it has named the form.
constexpr std::uint8_t opcodeFlags(unsigned map, unsigned opcode)
{
    if (map == kMap3DNow) // its reader has read ModRM before the operation byte
        return 0;
    FormRange candidates = opcodeForms(map, opcode);
    // With no forms, ModRM is assumed for every map other than the one-byte map, 0F and VEX 0F;
    // those three use the two-byte list.
    if (candidates.count == 0) {
        bool legacyLike = map == kMapOne || map == kMap0F || map == kMapVex0F;
        return !legacyLike || twoByteOpcodeHasModrm(opcode) ? kOpcodeModrm : 0;
    }
    // Only the first form of the opcode decides the flags.
    const Form& first = kCompiled.forms[candidates.first[0]];
    std::uint8_t flags = 0;
    if (first.modrm != ModrmUse::None)
        flags |= kOpcodeModrm;
    if (first.rmAccess == Access::RegAnyMod)
        flags |= kOpcodeRmAnyMod;
    return flags;
}

// Builds facts for an encoding with only map, opcode, ModRM and whether ModRM is present set.
constexpr std::uint16_t searchPlainForm(unsigned map, unsigned opcode, unsigned modrm)
{
    EncodingFacts e;
    e.map = static_cast<std::uint8_t>(map);
    e.opcode = static_cast<std::uint8_t>(opcode);
    e.hasModrm = (opcodeFlags(map, opcode) & kOpcodeModrm) != 0;
    e.modrm = static_cast<std::uint8_t>(modrm);
    return searchForm(e);
}

// For each map, opcode and reg, [0] holds the memory form (mod 0, rm 0) and [1] the register form.
// For a fixed opcode, [1] holds kFixedModrmRow | row instead. Example: if D9 is row n,
// fixed[n][0x28] is the form for ModRM 0xC0 | 0x28 = 0xE8.
constexpr PlainLookups findPlainForms()
{
    PlainLookups t{};
    unsigned fixedRows = 0;
    for (unsigned map = kMapOne; map <= kMap0F; ++map)
        for (unsigned opcode = 0; opcode < 256; ++opcode) {
            bool fixed = hasFixedModrm(map, opcode);
            for (unsigned reg = 0; reg < 8; ++reg) {
                t.plain.form[map][opcode][reg][0] = searchPlainForm(map, opcode, reg << 3);
                t.plain.form[map][opcode][reg][1] =
                    fixed ? static_cast<std::uint16_t>(kFixedModrmRow | fixedRows)
                          : searchPlainForm(map, opcode, 0xC0 | reg << 3);
            }
            if (fixed) {
                for (unsigned low = 0; low < 64; ++low)
                    t.fixed[fixedRows][low] = searchPlainForm(map, opcode, 0xC0 | low);
                ++fixedRows;
            }
        }
    return t;
}

constexpr PlainLookups kPlainLookups = findPlainForms();

struct OpcodeFlagTable {
    std::uint8_t flags[kMapCount * 256] = {};
};

// Covers every map, including the VEX, EVEX, XOP and 3DNow! maps.
constexpr OpcodeFlagTable findOpcodeFlags()
{
    OpcodeFlagTable t;
    for (unsigned map = 0; map < kMapCount; ++map)
        for (unsigned opcode = 0; opcode < 256; ++opcode)
            t.flags[map * 256 + opcode] = opcodeFlags(map, opcode);
    return t;
}

constexpr OpcodeFlagTable kOpcodeFlagTable = findOpcodeFlags();

} // namespace

// The public names point into the constexpr tables built above.
const Form* const kForms = kCompiled.forms;
const std::uint32_t kFormCount = kSizes.forms;
const char* const kFormNames = kCompiled.names;
const char* const kFormNamesLower = kCompiled.lowerNames;

const PlainForms& kPlainForms = kPlainLookups.plain;
// A plain entry with kFixedModrmRow set is read as a row number in this table.
const std::uint16_t (*const kFixedModrmForms)[64] = kPlainLookups.fixed;
const std::uint8_t* const kOpcodeFlags = kOpcodeFlagTable.flags;

FormRange formsForOpcode(unsigned map, unsigned opcode) { return opcodeForms(map, opcode); }

std::uint16_t findForm(const EncodingFacts& e) { return searchForm(e); }

// Probes from the name's hash until an empty slot. The exact length and byte match keep a prefix
// of a longer name from matching, and the match is case-sensitive.
FormRange formsNamed(const char* name, std::uint32_t length)
{
    for (unsigned slot = nameHash(name, length); kNameRuns.first[slot] != 0; slot = (slot + 1) & (kNameSlots - 1)) {
        const std::uint16_t* run = kCompiled.byName + kNameRuns.first[slot] - 1;
        const Form& f = kCompiled.forms[*run];
        const char* m = kCompiled.names + f.name;
        std::uint32_t same = 0;
        while (same < length && m[same] == name[same])
            ++same;
        if (f.nameLength == length && same == length)
            return {run, kNameRuns.count[slot]};
    }
    // A miss gives an empty range.
    return {kCompiled.byName, 0};
}

const char* formMnemonic(std::uint16_t form)
{
    // An index outside the table gives an empty string.
    return form < kSizes.forms ? kCompiled.names + kCompiled.forms[form].name : "";
}

} // namespace x86
