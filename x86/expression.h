#pragma once
// Constant expressions of assembler statements: numbers in the dialect's radix, + - * / mod
// shl shr and or xor not, parentheses, $ (the statement's address, relocatable like a label),
// offset, "byte ptr" and the other size keywords, and symbols looked up through the caller.
// Arithmetic wraps at 64 bits. The MASM engine evaluates db/dd/equ/org operands with this code.
#include <cstdint>

#include "x86/text.h"

namespace x86 {

enum class SymbolState : std::uint8_t {
    Unknown,  // no such name: an error
    Pending,  // a label not yet placed (first pass): its value is provisional
    Defined,
};

struct Symbol {
    SymbolState state = SymbolState::Unknown;
    bool relocatable = false;  // a label in the section (true) or an absolute constant (equ)
    std::uint8_t size = 0;     // a data label's item size (1, 2, 4, 8, 10), 0 when it has none
    std::int64_t value = 0;
};

// The name is not zero-terminated. Called once per use of a name in a statement.
using SymbolLookup = Symbol (*)(void* context, Text name);

struct SymbolResolver {
    SymbolLookup lookup = nullptr; // null: every name is unknown
    void* context = nullptr;
};

struct Dialect {
    std::uint8_t defaultRadix;  // 16 or 10
    bool numberSuffixes;        // 0FFh, 101b, 17o/17q, 99d; without them, radix-16 digits only
    // C's notations, which people write in assembler too: 0x10 numbers and // comments (";"
    // starts a comment in every dialect).
    bool cNotation;
    // A segment written before an address that uses it anyway is left out (DS:[EAX], SS:[EBP]),
    // as MASM does; the built-in engine keeps it, so that its listing of such a prefix reads back.
    bool dropsDefaultSegment = false;
};

// The built-in engine: hexadecimal by default (7C801D7B, also with an h suffix).
inline constexpr Dialect kBuiltinDialect{16, true, true};
// MASM: decimal by default, h/b/o/q/d suffixes.
inline constexpr Dialect kMasmDialect{10, true, true, true};

// Two rejections that the engines' drivers tell the user more about.
inline constexpr const char kNoLabelsMessage[] =
    "expected a number or a register: labels and names need an assembler of whole sources";
inline constexpr const char k64BitRegisterMessage[] =
    "expected a 32-bit register: 64-bit registers do not exist in 32-bit code";

struct Value {
    std::int64_t value = 0;
    bool relocatable = false; // the value is a section address (one label term, added or not)
    bool pending = false;     // a term was a label not yet placed
};

struct ExpressionResult {
    bool ok = false;
    Value value;
    Error error;
};

// Evaluates the whole text as one expression; `address` is the value of $.
ExpressionResult evaluateExpression(Text text, std::uint32_t address, const Dialect& dialect,
                                    const SymbolResolver& symbols);

} // namespace x86
