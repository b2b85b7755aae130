/*
 * Builds the margin's strings for each listed line: the address, then the bytes as hex, cut with a
 * mark when too many. marginAddresses picks one digit count for a whole listing. marginText,
 * marginTooltip and listingText write offsets through it, and marginStyles uses its digit count to
 * find where the bytes start. marginStyles must mirror marginText's layout exactly, since it
 * styles that text byte by byte. decodedLines makes placed lines from raw bytes by decoding one
 * instruction after another.
 */
#include "margin_text.h"

#include "bytelist/hex_number.h"
#include "platform/code_page.h"
#include "x86/decoder.h"

#include <algorithm>

namespace {

constexpr std::string_view kGap = "  ";
constexpr std::string_view kRejectedMark = "?";

// Writes the first `count` bytes, which must not exceed bytes.size(), as two upper-case hex digits
// each, spaced: bytes 0x8B, 0x45 give "8B 45".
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

std::string MarginAddresses::of(std::uint32_t offset) const
{
    std::string text = formatHexAddress(origin.at(offset));
    // Zeros pad the address on the left up to `digits`, so a two-character address with digits 8
    // gets six zeros; a longer one is kept whole, never cut.
    text.insert(0, digits > text.size() ? digits - text.size() : 0, '0');
    return text;
}

MarginAddresses marginAddresses(const x86::CodeOrigin& origin, const std::vector<ListedLine>& lines)
{
    // Addresses only grow from the origin, unless they wrap: then the first is the widest.
    std::uint64_t widest = origin.at(0);
    for (const ListedLine& line : lines)
        if (line.kind != ListedLine::Kind::Blank)
            widest = std::max(widest, origin.at(line.offset));
    // One address past 32 bits widens every line to sixteen digits, so all offsets of a listing
    // line up; blank lines show no address and are skipped.
    return {origin, widest > 0xFFFFFFFFu ? 16u : 8u};
}

std::string marginText(const ListedLine& line, unsigned bytesShown, bool marked, const MarginAddresses& addresses)
{
    if (line.kind == ListedLine::Kind::Blank)
        return {};
    std::string text = addresses.of(line.offset);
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
        // With bytesShown 4 and six bytes, three bytes are written and the mark takes the fourth
        // place; bytesShown 0 writes the mark alone.
        appendBytes(text, line.bytes, bytesShown > 0 ? bytesShown - 1 : 0);
        text += kCutMark;
    }
    return text;
}

std::string marginStyles(const ListedLine& line, unsigned bytesShown, bool marked, const BadBytes& bad, char plain,
                         char badStyle, const MarginAddresses& addresses)
{
    if (line.kind != ListedLine::Kind::Placed || !badBytesIn(line.bytes, bad).any())
        return {};
    // One style per byte of the text, so the three-byte mark gets three styles too.
    std::string styles(marginText(line, bytesShown, marked, addresses).size(), plain);
    // The same count of bytes that marginText writes, so no style lands on the mark.
    const size_t shown = line.bytes.size() <= bytesShown ? line.bytes.size() : (bytesShown > 0 ? bytesShown - 1 : 0);
    // the address and the gap, then three characters a byte
    const size_t first = addresses.digits + kGap.size();
    for (size_t i = 0; i < shown; ++i)
        if (bad.test(line.bytes[i]))
            styles.replace(first + 3 * i, 2, 2, badStyle);
    return styles;
}

std::string marginTooltip(const ListedLine& line, const MarginAddresses& addresses)
{
    std::string text = addresses.of(line.offset);
    if (line.kind == ListedLine::Kind::Rejected)
        return text + std::string(kGap) + cp936ToUtf8(line.reason);
    if (!line.bytes.empty())
        appendBytes(text += kGap, line.bytes, line.bytes.size());
    return text;
}

std::vector<ListedLine> decodedLines(const ByteList& bytes, size_t lineCount, const x86::CodeOrigin& origin)
{
    std::vector<ListedLine> lines(lineCount);
    size_t at = 0;
    for (ListedLine& line : lines) {
        // Lines past the last byte stay as constructed, which the header calls blank.
        if (at >= bytes.size())
            break;
        x86::Instruction insn;
        x86::decode(bytes.data() + at, static_cast<std::uint32_t>(bytes.size() - at),
                    static_cast<std::uint32_t>(origin.at(at)), insn);
        // A length of zero still moves one byte on, so the loop cannot stall; the last line's
        // bytes stop at the buffer's end.
        const size_t length = std::max<size_t>(insn.length, 1);
        line = {ListedLine::Kind::Placed, static_cast<std::uint32_t>(at),
                ByteList(bytes.begin() + at, bytes.begin() + std::min(at + length, bytes.size())), {}};
        at += length;
    }
    return lines;
}

std::string listingText(const std::vector<ListedLine>& lines, const std::vector<std::string>& texts,
                        const MarginAddresses& addresses)
{
    // Texts beyond `lines` take this default line and get an empty margin.
    static const ListedLine kBlank;
    std::vector<std::string> margins;
    size_t width = 0;
    for (size_t i = 0; i < texts.size(); ++i) {
        const ListedLine& line = i < lines.size() ? lines[i] : kBlank;
        // every byte, a rejected line's mark and no reason: it may hold Chinese, whose bytes are
        // not its width, so the reason follows the text
        margins.push_back(line.kind == ListedLine::Kind::Rejected ? marginText(line, 0, true, addresses)
                          : line.kind == ListedLine::Kind::Blank  ? std::string()
                                                                  : marginTooltip(line, addresses));
        width = std::max(width, margins.back().size());
    }
    std::string text;
    for (size_t i = 0; i < texts.size(); ++i) {
        // Every margin is padded to the widest, so the texts all start in one column.
        margins[i].resize(width, ' ');
        text += margins[i] + std::string(kGap) + texts[i];
        if (i < lines.size() && lines[i].kind == ListedLine::Kind::Rejected)
            text += "    ; " + cp936ToUtf8(lines[i].reason);
        text += '\n';
    }
    return text;
}
