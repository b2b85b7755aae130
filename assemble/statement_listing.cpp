#include "statement_listing.h"

#include "assemble/builtin_assembler.h"
#include "assemble/masm_source.h"
#include "engines/masm/masm_assembler.h"
#include "x86/assembler.h"
#include "x86/text_lines.h"

#include <algorithm>
#include <unordered_map>

namespace {

// The line breaks in a text: the editor lines a statement spans beyond its first (its lone CRs
// and LFs), the lines of the engine's source file before a place.
std::uint32_t lineBreaks(std::string_view text)
{
    return static_cast<std::uint32_t>(x86::linesBefore(text.data(), text.size(), text.size()));
}

// Calls `each(statement, firstEditorLine)` for every statement of the editor text and gives the
// number of editor lines.
template <typename Each>
std::uint32_t forEachStatement(std::string_view editorText, Each&& each)
{
    std::uint32_t line = 0;
    for (const std::string_view statement : splitStatements(editorText)) {
        each(statement, line);
        line += lineBreaks(statement) + 1;
    }
    return editorLineAt(editorText, editorText.size()) + 1;
}

ListedLine rejected(std::uint32_t offset, std::string reason)
{
    return {ListedLine::Kind::Rejected, offset, {}, std::move(reason)};
}

// The source file's lines [first, end) (from 1), prepared from one statement, as one entry.
ListedLine masmEntry(const masm::AssemblyResult& result, const std::vector<const masm::Diagnostic*>& errorOfLine,
                     std::uint32_t first, std::uint32_t end)
{
    ListedLine entry;
    for (std::uint32_t line = first; line < end && line <= result.lines.size(); ++line) {
        const masm::LineSpan& span = result.lines[line - 1];
        if (const masm::Diagnostic* error = errorOfLine[line - 1])
            return rejected(span.offset, masm::formatError(error->code, error->message));
        if (!span.placed)
            continue;
        if (entry.kind == ListedLine::Kind::Blank) {
            entry.kind = ListedLine::Kind::Placed;
            entry.offset = span.offset;
        }
        const auto& code = result.code.bytes;
        const size_t from = std::min<size_t>(span.offset, code.size());
        const size_t to = std::min<size_t>(size_t{span.offset} + span.length, code.size());
        entry.bytes.insert(entry.bytes.end(), code.begin() + from, code.begin() + to);
    }
    return entry;
}

std::vector<ListedLine> listByMasm(std::string_view editorText, const ApiLookup& findApi, std::uint32_t startAddress)
{
    struct Prepared {
        std::uint32_t editorLine, editorLines, firstSourceLine, endSourceLine;
    };
    std::vector<Prepared> prepared;
    SourceTexts sources;
    // The file's lines, from 1: the header, the empty first line of masmSource, the statements.
    std::uint32_t nextSourceLine = lineBreaks(masmSourceHeader) + 1 + lineBreaks(sources.masmSource);
    const std::uint32_t editorLines = forEachStatement(editorText, [&](std::string_view statement, std::uint32_t line) {
        const size_t before = sources.masmSource.size();
        prepareStatement(sources, statement, StatementFlavour::Masm, false, findApi);
        const std::uint32_t first = nextSourceLine;
        nextSourceLine += lineBreaks(std::string_view(sources.masmSource).substr(before));
        prepared.push_back({line, lineBreaks(statement) + 1, first, nextSourceLine});
    });

    const masm::AssemblyResult result = masm::assembleSource(composeMasmSourceFile(sources.masmSource), startAddress);
    std::vector<const masm::Diagnostic*> errorOfLine(result.lines.size(), nullptr);
    for (const masm::Diagnostic& error : result.errors)
        if (error.line >= 1 && error.line <= errorOfLine.size() && !errorOfLine[error.line - 1])
            errorOfLine[error.line - 1] = &error;

    std::vector<ListedLine> lines(editorLines);
    for (const Prepared& p : prepared) {
        // A statement of several editor lines (lone CRs or LFs) is as many lines for the engine,
        // each listed on its own; one that preparing made two lines ("call" by name) is one entry.
        if (p.endSourceLine - p.firstSourceLine == p.editorLines) {
            for (std::uint32_t i = 0; i < p.editorLines; ++i)
                lines[p.editorLine + i] = masmEntry(result, errorOfLine, p.firstSourceLine + i, p.firstSourceLine + i + 1);
        } else {
            lines[p.editorLine] = masmEntry(result, errorOfLine, p.firstSourceLine, p.endSourceLine);
        }
    }
    return lines;
}

// The built-in engine's reason for a rejected statement, as it writes it into its error buffer.
std::string builtinReason(const x86::Error& error)
{
    return "column " + std::to_string(error.column) + ": " + (error.message ? error.message : "");
}

// The bytes of a statement whose encoding follows from its text alone (the codec's placeless), by
// its text: a listing is made again after every key, and real code repeats such statements a
// great deal. One per thread, as listings are made on more than one.
class PlacelessCodes {
public:
    const ByteList* find(std::string_view statement) const
    {
        const auto known = codes_.find(statement);
        return known == codes_.end() ? nullptr : &known->second;
    }
    void keep(std::string_view statement, const ByteList& code)
    {
        if (codes_.size() >= kMostKept)
            codes_.clear();
        codes_.emplace(statement, code);
    }

private:
    static constexpr size_t kMostKept = 1 << 16;
    struct TextHash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    std::unordered_map<std::string, ByteList, TextHash, std::equal_to<>> codes_;
};

thread_local PlacelessCodes placelessCodes;

ListedLine builtinEntry(std::string_view statement, std::uint32_t offset, const ApiLookup& findApi,
                        std::uint32_t startAddress)
{
    SourceTexts sources;
    prepareStatement(sources, statement, StatementFlavour::Builtin, true, findApi);
    ListedLine entry{ListedLine::Kind::Blank, offset, {}, {}};
    for (std::string_view line : splitStatements(sources.builtinSource)) {
        line = line.substr(0, line.find('\0')); // the engine reads a zero-terminated text
        const std::uint32_t address = startAddress + offset + static_cast<std::uint32_t>(entry.bytes.size());
        if (const ByteList* known = placelessCodes.find(line)) {
            entry.bytes.insert(entry.bytes.end(), known->begin(), known->end());
            continue;
        }
        const x86::AssembleResult assembled =
            x86::assembleStatement({line.data(), static_cast<std::uint32_t>(line.size())}, address,
                                   x86::kBuiltinDialect, {});
        if (!assembled.ok)
            return rejected(offset, builtinReason(assembled.error));
        ByteList code(assembled.encoding.bytes, assembled.encoding.bytes + assembled.encoding.length);
        applyShortMovFixups(code, line, address);
        if (assembled.encoding.placeless)
            placelessCodes.keep(line, code);
        entry.bytes.insert(entry.bytes.end(), code.begin(), code.end());
    }
    if (!entry.bytes.empty())
        entry.kind = ListedLine::Kind::Placed;
    return entry;
}

std::vector<ListedLine> listByBuiltin(std::string_view editorText, const ApiLookup& findApi, std::uint32_t startAddress)
{
    std::vector<std::pair<std::uint32_t, ListedLine>> entries;
    std::uint32_t offset = 0;
    const std::uint32_t editorLines = forEachStatement(editorText, [&](std::string_view statement, std::uint32_t line) {
        ListedLine entry = builtinEntry(statement, offset, findApi, startAddress);
        offset += static_cast<std::uint32_t>(entry.bytes.size());
        entries.emplace_back(line, std::move(entry));
    });
    std::vector<ListedLine> lines(editorLines);
    for (auto& [line, entry] : entries)
        lines[line] = std::move(entry);
    return lines;
}

} // namespace

std::vector<ListedLine> listStatements(std::string_view editorText, StatementFlavour engine, const ApiLookup& findApi,
                                       const x86::CodeOrigin& origin)
{
    const auto startAddress = static_cast<std::uint32_t>(origin.address);
    return engine == StatementFlavour::Masm ? listByMasm(editorText, findApi, startAddress)
                                            : listByBuiltin(editorText, findApi, startAddress);
}

bool anyRejected(const std::vector<ListedLine>& lines)
{
    return std::any_of(lines.begin(), lines.end(),
                       [](const ListedLine& line) { return line.kind == ListedLine::Kind::Rejected; });
}

std::vector<std::string_view> editorLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    for (size_t start = 0;;) {
        const size_t end = x86::lineEnd(text.data(), text.size(), start);
        lines.push_back(text.substr(start, end - start));
        if (end == text.size())
            return lines;
        start = end + x86::lineBreakAt(text.data(), text.size(), end);
    }
}
