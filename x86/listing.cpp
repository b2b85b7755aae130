#include "x86/listing.h"

#include "x86/assembler.h"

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
bool listsAsData(const Instruction& insn, const ListingStyle& style)
{
    return insn.status == DecodeStatus::Ok && !readsBackAlike(insn, style);
}

std::uint32_t formatAsData(const Instruction& insn, const ListingStyle& style, char* out, std::uint32_t capacity)
{
    Instruction data = insn;
    data.status = DecodeStatus::Unknown; // listed as its bytes
    return formatInstruction(data, style.format, out, capacity);
}

} // namespace

std::uint32_t formatListingLine(const Instruction& insn, const ListingStyle& style, char* out,
                                std::uint32_t capacity)
{
    if (listsAsData(insn, style))
        return formatAsData(insn, style, out, capacity);
    return formatInstruction(insn, style.format, out, capacity);
}

std::uint32_t formatEngineListingLine(const Instruction& insn, std::uint32_t engineLength, const char* engineText,
                                      std::uint32_t engineTextLength, const ListingStyle& style, char* out,
                                      std::uint32_t capacity)
{
    if (insn.length == engineLength && listsAsData(insn, style))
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
