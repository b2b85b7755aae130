#include "x86/listing.h"

#include "x86/assembler.h"
#include "x86/operand_kinds.h"
#include "x86/read_back_memo.h"
#include "x86/table.h"

namespace x86 {
namespace {

constexpr bool isLegacyPrefix(std::uint8_t b)
{
    return b == 0x26 || b == 0x2E || b == 0x36 || b == 0x3E || b == 0x64 || b == 0x65 || b == 0x66 || b == 0x67 ||
           b == 0xF0 || b == 0xF2 || b == 0xF3;
}

bool nameIs(const Form& form, const char* name)
{
    const char* m = mnemonicOf(form);
    unsigned i = 0;
    while (name[i] != 0 && m[i] == name[i])
        ++i;
    return name[i] == 0 && m[i] == 0;
}

bool hasMemoryDestination(const Instruction& insn)
{
    return insn.operandCount != 0 && insn.operands[0].type == OperandType::Memory;
}

// The legacy prefixes before the instruction's opcode or VEX prefix, without the one that is part
// of the opcode (66, F2 or F3 of an SSE form): the first `count` bytes, and where that one stands.
struct PrefixRun {
    unsigned count = 0;
    int mandatoryAt = -1;
};

PrefixRun prefixRun(const Instruction& insn, const Form& form)
{
    PrefixRun run;
    while (run.count < insn.length && isLegacyPrefix(insn.bytes[run.count]))
        ++run.count;
    const std::uint8_t mandatory = form.prefix == MandatoryPrefix::P66   ? 0x66
                                   : form.prefix == MandatoryPrefix::PF3 ? 0xF3
                                   : form.prefix == MandatoryPrefix::PF2 ? 0xF2
                                                                         : 0;
    for (unsigned i = 0; i < run.count; ++i)
        if (insn.bytes[i] == mandatory)
            run.mandatoryAt = static_cast<int>(i);
    return run;
}

// VEX.L or EVEX.L'L of a form that ignores the length, where it is not 0 (nor EVEX's rounding
// mode); `at` is where the VEX or EVEX prefix stands.
unsigned ignoredLength(const Instruction& insn, const Form& form, unsigned at)
{
    if (form.vexL != kAnyValue || at + 3 >= insn.length)
        return 0;
    const std::uint8_t escape = insn.bytes[at];
    if (escape == 0x62 && (form.flags & kFormEvex) != 0 && (insn.bytes[at + 3] & 0x10) == 0)
        return (insn.bytes[at + 3] >> 5) & 3;
    if ((form.flags & kFormVex) == 0)
        return 0;
    if (escape == 0xC5)
        return (insn.bytes[at + 1] >> 2) & 1;
    return escape == 0xC4 || escape == 0x8F ? (insn.bytes[at + 2] >> 2) & 1 : 0;
}

// The words that say what the bytes of `insn` are beyond its text: each true of the encoding,
// so that together they describe it; which of them the text needs is found by trying.
std::uint32_t wordsOf(const Instruction& insn)
{
    const Form& form = kForms[insn.form];
    std::uint32_t words = 0;
    const PrefixRun run = prefixRun(insn, form);
    if (run.count > (run.mandatoryAt >= 0 ? 1u : 0u))
        words |= kWordPrefixes;
    const unsigned at = run.count;
    if (at + 2 < insn.length) {
        const std::uint8_t escape = insn.bytes[at];
        if (escape == 0xC4 && (form.flags & kFormVex) != 0)
            words |= kWordVex3;
        if (escape == 0x62 && (form.flags & kFormEvex) != 0)
            words |= kWordEvex;
        if ((escape == 0xC4 || escape == 0x8F) && (form.flags & kFormVex) != 0 && (insn.bytes[at + 2] & 0x80) != 0)
            words |= kWordVexW1;
        if (escape == 0x62 && (form.flags & kFormEvex) != 0 && form.vexW == kAnyValue && (insn.bytes[at + 2] & 0x80) != 0)
            words |= kWordVexW1;
        if (ignoredLength(insn, form, at) != 0)
            words |= kWordIgnoredLength;
    }
    for (unsigned i = 0; i < insn.operandCount; ++i) {
        const Operand& o = insn.operands[i];
        if (o.type == OperandType::Register && kOperandKinds[form.operands[i]].loc == Loc::Rm)
            words |= i == 0 ? kWordStore : kWordLoad;
        if (o.type == OperandType::Memory && o.mem.dispSize == 1)
            words |= kWordDisp8;
        if (o.type == OperandType::Memory && o.mem.dispSize > 1 &&
            (o.mem.base != Register::None || o.mem.index != Register::None || o.mem.noIndexSib))
            words |= kWordWideDisplacement;
        if (o.type == OperandType::Immediate && o.immSize > 1)
            words |= kWordWideImmediate;
    }
    return words;
}

// Room for the words of any line: all of them with fourteen prefixes need less.
constexpr std::uint32_t kMaxWordsText = 256;

struct WordText {
    std::uint32_t bit;
    const char* text;
};

void put(char*& out, const char* text, bool upper)
{
    for (; *text != 0; ++text)
        *out++ = upper && *text >= 'a' && *text <= 'z' ? static_cast<char>(*text - 32) : *text;
}

// The legacy prefixes as words, in their order, each followed by a space, but the opcode's own
// (the formatter's text then leaves out its LOCK and REP). F2 and F3 are named by what they do
// before this instruction.
char* writePrefixWords(const Instruction& insn, char* next, bool upper)
{
    const Form& form = kForms[insn.form];
    const PrefixRun run = prefixRun(insn, form);
    const bool branch = (form.flags & kFormRel) != 0 || nameIs(form, "CALL") || nameIs(form, "JMP") || nameIs(form, "RET");
    const bool elided = (insn.prefixes & kPrefixLock) != 0 || (nameIs(form, "XCHG") && hasMemoryDestination(insn));
    const bool released = elided || (nameIs(form, "MOV") && hasMemoryDestination(insn));
    const bool indirect = (nameIs(form, "CALL") || nameIs(form, "JMP")) && form.modrm != ModrmUse::None;
    for (unsigned i = 0; i < run.count; ++i) {
        const std::uint8_t b = insn.bytes[i];
        if (static_cast<int>(i) == run.mandatoryAt)
            continue;
        if ((b == 0xF2 || b == 0xF3) && isStringForm(form)) {
            put(next, b == 0xF2 ? "repne " : (form.flags & kFormRepe) != 0 ? "repe " : "rep ", upper);
            continue;
        }
        switch (b) {
        case 0xF0: put(next, "lock ", upper); break;
        case 0x26: put(next, "es ", upper); break;
        case 0x2E: put(next, "cs ", upper); break;
        case 0x36: put(next, "ss ", upper); break;
        case 0x3E: put(next, indirect ? "notrack " : "ds ", upper); break;
        case 0x64: put(next, "fs ", upper); break;
        case 0x65: put(next, "gs ", upper); break;
        case 0x66: put(next, "data16 ", upper); break;
        case 0x67: put(next, "addr16 ", upper); break;
        case 0xF2: put(next, branch ? "bnd " : elided ? "xacquire " : "repne ", upper); break;
        default: put(next, released ? "xrelease " : "rep ", upper); break;
        }
    }
    return next;
}

// The words' text, each followed by a space, into out (room for kMaxWordsText characters).
std::uint32_t writeWords(const Instruction& insn, std::uint32_t words, const FormatStyle& style, char* out)
{
    char* next = out;
    const bool upper = style.upperCase;
    bool wideAddress = true;
    bool wideImmediate = true;
    for (unsigned i = 0; i < insn.operandCount; ++i) {
        wideAddress = wideAddress && !(insn.operands[i].type == OperandType::Memory && insn.operands[i].mem.dispSize == 2);
        wideImmediate = wideImmediate && !(insn.operands[i].type == OperandType::Immediate && insn.operands[i].immSize == 2);
    }
    const WordText braced[] = {
        {kWordLoad, "{load} "},   {kWordStore, "{store} "},
        {kWordDisp8, "{disp8} "}, {kWordWideDisplacement, wideAddress ? "{disp32} " : "{disp16} "},
        {kWordWideImmediate, wideImmediate ? "{imm32} " : "{imm16} "},
        {kWordVex3, "{vex3} "},   {kWordEvex, "{evex} "},
        {kWordVexW1, "{vexw1} "},
    };
    for (const WordText& w : braced)
        if ((words & w.bit) != 0)
            put(next, w.text, upper);
    if ((words & kWordIgnoredLength) != 0) {
        const PrefixRun run = prefixRun(insn, kForms[insn.form]);
        put(next, ignoredLength(insn, kForms[insn.form], run.count) == 1 ? "{vexl1} " : "{vexl2} ", upper);
    }
    if ((words & kWordPrefixes) != 0)
        next = writePrefixWords(insn, next, upper);
    return static_cast<std::uint32_t>(next - out);
}

// The words, then the formatter's text.
std::uint32_t formatWithWords(const Instruction& insn, const ListingStyle& style, std::uint32_t words, char* out,
                              std::uint32_t capacity)
{
    if (words == 0)
        return formatInstruction(insn, style.format, out, capacity);
    if (capacity < kMaxWordsText + kMaxInstructionText) {
        char whole[kMaxWordsText + kMaxInstructionText];
        std::uint32_t length = formatWithWords(insn, style, words, whole, sizeof whole);
        if (capacity == 0)
            return 0;
        length = length < capacity ? length : capacity - 1;
        __builtin_memcpy(out, whole, length);
        out[length] = 0;
        return length;
    }
    const std::uint32_t length = writeWords(insn, words, style.format, out);
    if ((words & kWordPrefixes) == 0)
        return length + formatInstruction(insn, style.format, out + length, capacity - length);
    Instruction unprefixed = insn; // the words say LOCK and REP where they stand
    unprefixed.prefixes &= static_cast<std::uint8_t>(~(kPrefixLock | kPrefixRep | kPrefixRepne));
    return length + formatInstruction(unprefixed, style.format, out + length, capacity - length);
}

// The bytes as data, and what they are as a comment both engines pass over:
// "DB 81,C7,02,00,00,00 ; ADD EDI,2". Where the comment would not fit, the bytes alone.
std::uint32_t formatAsData(const Instruction& insn, const ListingStyle& style, char* out, std::uint32_t capacity)
{
    Instruction data = insn;
    data.status = DecodeStatus::Unknown; // listed as its bytes
    std::uint32_t length = formatInstruction(data, style.format, out, capacity);
    char text[kMaxInstructionText];
    const std::uint32_t textLength = formatInstruction(insn, style.format, text, sizeof text);
    if (length + 3 + textLength >= capacity)
        return length;
    out[length++] = ' ';
    out[length++] = ';';
    out[length++] = ' ';
    for (std::uint32_t i = 0; i < textLength; ++i)
        out[length++] = text[i];
    out[length] = 0;
    return length;
}

ListingChoice choiceOf(const Instruction& insn, const ListingStyle& style, ReadBackMemo* memo)
{
    if (insn.status != DecodeStatus::Ok)
        return {};
    return memo != nullptr ? listingChoiceMemo(insn, style, *memo) : listingChoice(insn, style);
}

} // namespace

bool readsBackExactly(const Instruction& insn, const ListingStyle& style, std::uint32_t words)
{
    char text[kMaxWordsText + kMaxInstructionText];
    const std::uint32_t length = formatWithWords(insn, style, words, text, sizeof text);
    AssembleResult back = assembleStatement({text, length}, insn.address, style.dialect, {});
    if (!back.ok || back.encoding.length != insn.length)
        return false;
    for (unsigned i = 0; i < insn.length; ++i)
        if (back.encoding.bytes[i] != insn.bytes[i])
            return false;
    return true;
}

ListingChoice listingChoice(const Instruction& insn, const ListingStyle& style)
{
    if (readsBackExactly(insn, style))
        return {};
    const std::uint32_t all = wordsOf(insn);
    // One word is what nearly every such line needs; else all of them, then as few as still do.
    for (std::uint32_t bit = 1; bit <= kLastWord; bit <<= 1)
        if ((all & bit) != 0 && readsBackExactly(insn, style, bit))
            return {bit, false};
    if (!readsBackExactly(insn, style, all))
        return {0, true};
    std::uint32_t words = all;
    for (std::uint32_t bit = 1; bit <= kLastWord; bit <<= 1)
        if ((words & bit) != 0 && readsBackExactly(insn, style, words & ~bit))
            words &= ~bit;
    return {words, false};
}

std::uint32_t formatListingLine(const Instruction& insn, const ListingStyle& style, char* out,
                                std::uint32_t capacity, ReadBackMemo* memo)
{
    const ListingChoice choice = choiceOf(insn, style, memo);
    if (choice.data)
        return formatAsData(insn, style, out, capacity);
    return formatWithWords(insn, style, choice.words, out, capacity);
}

std::uint32_t formatEngineListingLine(const Instruction& insn, std::uint32_t engineLength, const char* engineText,
                                      std::uint32_t engineTextLength, const ListingStyle& style, char* out,
                                      std::uint32_t capacity, ReadBackMemo* memo)
{
    if (insn.length == engineLength) {
        const ListingChoice choice = choiceOf(insn, style, memo);
        if (choice.data)
            return formatAsData(insn, style, out, capacity);
        if (choice.words != 0)
            return formatWithWords(insn, style, choice.words, out, capacity);
    }
    if (capacity == 0)
        return 0;
    const std::uint32_t length = engineTextLength < capacity ? engineTextLength : capacity - 1;
    for (std::uint32_t i = 0; i < length; ++i)
        out[i] = engineText[i];
    out[length] = 0;
    return length;
}

} // namespace x86
