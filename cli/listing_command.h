#pragma once
// kodrel-cli asm --listing: every line of the input with the offset and bytes the editor's margin
// shows beside it.
#include "assemble/statement_preparation.h"

#include <string_view>

// Prints OFFSET<TAB>BYTES<TAB>TEXT for every line of `editorText` (code page 936, lines ended by
// CR LF), OFFSET<TAB>?<TAB>TEXT<TAB>reason for a rejected one, and empty OFFSET and BYTES for a
// line without code. Returns 1 when a line is rejected, else 0.
int printListing(std::string_view editorText, StatementFlavour engine);
