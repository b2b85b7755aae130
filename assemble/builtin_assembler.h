#pragma once
// The built-in engine's assembling: the source text's statements handed one by one to the
// engine's Assemble, each placed at the offset its bytes get in the joined code, counted from 0 at
// the first byte.
#include "bytelist/byte_list.h"
#include "loader/builtin_engine.h"
#include "platform/progress.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

struct BuiltinRun {
    enum class Status {
        Assembled, // code holds the joined bytes of every statement
        Rejected,  // the engine rejected a statement: statementStart and message say which and why
        Failed,    // the engine did not run: message says why
        Cancelled, // the progress callable asked to stop
    };
    Status status = Status::Failed;
    ByteList code;
    size_t statementStart = 0; // Rejected: where the statement starts in the source text
    // Rejected: the engine's reason, code page 936. Failed: what went wrong, UTF-8.
    std::string message;
};

// `progress`, when given, is told the statements done before each statement. The first statement
// is placed at `startAddress`, each of the others where the bytes before it end.
BuiltinRun runBuiltinAssembler(std::string_view source, BuiltinEngine& engine, const Progress& progress = {},
                               std::uint32_t startAddress = 0);

// Rewrites MOV r32,imm32 from its ModRM form (C7 C0+r) into its one-byte-opcode form (B8+r, one
// byte shorter) where one of the instructions of a statement's code starts with it; the code of
// a DB statement is data and stays. `address` is where the statement is placed.
void applyShortMovFixups(ByteList& code, std::string_view statement, std::uint32_t address);
