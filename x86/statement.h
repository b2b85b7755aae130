#pragma once
// A statement as the parser reads it, before a table form is chosen.
#include <cstdint>

#include "x86/expression.h"
#include "x86/instruction.h"
#include "x86/text.h"

namespace x86 {

// The width an encoding word asks of a displacement ({disp8}, {disp16} or {disp32}) or an
// immediate ({imm16} or {imm32}); without one the shortest field that holds the value.
enum class FieldWidth : std::uint8_t { Shortest, Byte, Whole };

// Of two encodings that differ only in which register ModRM.rm holds: {load} the one whose r/m
// is a source, {store} the one whose r/m is the destination (31 C0 is {store} xor eax,eax).
enum class Direction : std::uint8_t { Any, Load, Store };

// {vex2}/{vex} VEX forms only, {vex3} and the three-byte VEX prefix, {evex} EVEX forms only.
enum class VexChoice : std::uint8_t { Any, Vex, Vex3, Evex };

struct ParsedOperand {
    OperandType type = OperandType::None; // Register, Memory, Immediate or Far
    Register reg = Register::None;
    std::uint8_t size = 0;       // a memory operand's "ptr" size, or a data label's size
    Register segment = Register::None;
    Register base = Register::None;
    Register index = Register::None;
    std::uint8_t scale = 1;
    std::int64_t value = 0;      // displacement, immediate or target
    std::uint16_t selector = 0;
    bool relocatable = false;    // value is a section address: needs a fixup in a 32-bit field
    bool pending = false;        // value is provisional
    bool directLabel = false;    // a label written without brackets or OFFSET
    bool shortJump = false;      // SHORT was written
    bool nearJump = false;       // NEAR was written
    bool noIndexSib = false;     // EIZ written: a SIB byte without an index, `scale` its factor
    FieldWidth width = FieldWidth::Shortest; // of a memory operand's displacement or an immediate
    bool broadcast = false;           // "dword bcst [ecx]": the element broadcast to the vector
    bool farPointer = false;     // FAR before an address: the far indirect branch
    std::uint32_t column = 0;
};

struct ParsedStatement {
    char mnemonic[24] = {};      // upper case, aliases resolved
    std::uint32_t mnemonicColumn = 0;
    bool lock = false;
    std::uint8_t rep = 0;        // 0, 0xF3 or 0xF2 as written (also BND, XACQUIRE, XRELEASE)
    // The encoding words in braces ({store} {disp32} {vex3} ...).
    Direction direction = Direction::Any;
    VexChoice vex = VexChoice::Any;
    bool vexW1 = false;          // {vexw1}: VEX.W (EVEX.W) set, where a form leaves it free or has a twin
    std::uint8_t ignoredLength = 0; // {vexl1} {vexl2}: VEX.L or EVEX.L'L, where a form ignores it
    // The prefix words' bytes as written. With DATA16, ADDR16, a segment register, BND, XACQUIRE
    // or XRELEASE among them they are the instruction's prefixes, in that order (repeats too), and
    // must name every prefix the operands need.
    bool prefixesSpelled = false;
    bool addr16 = false;         // ADDR16: a 16-bit address, also one of a number alone
    std::uint8_t prefixWordCount = 0;
    std::uint8_t prefixWords[kMaxInstructionLength]; // only the first prefixWordCount are set
    bool waitPrefix = false;     // FINIT and the like: FWAIT, then the FN form
    std::uint8_t operandSize = 0; // 16 or 32 from a size-suffixed mnemonic (PUSHW, RETD)
    std::uint8_t operandCount = 0;
    ParsedOperand operands[kMaxOperands];
    // EVEX: {k1}{z} after the first operand, {1toN} after a memory operand, {rn-sae} or {sae}
    // last; each with its column.
    Decorations decorations;
    bool decorated = false;      // any of them written
    std::uint32_t maskColumn = 0;
    std::uint32_t zeroingColumn = 0;
    std::uint32_t broadcastColumn = 0;
    std::uint32_t roundingColumn = 0;
    bool dataBytes = false;      // DB: the operands are byte values
    std::uint8_t byteCount = 0;
    std::uint8_t bytes[16] = {};
};

// Decorations::broadcast of "dword bcst [ecx]": as many elements as the vector that the registers
// give holds.
inline constexpr std::uint8_t kBroadcastToLength = 0xFF;

struct ParseResult {
    bool ok = false;
    bool empty = false;
    bool placeDependent = false; // a value read $ or a name
    Error error;
};

// Reads one statement into `out`, which must be as a ParsedStatement is constructed: the parser
// writes only what the statement has (resetting it here would cost the built-in engine, which runs
// in a sandbox where every store is slow, more than the rest of the parse).
ParseResult parseStatement(Text text, std::uint32_t address, const Dialect& dialect,
                           const SymbolResolver& symbols, ParsedStatement& out);

// Up to eight characters of a name as one number, zero-padded (0 for a longer name): every
// statement's mnemonic is looked for in short lists of names (aliases, string instructions), and
// so each entry costs one comparison instead of a loop over characters.
constexpr std::uint64_t packedName(const char* name)
{
    std::uint64_t packed = 0;
    for (unsigned i = 0; name[i] != 0; ++i) {
        if (i == 8)
            return 0;
        packed |= std::uint64_t{static_cast<unsigned char>(name[i])} << (8 * i);
    }
    return packed;
}

// Upper-cases `word` into out and replaces an alias by the table's name (JZ -> JE, SAL -> SHL).
// False when the word is too long to be a mnemonic.
bool canonicalMnemonic(Text word, char (&out)[24]);

} // namespace x86
