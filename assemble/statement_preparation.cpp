/*
 * Turns the editor's text into the source text an engine reads. splitStatements cuts it at CR LF,
 * and editorLineAt counts lines the way the editor does. prepareStatement strips leading blanks
 * and appends one statement to the chosen flavour's text. A "call" of an address or a known name
 * becomes "mov eax,ADDR" and "call eax"; any other statement is copied with its full-width
 * punctuation read as ASCII. Every appended statement ends in CR LF, so with `reset` false the
 * texts build up statement after statement.
 */
#include "statement_preparation.h"

#include "bytelist/hex_number.h"
#include "x86/full_width.h"

#include <algorithm>

namespace {

constexpr std::string_view kLineBreak = "\r\n";
constexpr std::string_view kFullWidthSpace = "\xA1\xA1";

std::string_view withoutLeadingBlanks(std::string_view s)
{
    for (;;) {
        // ASCII and full-width blanks may alternate; the loop strips both until neither is left.
        if (s.starts_with(' '))
            s.remove_prefix(1);
        else if (s.starts_with(kFullWidthSpace))
            s.remove_prefix(kFullWidthSpace.size());
        else
            return s;
    }
}

bool startsWithCall(std::string_view s)
{
    constexpr std::string_view kCall = "call ";
    // Only the letters of `s` are lowered, so "CALL " and "Call " both match, but the space must
    // be an ASCII space.
    return s.size() >= kCall.size() && std::equal(kCall.begin(), kCall.end(), s.begin(), [](char want, char c) {
               return want == (c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
           });
}

bool isEightHexDigits(std::string_view operand)
{
    return operand.size() == 8 && std::all_of(operand.begin(), operand.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
           });
}

} // namespace

std::vector<std::string_view> splitStatements(std::string_view text)
{
    std::vector<std::string_view> statements;
    // Room for all of them at once: on a large text, growing would copy the list and touch twice
    // its pages.
    size_t lineBreaks = 0;
    // Only CR LF pairs are counted, so the reserve fits exactly: "a\r\nb" has 1 break and needs 2
    // slots.
    for (size_t at = text.find(kLineBreak); at != std::string_view::npos; at = text.find(kLineBreak, at + kLineBreak.size()))
        ++lineBreaks;
    statements.reserve(lineBreaks + 1);
    // Empty text gives no statements, and "a\r\n" gives only "a", because the loop stops once
    // nothing is left.
    while (!text.empty()) {
        const size_t end = text.find(kLineBreak);
        statements.push_back(text.substr(0, end));
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + kLineBreak.size());
    }
    return statements;
}

std::uint32_t editorLineAt(std::string_view text, size_t offset)
{
    std::uint32_t line = 0;
    for (size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')))
            ++line;
    }
    return line;
}

std::optional<std::string_view> callOperand(std::string_view s)
{
    s = withoutLeadingBlanks(s);
    if (!startsWithCall(s))
        return std::nullopt;
    // The offset 5 is the length of "call ", so any further blanks or text stay in the operand.
    return s.substr(5);
}

void prepareStatement(SourceTexts& sources, std::string_view s, StatementFlavour flavour, bool reset,
                      const ApiLookup& findApi)
{
    s = withoutLeadingBlanks(s);
    std::string& source = sources.of(flavour);
    if (reset)
        source.clear();

    if (const auto called = callOperand(s)) {
        const std::string_view operand = *called;
        // An operand of eight hexadecimal digits is an address as written, even when it also
        // reads as a name (a function called "DeadBeef"): what the user wrote wins.
        const std::uint32_t address = isEightHexDigits(operand) ? parseHexNumber(operand) : findApi(operand);
        // An address of 0, whether findApi finds no such name or the digits are all zero, leaves
        // the statement as written.
        if (address != 0) {
            source += "mov eax,";
            source += formatHex8(address);
            source += flavour == StatementFlavour::Masm ? "h\r\ncall eax\r\n" : "\r\ncall eax\r\n";
            return;
        }
    }
    const size_t start = source.size();
    source += s;
    // Only the appended copy is converted, in place and at the same length.
    x86::readFullWidthPunctuation(source.data() + start, static_cast<std::uint32_t>(s.size()));
    source += kLineBreak;
}
