#pragma once
// The built-in engine's listing of machine code: one Disasm call per instruction, each line the
// engine's text of that instruction ended by CR LF, branch targets numbered from the address of the
// first byte (0 unless the caller places the bytes elsewhere).
#include "bytelist/byte_list.h"
#include "loader/builtin_engine.h"
#include "platform/progress.h"
#include "x86/code_origin.h"

#include <string>

struct Listing {
    std::string text;       // code page 936; empty for no bytes
    std::string failure;    // why the engine did not run (UTF-8); the text is then empty
    bool cancelled = false; // the progress callable asked to stop; the text is then empty
    bool ok() const { return failure.empty(); }
};

// `progress`, when given, is told the bytes listed before each instruction. The first byte is at
// `origin`.
Listing builtinDisassemblyListing(const ByteList& bytes, BuiltinEngine& engine, const Progress& progress = {},
                                  const x86::CodeOrigin& origin = {});
