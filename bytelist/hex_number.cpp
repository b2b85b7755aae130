#include "hex_number.h"

namespace {

constexpr std::string_view kHexDigits = "0123456789ABCDEF";

int hexDigitValue(char c)
{
    if (c >= 'a' && c <= 'f')
        c = static_cast<char>(c - 'a' + 'A');
    const size_t position = kHexDigits.find(c);
    return position == std::string_view::npos ? -2 : static_cast<int>(position);
}

} // namespace

std::uint32_t parseHexNumber(std::string_view text)
{
    // Horner's rule in unsigned arithmetic gives the same low 32 bits as summing d * 16^k.
    std::uint64_t value = 0;
    for (char c : text)
        value = value * 16 + static_cast<std::uint64_t>(static_cast<std::int64_t>(hexDigitValue(c)));
    return static_cast<std::uint32_t>(value);
}

std::string formatHex8(std::uint32_t value)
{
    std::string text(8, '0');
    for (int i = 7; i >= 0; --i, value >>= 4)
        text[i] = kHexDigits[value & 0xF];
    return text;
}
