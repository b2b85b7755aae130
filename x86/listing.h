#pragma once
// The text of one instruction in a listing that assembles back to the very same bytes.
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

// The encoding words a listing line may put before the formatter's text, where the text alone
// would assemble to other bytes of the same instruction: {load} {store} {disp8} {disp32}
// ({disp16} in a 16-bit address) {imm32} ({imm16}) {vex3} {evex} {vexw1} {vexl1} ({vexl2}); and the prefixes
// spelled out as words in their order (kWordPrefixes), where the text does not say them all or
// says them in another order: DATA16, ADDR16, a segment register, REP and REPNE (BND before a
// branch, XACQUIRE and XRELEASE before a locked or exchanging instruction), LOCK.
enum ListingWord : std::uint32_t {
    kWordLoad = 1u << 0,
    kWordStore = 1u << 1,
    kWordDisp8 = 1u << 2,
    kWordWideDisplacement = 1u << 3,
    kWordWideImmediate = 1u << 4,
    kWordVex3 = 1u << 5,
    kWordEvex = 1u << 6,
    kWordVexW1 = 1u << 7,
    kWordIgnoredLength = 1u << 8,
    kWordPrefixes = 1u << 9,
    kLastWord = kWordPrefixes,
};

// How a listing writes an instruction: its text with these words, or its bytes as data.
struct ListingChoice {
    std::uint32_t words = 0;
    bool data = false;
};

// True when the formatter's text of `insn`, with `words` before it, assembles at the
// instruction's own address in the style's dialect to the instruction's very bytes.
bool readsBackExactly(const Instruction& insn, const ListingStyle& style, std::uint32_t words = 0);

// The fewest words with which the text of `insn` reads back exactly, or data where none do.
ListingChoice listingChoice(const Instruction& insn, const ListingStyle& style);

// The formatter's text of `insn` with the words that make it assemble, at the instruction's own
// address, to its very bytes (none where the text alone does); otherwise the bytes as data with
// the instruction as a comment ("DB 64,40 ; INC EAX"). Same contract as formatInstruction for out
// and capacity; a capacity of kMaxListingLineText leaves room for the words and the comment. A
// listing passes one memo for all its lines so that each shape of instruction is worked out once
// (listingChoiceMemo); nullptr works out every line.
std::uint32_t formatListingLine(const Instruction& insn, const ListingStyle& style, char* out,
                                std::uint32_t capacity, ReadBackMemo* memo);

// Room for any listing line: a data line of 15 bytes and its comment, or the words and the text.
inline constexpr std::uint32_t kMaxListingLineText = 3 * kMaxInstructionText;

// The line of an engine's listing for the instruction it decoded as `engineLength` bytes and
// wrote as `engineText` (`engineTextLength` bytes): the engine's text, unless `insn`, the codec's
// decoding of the same bytes, is that instruction and the codec's text of it alone would assemble
// to other bytes; then the codec's listing line (formatListingLine: the text with its words, or
// the bytes as data), so that the listing assembles back to the very bytes. The engines run in a
// sandbox, where making this check would cost ten times the call, so their callers make it. Same
// contract as formatListingLine for out, capacity and memo.
std::uint32_t formatEngineListingLine(const Instruction& insn, std::uint32_t engineLength, const char* engineText,
                                      std::uint32_t engineTextLength, const ListingStyle& style, char* out,
                                      std::uint32_t capacity, ReadBackMemo* memo);

} // namespace x86
