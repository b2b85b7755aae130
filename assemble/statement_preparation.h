#pragma once
// From the editor's text to the source text an engine reads: statements split at CR LF, leading
// blanks removed, full-width punctuation read as ASCII ("，" as ", ": columns stay), and "call
// NAME" of a system function rewritten to a call through EAX with the function's address.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class StatementFlavour { Masm, Builtin };

// The two source texts, one per flavour: prepared statements, each followed by CR LF.
struct SourceTexts {
    std::string masmSource = "\r\n";
    std::string builtinSource = "\r\n";

    std::string& of(StatementFlavour flavour) { return flavour == StatementFlavour::Masm ? masmSource : builtinSource; }
};

// A system function's address by name, 0 when no library exports it (findApiAddress).
using ApiLookup = std::function<std::uint32_t(std::string_view name)>;

// The statements of an editor text: split at every CR LF; an empty line is an empty statement and
// a final CR LF adds none. A lone CR or LF does not split.
std::vector<std::string_view> splitStatements(std::string_view text);

// The line (from 0) of the editor that holds the byte at `offset` of its text: the editor's lines
// end at CR LF, a lone CR and a lone LF alike.
std::uint32_t editorLineAt(std::string_view text, size_t offset);

// The operand of a "call " statement (any letter case, after leading blanks), as prepareStatement
// looks it up; nullopt for any other statement.
std::optional<std::string_view> callOperand(std::string_view s);

// Appends the prepared statement `s` to the source text of `flavour`, which `reset` empties first.
void prepareStatement(SourceTexts& sources, std::string_view s, StatementFlavour flavour, bool reset,
                      const ApiLookup& findApi);
