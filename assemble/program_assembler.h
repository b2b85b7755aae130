#pragma once
// The assemble command as the program runs it: its own source texts (masmSource and
// builtinSource live as long as the program), the system library folders, and the MASM engine it
// holds as a byte constant.
#include "assemble/assemble_command.h"

#include <filesystem>
#include <string_view>

// `directory` is where the engine's run files are written for the length of the run.
AssembleOutcome assembleEditorText(std::string_view editorText, const std::filesystem::path& directory);
