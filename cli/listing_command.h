#pragma once
// kodrel-cli asm --listing: every line of the input with the offset and bytes the editor's margin
// shows beside it; and the lines that hold bytes to avoid.
#include "assemble/bad_lines.h"
#include "assemble/statement_listing.h"

#include <string>
#include <string_view>
#include <vector>

// Prints OFFSET<TAB>BYTES<TAB>TEXT for every line of `editorText` (code page 936, lines ended by
// CR LF) as `listed` lists it, OFFSET<TAB>?<TAB>TEXT<TAB>reason for a rejected one, and empty
// OFFSET and BYTES for a line without code. An empty text lists nothing. Returns 1 when a line is
// rejected, else 0.
int printListing(std::string_view editorText, const std::vector<ListedLine>& listed);

// Names on standard error every line of `editorText` whose bytes in `listed` hold a bad byte, with
// those bytes; false when none does.
bool reportBadLines(std::string_view editorText, const std::vector<ListedLine>& listed, const BadBytes& bad);

// OFFSET<TAB>BYTES<TAB>TEXT of one line as printListing prints it, in code page 936, without the
// reason of a rejected line.
std::string listingColumns(const ListedLine& line, std::string_view text);
