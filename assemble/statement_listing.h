#pragma once
// Every line of an editor text with its offset and bytes, as the assemble command would make
// them: the margin beside the editor and `kodrel-cli asm --listing` show this. It runs in the
// program's own process on the codec, so it can follow the typing.
#include "assemble/statement_preparation.h"
#include "bytelist/byte_list.h"
#include "x86/code_origin.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct ListedLine {
    enum class Kind {
        Blank,    // no code: empty, a comment, a directive that places nothing
        Placed,   // a statement or a label: offset and (possibly no) bytes
        Rejected, // the engine rejects it: it takes no bytes, reason says why
    };
    Kind kind = Kind::Blank;
    std::uint32_t offset = 0; // from 0 at the first byte, which is at the listing's origin
    ByteList bytes;
    std::string reason; // Rejected: the engine's reason, code page 936
};

// One entry per editor line (lines end at CR LF, a lone CR or a lone LF, as the editor counts
// them). With the MASM engine the whole text is assembled by its rules (labels, data, forward
// references); with the built-in engine statement by statement, each at its offset. A "call
// NAME" of a system function is listed as the two statements it is rewritten to. A rejected
// line takes no bytes: the lines after it go on from its offset. `editorText` is code page 936.
// The code is placed at `origin`, as the assemble command places it.
std::vector<ListedLine> listStatements(std::string_view editorText, StatementFlavour engine,
                                       const ApiLookup& findApi, const x86::CodeOrigin& origin = {});

// The editor's lines of `text`: ended by CR LF, a lone CR or a lone LF.
std::vector<std::string_view> editorLines(std::string_view text);

// True when some line is rejected.
bool anyRejected(const std::vector<ListedLine>& lines);
