#pragma once
// Machine code as it moves between the engines and the machine-code box, and its texts. The
// program writes two forms: the decimal form "{85,139,236}" and the hexadecimal form "55 8B EC".
// It reads those and the forms people paste: hexadecimal pairs with any blanks, line breaks or
// commas between them or none ("558BEC", a dump of several lines), "0x55" items (a C array's
// body, with or without its braces) and "\x55" runs; dumps with an address column and listings
// (dump_lines.h); C and Python strings, declarations and lists
// (source_literals.h). Only the bytes are taken: an address, an ASCII column, an instruction's
// text, a comment or a length are not. A text in none of them is refused at the first place that
// does not fit. Texts are code page 936 byte strings; full-width digits, letters, signs, commas and
// spaces read as their ASCII forms.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using ByteList = std::vector<std::uint8_t>;

// Called once per item by every loop below, so that a window can handle what is pending while a
// long list is converted. An empty one does nothing.
using PendingEvents = std::function<void()>;

// The two forms the program writes: the decimal one with braces, the hexadecimal one.
enum class ByteListForm { Decimal, Hex };

std::string formatDecimalByteList(const ByteList& bytes, const PendingEvents& pending = {});
std::string formatHexByteList(const ByteList& bytes, const PendingEvents& pending = {});
std::string formatByteList(const ByteList& bytes, ByteListForm form, const PendingEvents& pending = {});
// Each byte as `prefix` and two upper-case hexadecimal digits, `separator` between two bytes: the
// writer of the hexadecimal form and of the copy forms.
std::string formatHexBytes(const ByteList& bytes, std::string_view prefix, std::string_view separator,
                           const PendingEvents& pending = {});

// The first place of a text that does not fit any form.
struct Misfit {
    size_t offset = 0;       // in bytes; the text's size when the text ends too early
    std::string reason;      // UTF-8
};

struct ByteListReading {
    ByteList bytes;          // all of them; with a misfit, those read before it
    // Decimal for a text in braces, else Hex: the form the radio buttons show for the text.
    ByteListForm form = ByteListForm::Hex;
    std::optional<Misfit> misfit;
    bool ok() const { return !misfit; }
};

// Blanks alone, the empty text and "{}" are the empty list. A decimal number is a byte from -128
// to 255, a negative one its two's complement ("-1" is 255, as C stores it); any other is refused.
ByteListReading parseByteListText(std::string_view text, const PendingEvents& pending = {});

// "机器码格式无法识别：" and where the misfit is (line, column and what stands there) and why, UTF-8.
std::string misfitMessage(std::string_view text, const Misfit& misfit);
