#include "listing_command.h"

#include "bytelist/hex_number.h"
#include "assemble/program_assembler.h"
#include "platform/code_page.h"

#include <iostream>
#include <vector>

std::vector<std::string_view> editorLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        lines.push_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

std::string listingColumns(const ListedLine& line, std::string_view text)
{
    std::string out;
    if (line.kind != ListedLine::Kind::Blank)
        out += formatHex8(line.offset);
    out += '\t';
    out += line.kind == ListedLine::Kind::Rejected ? std::string("?") : formatHexByteList(line.bytes);
    out += '\t';
    out += text;
    return out;
}

int printListing(std::string_view editorText, StatementFlavour engine)
{
    const std::vector<ListedLine> listed = listEditorText(editorText, engine);
    const std::vector<std::string_view> texts = editorLines(editorText);
    for (size_t i = 0; i < listed.size() && i < texts.size(); ++i) {
        const ListedLine& line = listed[i];
        std::string out = listingColumns(line, texts[i]);
        if (line.kind == ListedLine::Kind::Rejected)
            out += '\t' + line.reason;
        std::cout << cp936ToUtf8(out) << '\n';
    }
    return anyRejected(listed) ? 1 : 0;
}
