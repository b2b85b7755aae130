#pragma once
// The built-in engine's listing of machine code: one Disasm call per instruction, each line the
// engine's text of that instruction ended by CR LF, branch targets numbered from 0 at the first
// byte.
#include "bytelist/byte_list.h"
#include "loader/builtin_engine.h"
#include "platform/progress.h"

#include <string>

struct Listing {
    std::string text;       // code page 936; empty for no bytes
    std::string failure;    // why the engine did not run (UTF-8); the text is then empty
    bool cancelled = false; // the progress callable asked to stop; the text is then empty
    bool ok() const { return failure.empty(); }
};

// `progress`, when given, is told the bytes listed before each instruction.
Listing builtinDisassemblyListing(const ByteList& bytes, BuiltinEngine& engine, const Progress& progress = {});
