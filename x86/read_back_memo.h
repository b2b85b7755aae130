#pragma once
// How a listing writes an instruction (the words its text needs to read back to its very bytes,
// or data), remembered by the instruction's shape, so that a listing works out each shape once
// rather than every line.
#include <cstdint>

#include "x86/instruction.h"

namespace x86 {

struct ListingStyle;
struct ListingChoice;

// The answers for instructions of one shape: the same bytes up to the displacement (prefixes,
// opcode, ModRM, SIB: the form, the registers and the address's parts), the same is4 byte, and
// displacements, immediates and branch distances of the same kind (zero, one, three, a byte, a
// word, as signed or unsigned, a short branch's reach). The text of an instruction, and what the
// encoder makes of it, depend on nothing else: the bytes after the head are the fields' values,
// which the encoder writes back as the text gives them. A fixed table: a shape that meets another
// in its slot replaces it.
struct ReadBackMemo {
    static constexpr unsigned kSlots = 1u << 16;
    // The shape as four words: the head bytes (up to 15, the rest zero), then the style, the
    // lengths and the kinds of the fields, then the form, how a displacement compresses and the
    // is4 byte.
    struct Slot {
        std::uint64_t key[4];
        bool used;
        bool data;
        std::uint32_t words;
    };
    Slot slots[kSlots] = {};
};

// listingChoice(insn, style), looked up in `memo` first and kept there.
ListingChoice listingChoiceMemo(const Instruction& insn, const ListingStyle& style, ReadBackMemo& memo);

} // namespace x86
