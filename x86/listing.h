#pragma once
// The text of one instruction in a listing that assembles back to the same layout.
#include <cstdint>

#include "x86/expression.h"
#include "x86/formatter.h"
#include "x86/instruction.h"

namespace x86 {

struct ReadBackMemo;

// A listing style and the dialect its texts are read back in.
struct ListingStyle {
    FormatStyle format;
    Dialect dialect;
};

inline constexpr ListingStyle kBuiltinListing{kBuiltinStyle, kBuiltinDialect};
inline constexpr ListingStyle kBeaListing{kBeaStyle, kMasmDialect};

// True when the formatter's text of `insn` assembles, at the instruction's own address in the
// style's dialect, to an instruction of the same length.
bool readsBackAlike(const Instruction& insn, const ListingStyle& style);

// The formatter's text of `insn` when it assembles, at the instruction's own address, to an
// instruction of the same length; otherwise the bytes as data with the instruction as a comment
// ("DB 64,40 ; INC EAX"), which always do. The text says everything it can of the encoding (NEAR,
// a displacement's width, an index without a base), so data lines are left for prefixes and forms
// no statement can ask for. Same contract as formatInstruction for out and capacity; a capacity of
// kMaxListingLineText leaves room for the comment. A listing passes one memo for all its lines so
// that each shape of instruction is checked once (readsBackAlikeMemo); nullptr checks every line.
std::uint32_t formatListingLine(const Instruction& insn, const ListingStyle& style, char* out,
                                std::uint32_t capacity, ReadBackMemo* memo);

// Room for any listing line: a data line of 15 bytes and its comment.
inline constexpr std::uint32_t kMaxListingLineText = 2 * kMaxInstructionText;

// The line of an engine's listing for the instruction it decoded as `engineLength` bytes and
// wrote as `engineText` (`engineTextLength` bytes): the engine's text, unless `insn`, the codec's
// decoding of the same bytes, is that instruction and the codec's text of it would assemble to
// another length; then the bytes as data, as formatListingLine gives them, so that the listing
// keeps its layout when it is assembled again. The engines run in a sandbox, where making this
// check would cost ten times the call, so their callers make it. Same contract as
// formatListingLine for out, capacity and memo.
std::uint32_t formatEngineListingLine(const Instruction& insn, std::uint32_t engineLength, const char* engineText,
                                      std::uint32_t engineTextLength, const ListingStyle& style, char* out,
                                      std::uint32_t capacity, ReadBackMemo* memo);

} // namespace x86
