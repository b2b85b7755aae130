#pragma once
// Statement text -> machine code: the parser and the encoder, with the shortest forms chosen.
#include <cstdint>

#include "x86/expression.h"
#include "x86/mode.h"
#include "x86/text.h"

namespace x86 {

// An immediate or displacement field whose value came from a relocatable symbol: the place of
// the field in the encoded bytes, for a DIR32 relocation. Relative branches need none.
struct Fixup {
    std::uint8_t offset = 0;
    std::uint8_t size = 0;
};

struct Encoding {
    std::uint8_t bytes[16] = {};
    std::uint8_t length = 0;
    bool provisional = false; // a pending symbol was used: the bytes may change when it is placed
    bool relative = false;    // a relative branch: the bytes depend on the address
    // The bytes follow from the statement's text alone: no relative branch, no $ and no name.
    // What a cache of encodings by their text may keep.
    bool placeless = false;
    std::uint8_t fixupCount = 0;
    Fixup fixups[2];
};

struct AssembleResult {
    bool ok = false;
    Encoding encoding;
    Error error;
};

// Assembles one statement (an instruction, optionally with LOCK/REP prefixes, or DB with byte
// values) of code of `mode` placed at `address`. A branch to a pending label takes the near
// (rel32) form unless `short` is written. An empty statement assembles to no bytes.
AssembleResult assembleStatement(Text statement, std::uint64_t address, const Dialect& dialect,
                                 const SymbolResolver& symbols, Mode mode = Mode::Bits32);

// True when the word is an instruction mnemonic or prefix the encoder knows (any letter case), so
// that an assembler can tell instructions from directives and labels.
bool isMnemonic(Text word);

} // namespace x86
