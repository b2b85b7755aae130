#pragma once
// What the margin beside the editor shows of one listed line: "0000001A  8B 45 08", its first bytes
// and a mark when they do not all fit, "?" after the offset for a rejected line.
#include "assemble/statement_listing.h"
#include "bytelist/bad_bytes.h"
#include "x86/code_origin.h"

#include <cstdint>
#include <string>
#include <vector>

// The end of a cut list of bytes (UTF-8, as the document is).
inline constexpr std::string_view kCutMark = "\xE2\x80\xA6"; // …

// How the margin writes a line's offset: as the address of its first byte, the code's first byte
// being at `origin`, in eight digits, or sixteen where some address of the listing needs more.
struct MarginAddresses {
    x86::CodeOrigin origin;
    unsigned digits = 8;

    std::string of(std::uint32_t offset) const;
};

// The addresses of `lines` placed at `origin`.
MarginAddresses marginAddresses(const x86::CodeOrigin& origin, const std::vector<ListedLine>& lines);

// The margin's text of `line` when at most `bytesShown` bytes fit beside the offset; a line with
// more shows bytesShown - 1 and the mark. `marked` false leaves out the rejection mark (the line is
// being typed). Empty for a line without code.
std::string marginText(const ListedLine& line, unsigned bytesShown, bool marked, const MarginAddresses& addresses = {});

// The style of each byte of marginText(line, bytesShown, marked): `plain` everywhere but on the
// two digits of a byte that `bad` holds, which take `badStyle`. Empty when no shown byte is bad.
std::string marginStyles(const ListedLine& line, unsigned bytesShown, bool marked, const BadBytes& bad, char plain,
                         char badStyle, const MarginAddresses& addresses = {});

// The whole of it, for the tooltip: every byte, and the reason of a rejected line (UTF-8).
std::string marginTooltip(const ListedLine& line, const MarginAddresses& addresses = {});

// The lines of a listing of `bytes`, one instruction per line from offset 0, as the disassemble
// command lists them at `origin`; `lineCount` lines in all (those after the last instruction are
// blank).
std::vector<ListedLine> decodedLines(const ByteList& bytes, size_t lineCount, const x86::CodeOrigin& origin = {});

// Every line's offset and all its bytes beside its text, as the editor's context menu copies the
// listing: the offsets and bytes padded to one width (UTF-8; `texts` are the editor's lines).
std::string listingText(const std::vector<ListedLine>& lines, const std::vector<std::string>& texts,
                        const MarginAddresses& addresses = {});
