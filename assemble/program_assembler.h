#pragma once
// The assemble command as the program runs it: its own source texts (masmSource and
// builtinSource live as long as the program), the system library folders, and the engines it
// holds as byte constants.
#include "assemble/assemble_command.h"
#include "assemble/statement_listing.h"

#include <filesystem>
#include <string_view>

// With the MASM engine, its run files in a private folder for the length of the run.
AssembleOutcome assembleEditorText(std::string_view editorText, const Progress& progress = {});
// With the built-in engine, mapped (when it is not) through `builtin`.
AssembleOutcome assembleEditorText(std::string_view editorText, BuiltinEngine& builtin, const Progress& progress = {});
// Every line's offset and bytes as the assemble command with `engine` would make them; safe to
// call outside the window's thread.
std::vector<ListedLine> listEditorText(std::string_view editorText, StatementFlavour engine);
