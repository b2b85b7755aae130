#include "x86/listing.h"

#include "x86/assembler.h"
#include "x86/read_back_memo.h"

namespace x86 {

bool readsBackAlike(const Instruction& insn, const ListingStyle& style)
{
    char text[kMaxInstructionText];
    std::uint32_t length = formatInstruction(insn, style.format, text, sizeof text);
    AssembleResult back = assembleStatement({text, length}, insn.address, style.dialect, {});
    return back.ok && back.encoding.length == insn.length;
}

namespace {

// A decoded instruction whose text would not assemble back to its length.
bool listsAsData(const Instruction& insn, const ListingStyle& style, ReadBackMemo* memo)
{
    if (insn.status != DecodeStatus::Ok)
        return false;
    return !(memo != nullptr ? readsBackAlikeMemo(insn, style, *memo) : readsBackAlike(insn, style));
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

} // namespace

std::uint32_t formatListingLine(const Instruction& insn, const ListingStyle& style, char* out,
                                std::uint32_t capacity, ReadBackMemo* memo)
{
    if (listsAsData(insn, style, memo))
        return formatAsData(insn, style, out, capacity);
    return formatInstruction(insn, style.format, out, capacity);
}

std::uint32_t formatEngineListingLine(const Instruction& insn, std::uint32_t engineLength, const char* engineText,
                                      std::uint32_t engineTextLength, const ListingStyle& style, char* out,
                                      std::uint32_t capacity, ReadBackMemo* memo)
{
    if (insn.length == engineLength && listsAsData(insn, style, memo))
        return formatAsData(insn, style, out, capacity);
    if (capacity == 0)
        return 0;
    const std::uint32_t length = engineTextLength < capacity ? engineTextLength : capacity - 1;
    for (std::uint32_t i = 0; i < length; ++i)
        out[i] = engineText[i];
    out[length] = 0;
    return length;
}

} // namespace x86
