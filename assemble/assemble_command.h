#pragma once
// The assemble command without its window: the editor's text, prepared statement by statement,
// assembled by the MASM engine or the built-in engine into machine code.
#include "assemble/statement_preparation.h"
#include "bytelist/byte_list.h"
#include "loader/builtin_engine.h"
#include "platform/progress.h"
#include "x86/code_origin.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct MasmEngineSetup {
    std::span<const std::uint8_t> engineImage;
};

struct AssembleOutcome {
    enum class Status { Assembled, Rejected, Failed, Cancelled };
    Status status = Status::Assembled;
    StatementFlavour engine = StatementFlavour::Masm; // the engine that ran
    ByteList code;          // empty unless Assembled
    std::string statement;  // Rejected: the editor's statement the engine's first error is in
    // Rejected: the editor's line (from 0) of that error, when it is in one of the statements
    std::optional<std::uint32_t> line;
    // Rejected: the error's column (from 1, in characters) in that line, when the engine names one
    // and the statement reached it as typed
    std::optional<std::uint32_t> column;
    // Rejected: the engine's message, less the column; Failed: why the engine did not run (UTF-8)
    std::string message;
    // Rejected: the name that the statement, "call NAME", looked up in the system libraries and
    // did not find, and the folders searched (the caller who knows them fills these in)
    std::string unfoundFunction;
    std::vector<std::filesystem::path> searchedFolders;
};

// `editorText` and every text of the outcome are code page 936. `sources` are reset and then
// hold the prepared statements, as the engine read them. `progress`, when given, is asked while
// the engine runs, with kDoneUnknown of the statements: the engine's run does not tell how far it
// has come. The code is placed at `origin`: relative branches to numbers and "$" count from its
// address.
AssembleOutcome assembleSource(std::string_view editorText, SourceTexts& sources, const ApiLookup& findApi,
                               const MasmEngineSetup& masm, const Progress& progress = {},
                               const x86::CodeOrigin& origin = {});
// The same with the built-in engine, telling `progress` the statements done.
AssembleOutcome assembleSource(std::string_view editorText, SourceTexts& sources, const ApiLookup& findApi,
                               BuiltinEngine& builtin, const Progress& progress = {},
                               const x86::CodeOrigin& origin = {});

// What the user is told about an outcome that is not Assembled (nothing when cancelled), in UTF-8:
// the line and column, "错误语句：" and the statement, then the reason on a line of its own; or
// that the engine did not run, and why. A statement, a name or a reason longer than 200
// characters is named by its first 200 and its length.
std::string outcomeMessage(const AssembleOutcome& outcome);
