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

std::uint32_t formatListingLine(const Instruction& insn, const ListingStyle& style, char* out,
                                std::uint32_t capacity)
{
    if (insn.status != DecodeStatus::Ok || readsBackAlike(insn, style))
        return formatInstruction(insn, style.format, out, capacity);
    Instruction data = insn;
    data.status = DecodeStatus::Unknown; // listed as its bytes
    return formatInstruction(data, style.format, out, capacity);
}

} // namespace x86
