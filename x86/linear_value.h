#pragma once
// Expressions as the parser evaluates them: a constant plus, inside an address, registers with
// scales and at most one label. expression.cpp evaluates; the statement parser reads operands.
#include <cstdint>

#include "x86/expression.h"
#include "x86/lexer.h"
#include "x86/registers.h"

namespace x86 {

struct ScaledRegister {
    Register reg = Register::None;
    std::uint8_t scale = 1;
    bool scaled = false; // a factor was written, *1 included: the register is an index
};

struct LinearValue {
    std::int64_t constant = 0;
    int labels = 0;            // + label counts 1, - label counts -1
    bool pending = false;
    bool addressOfLabel = false; // a label used without OFFSET: MASM reads it as memory
    bool bracketed = false;
    std::uint8_t size = 0;     // from "dword ptr" or a data label
    bool broadcast = false;    // "dword bcst": one element of the size, broadcast
    Register segment = Register::None;
    std::uint8_t registerCount = 0;
    ScaledRegister registers[2];

    bool isPlainNumber() const { return labels == 0 && registerCount == 0; }
};

struct ExpressionContext {
    Lexer& lexer;
    std::uint64_t address;
    const SymbolResolver& symbols;
    bool allowRegisters;
    Error error;
    unsigned depth = 0; // unary operators and brackets open around the current one
    bool placeDependent = false; // $ or a name was read: the value is not the text's alone
};

// Parses one expression from the lexer into `out`, which must be as a LinearValue is constructed
// (resetting it here would cost the built-in engine's sandbox its stores); false with
// context.error set on failure.
bool parseExpression(ExpressionContext& context, LinearValue& out);

// Item size named by a size keyword (BYTE ... ZMMWORD), 0 when the word is none.
std::uint8_t sizeKeyword(Text word);

} // namespace x86
