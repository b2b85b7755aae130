#pragma once
// The assemble command as the program runs it: its own source texts (masmSource and
// builtinSource live as long as the program), the system library folders, and the engines it
// holds as byte constants.
#include "assemble/assemble_command.h"
#include "assemble/statement_listing.h"

#include <filesystem>
#include <string_view>

// With the MASM engine, its run files in a private folder for the length of the run. The code is
// placed at `origin`.
AssembleOutcome assembleEditorText(std::string_view editorText, const Progress& progress = {},
                                   const x86::CodeOrigin& origin = {});
// With the built-in engine, mapped (when it is not) through `builtin`.
AssembleOutcome assembleEditorText(std::string_view editorText, BuiltinEngine& builtin, const Progress& progress = {},
                                   const x86::CodeOrigin& origin = {});
// Every line's offset and bytes as the assemble command with `engine` would make them at
// `origin`; safe to call outside the window's thread.
std::vector<ListedLine> listEditorText(std::string_view editorText, StatementFlavour engine,
                                       const x86::CodeOrigin& origin = {});
