#pragma once
// Whether a listing's text of an instruction reads back to its length, remembered by the
// instruction's shape, so that a listing encodes each shape once rather than every line.
#include <cstdint>

#include "x86/instruction.h"

namespace x86 {

struct ListingStyle;

// The answers for instructions of one shape: the same bytes up to the displacement (prefixes,
// opcode, ModRM, SIB: the form, the registers and the address's parts), and displacements,
// immediates and branch distances of the same kind (zero, one, three, a byte, a word, as signed
// or unsigned, a short branch's reach). The text of an instruction, and what the encoder makes of
// it, depend on nothing else. A fixed table: a shape that meets another in its slot replaces it.
struct ReadBackMemo {
    static constexpr unsigned kSlots = 1u << 16;
    // The shape as four words: the head bytes (up to 15, the rest zero), then the style, the
    // lengths and the kinds of the fields, then the form and how a displacement compresses.
    struct Slot {
        std::uint64_t key[4];
        bool used;
        bool alike;
    };
    Slot slots[kSlots] = {};
};

// readsBackAlike(insn, style), looked up in `memo` first and kept there.
bool readsBackAlikeMemo(const Instruction& insn, const ListingStyle& style, ReadBackMemo& memo);

} // namespace x86
