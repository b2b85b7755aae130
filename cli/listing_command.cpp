/*
 * Writes the asm listing. listingColumns builds one line's offset, bytes and text columns.
 * printListing pairs each ListedLine with the editor line at the same index and prints it in
 * UTF-8. reportBadLines sends the lines holding bad bytes to standard error.
 */
#include "listing_command.h"

#include "bytelist/hex_number.h"
#include "platform/code_page.h"

#include <iostream>
#include <vector>

std::string listingColumns(const ListedLine& line, std::string_view text)
{
    std::string out;
    // A blank line leaves its offset empty but keeps both tabs, so the columns line up.
    if (line.kind != ListedLine::Kind::Blank)
        out += formatHex8(line.offset);
    out += '\t';
    out += line.kind == ListedLine::Kind::Rejected ? std::string("?") : formatHexByteList(line.bytes);
    out += '\t';
    out += text;
    return out;
}

int printListing(std::string_view editorText, const std::vector<ListedLine>& listed)
{
    if (editorText.empty())
        return 0; // no line at all, not one empty line
    const std::vector<std::string_view> texts = editorLines(editorText);
    // Stops at the shorter of the two lists, so neither is read past its end.
    for (size_t i = 0; i < listed.size() && i < texts.size(); ++i) {
        const ListedLine& line = listed[i];
        std::string out = listingColumns(line, texts[i]);
        if (line.kind == ListedLine::Kind::Rejected)
            out += '\t' + line.reason;
        std::cout << cp936ToUtf8(out) << '\n';
    }
    return anyRejected(listed) ? 1 : 0;
}

bool reportBadLines(std::string_view editorText, const std::vector<ListedLine>& listed, const BadBytes& bad)
{
    const std::vector<std::string_view> texts = editorLines(editorText);
    const std::vector<BadLine> found = linesWithBadBytes(listed, bad);
    for (const BadLine& line : found)
        std::cerr << badLineMessage(line, line.line < texts.size() ? texts[line.line] : std::string_view()) << '\n';
    return !found.empty();
}
