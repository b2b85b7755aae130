/*
 * Converts between numbers and upper-case hexadecimal text with one digit table serving both
 * directions. hexDigitValue looks a character up in the table, and hexDigits indexes the table by
 * nibble. parseHexNumber keeps the program's lenient 32-bit reading, while readAddressText refuses
 * any text it cannot read exactly.
 */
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

// `value` in upper-case digits, at least `width` of them.
std::string hexDigits(std::uint64_t value, int width)
{
    std::string text;
    // The loop runs while digits remain or the width is not yet reached, so zero gives all zeros:
    // value 0x1A with width 8 gives "0000001A".
    for (; value != 0 || static_cast<int>(text.size()) < width; value >>= 4)
        text.insert(text.begin(), kHexDigits[value & 0xF]);
    return text;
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
    return hexDigits(value, 8);
}

std::string formatHexAddress(std::uint64_t value)
{
    // 0x100000000 gives "0000000100000000", and 0xFFFFFFFF stays "FFFFFFFF".
    return hexDigits(value, value > 0xFFFFFFFFu ? 16 : 8);
}

std::optional<std::uint64_t> readAddressText(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    // Only one marker is removed, so "0x10h" keeps its "h" and is refused.
    if (text.starts_with("0x") || text.starts_with("0X"))
        text.remove_prefix(2);
    else if (text.ends_with('h') || text.ends_with('H'))
        text.remove_suffix(1);
    if (text.empty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : text) {
        const int digit = hexDigitValue(c);
        // A set top nibble means one more digit would pass 64 bits: seventeen digits
        // "10000000000000000" fail here. Leading zeros never trip it.
        if (digit < 0 || value >> 60 != 0)
            return std::nullopt;
        value = value * 16 + static_cast<std::uint64_t>(digit);
    }
    return value;
}
