#include "text_number.h"

namespace {

// The next character as a single byte: a full-width form of code page 936 becomes its ASCII form,
// any other Chinese character becomes 0 (which stops every number). `i` moves past it.
char nextHalfWidth(std::string_view text, size_t& i)
{
    unsigned char lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x81 || i == text.size())
        return static_cast<char>(lead);
    unsigned char trail = static_cast<unsigned char>(text[i++]);
    if (lead == 0xA3 && trail >= 0xA1 && trail <= 0xFE)
        return static_cast<char>(trail - 0x80);
    if (lead == 0xA1 && trail == 0xA1)
        return ' ';
    return '\0';
}

bool isCSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

} // namespace

std::int32_t readTextNumber(std::string_view cp936Text)
{
    size_t i = 0;
    auto next = [&] { return i < cp936Text.size() ? nextHalfWidth(cp936Text, i) : '\0'; };
    char c = next();
    while (isCSpace(c))
        c = next();

    bool negative = false;
    if (c == '+' || c == '-') {
        negative = c == '-';
        c = next();
    }
    std::uint32_t value = 0;
    for (; c >= '0' && c <= '9'; c = next())
        value = value * 10 + static_cast<std::uint32_t>(c - '0');
    return static_cast<std::int32_t>(negative ? 0u - value : value);
}
