// Decode -> format -> parse -> encode, in both listing styles: the text of every instruction
// assembles back, at the instruction's own address, to the same bytes or to as many; where it does
// not (the listing then writes a data line), the reason is one this target knows. A reason it does
// not know is a finding: it prints the bytes and the text and stops.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "x86/assembler.h"
#include "x86/decoder.h"
#include "x86/formatter.h"
#include "x86/listing.h"
#include "x86/table.h"

namespace {

struct Text {
    char chars[x86::kMaxInstructionText];
};

Text textOf(const x86::Instruction& insn, const x86::FormatStyle& style)
{
    Text t;
    x86::formatInstruction(insn, style, t.chars, sizeof t.chars);
    return t;
}

bool isPrefix(std::uint8_t b)
{
    for (std::uint8_t p : {0x26, 0x2E, 0x36, 0x3E, 0x64, 0x65, 0x66, 0x67, 0xF0, 0xF2, 0xF3})
        if (b == p)
            return true;
    return false;
}

// The bytes say what the text cannot: a prefix byte left out (the rest decoded one byte further on,
// so that a branch reaches the same target) gives the same text. Such a prefix changes nothing the
// text shows, or changes it only by moving the instruction's end (a short branch then reaches
// where no prefix-less one could).
bool hasSilentPrefix(const x86::Instruction& insn, const x86::FormatStyle& style, const Text& text)
{
    for (unsigned i = 0; i < insn.length && isPrefix(insn.bytes[i]); ++i) {
        std::uint8_t rest[16];
        unsigned n = 0;
        for (unsigned k = 0; k < insn.length; ++k)
            if (k != i)
                rest[n++] = insn.bytes[k];
        x86::Instruction shorter;
        x86::decode(rest, n, insn.address + 1, shorter);
        if (shorter.status == x86::DecodeStatus::Ok && shorter.length == n &&
            std::strcmp(textOf(shorter, style).chars, text.chars) == 0)
            return true;
    }
    return false;
}

// Why a text does not read back to its instruction's length, or nullptr when no known reason holds.
const char* reasonForData(const x86::Instruction& insn, const x86::ListingStyle& style, const Text& text,
                          const x86::AssembleResult& back)
{
    // Another encoding of the very same text: a redundant SIB byte, a displacement wider than the
    // text can ask for, a prefix that does nothing here.
    if (back.ok) {
        x86::Instruction again;
        x86::decode(back.encoding.bytes, back.encoding.length, insn.address, again);
        if (again.status == x86::DecodeStatus::Ok && std::strcmp(textOf(again, style.format).chars, text.chars) == 0)
            return "another encoding of the same text";
        // An EVEX instruction whose text a VEX form takes, as MASM and GNU as choose: longer where
        // EVEX's compressed displacement held the distance in a byte.
        if (again.status == x86::DecodeStatus::Ok && x86::isEvexMap(x86::kForms[insn.form].map) &&
            !x86::isEvexMap(x86::kForms[again.form].map) &&
            std::strcmp(x86::formMnemonic(again.form), x86::formMnemonic(insn.form)) == 0)
            return "a VEX form for the text of an EVEX one";
        // XCHG with the accumulator has a one-byte form, 90+r, its registers the other way round
        // (XCHG EAX,ECX is 91, XCHG ECX,EAX), and XCHG EAX,EAX is NOP.
        if (std::strcmp(x86::formMnemonic(insn.form), "XCHG") == 0 && back.encoding.length < insn.length &&
            insn.operands[0].type == x86::OperandType::Register && insn.operands[1].type == x86::OperandType::Register)
            return "XCHG with the accumulator";
    }
    if (hasSilentPrefix(insn, style.format, text))
        return "a prefix the text does not show";
    const x86::Form& form = x86::kForms[insn.form];
    // JCXZ and the like: only the 67 prefix selects them, and a statement has no way to write it
    // without a memory operand.
    if (form.addrSize == 16)
        return "a form only the address-size prefix selects";
    // A branch with the operand-size prefix: its target is cut to 16 bits, which no statement
    // asks for.
    if ((form.flags & x86::kFormRel) != 0 && (insn.prefixes & x86::kPrefixOpSize) != 0)
        return "a branch target cut to 16 bits";
    // An operand-size prefix before an instruction whose operands are all immediates (PUSH 31):
    // no register or memory operand shows the size.
    bool sizeShown = false;
    for (unsigned i = 0; i < insn.operandCount; ++i)
        sizeShown = sizeShown || insn.operands[i].type == x86::OperandType::Register ||
                    insn.operands[i].type == x86::OperandType::Memory;
    if ((insn.prefixes & x86::kPrefixOpSize) != 0 && !sizeShown)
        return "an operand size no operand shows";
    // A 16-bit address of a number alone: the text has no register to show the address size.
    bool registerAddress = false;
    for (unsigned i = 0; i < insn.operandCount; ++i)
        registerAddress = registerAddress || (insn.operands[i].type == x86::OperandType::Memory &&
                                              (insn.operands[i].mem.base != x86::Register::None ||
                                               insn.operands[i].mem.index != x86::Register::None));
    if ((insn.prefixes & x86::kPrefixAddrSize) != 0 && !registerAddress)
        return "a 16-bit address of a number alone";
    // The hint NOPs of 0F 18 to 0F 1F share their texts: a text names the first of them.
    if (form.map == x86::kMap0F && std::strcmp(x86::formMnemonic(insn.form), "NOP") == 0)
        return "a hint NOP";
    // CD 03: "INT 3" is the one-byte INT3.
    if (insn.length == 2 && insn.bytes[0] == 0xCD && insn.bytes[1] == 3)
        return "INT 3 written as INT3";
    return nullptr;
}

void check(const x86::Instruction& insn, const x86::ListingStyle& style)
{
    const Text text = textOf(insn, style.format);
    x86::AssembleResult back = x86::assembleStatement(x86::makeText(text.chars), insn.address, style.dialect, {});
    if (back.ok && back.encoding.length == insn.length)
        return;
    if (reasonForData(insn, style, text, back) != nullptr)
        return;
    std::fprintf(stderr, "no known reason for a data line:");
    for (unsigned i = 0; i < insn.length; ++i)
        std::fprintf(stderr, " %02X", insn.bytes[i]);
    std::fprintf(stderr, " | %s | %s\n", text.chars,
                 back.ok ? "another length" : back.error.message);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    for (std::size_t pos = 0; pos < size;) {
        x86::Instruction insn;
        x86::decode(data + pos, static_cast<std::uint32_t>(size - pos), 0x401000 + static_cast<std::uint32_t>(pos), insn);
        if (insn.status == x86::DecodeStatus::Ok)
            for (const x86::ListingStyle* style : {&x86::kBuiltinListing, &x86::kBeaListing})
                check(insn, *style);
        pos += insn.length;
    }
    return 0;
}
