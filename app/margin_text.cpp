#include "margin_text.h"

#include "bytelist/hex_number.h"
#include "platform/code_page.h"
#include "x86/decoder.h"

namespace {

constexpr std::string_view kGap = "  ";
constexpr std::string_view kRejectedMark = "?";

void appendBytes(std::string& text, const ByteList& bytes, size_t count)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    for (size_t i = 0; i < count; ++i) {
        if (i != 0)
            text += ' ';
        text += kDigits[bytes[i] >> 4];
        text += kDigits[bytes[i] & 0xF];
    }
}

} // namespace

std::string marginText(const ListedLine& line, unsigned bytesShown, bool marked)
{
    if (line.kind == ListedLine::Kind::Blank)
        return {};
    std::string text = formatHex8(line.offset);
    if (line.kind == ListedLine::Kind::Rejected) {
        if (marked)
            (text += kGap) += kRejectedMark;
        return text;
    }
    if (line.bytes.empty())
        return text;
    text += kGap;
    if (line.bytes.size() <= bytesShown) {
        appendBytes(text, line.bytes, line.bytes.size());
    } else {
        appendBytes(text, line.bytes, bytesShown > 0 ? bytesShown - 1 : 0);
        text += kCutMark;
    }
    return text;
}

std::string marginTooltip(const ListedLine& line)
{
    std::string text = formatHex8(line.offset);
    if (line.kind == ListedLine::Kind::Rejected)
        return text + std::string(kGap) + cp936ToUtf8(line.reason);
    if (!line.bytes.empty())
        appendBytes(text += kGap, line.bytes, line.bytes.size());
    return text;
}

std::vector<ListedLine> decodedLines(const ByteList& bytes, size_t lineCount)
{
    std::vector<ListedLine> lines(lineCount);
    size_t at = 0;
    for (ListedLine& line : lines) {
        if (at >= bytes.size())
            break;
        x86::Instruction insn;
        x86::decode(bytes.data() + at, static_cast<std::uint32_t>(bytes.size() - at), static_cast<std::uint32_t>(at),
                    insn);
        const size_t length = std::max<size_t>(insn.length, 1);
        line = {ListedLine::Kind::Placed, static_cast<std::uint32_t>(at),
                ByteList(bytes.begin() + at, bytes.begin() + std::min(at + length, bytes.size())), {}};
        at += length;
    }
    return lines;
}
