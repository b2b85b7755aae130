#pragma once
// Punctuation that a Chinese input method writes in place of the ASCII marks a statement needs
// ("mov eax，1", "a：", "；comment", "［ebx］"), in code page 936. Read as its ASCII mark followed
// by a space, so that a statement keeps its length and every column stays where it was.
#include <cstdint>

namespace x86 {

// The ASCII mark a double-byte character of code page 936 is typed for, or 0: the full-width
// punctuation (A3 A1..A3 FE that is no letter or digit), the ideographic space, the Chinese
// quotation marks and 【】.
constexpr char asciiOfFullWidth(unsigned char lead, unsigned char trail)
{
    if (lead == 0xA3 && trail >= 0xA1 && trail <= 0xFE) {
        const char c = static_cast<char>(trail - 0x80);
        const bool alphanumeric = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        return alphanumeric ? 0 : c;
    }
    if (lead != 0xA1)
        return 0;
    switch (trail) {
    case 0xA1: return ' ';
    case 0xAE:
    case 0xAF: return '\'';
    case 0xB0:
    case 0xB1: return '"';
    case 0xBE: return '[';
    case 0xBF: return ']';
    default: return 0;
    }
}

// Rewrites `text` in place: each such character outside quotes and before a comment becomes its
// mark and a space. Quoted text (a string, a character constant) and comments keep their bytes;
// a quotation mark that closes one is read too.
inline void readFullWidthPunctuation(char* text, std::uint32_t size)
{
    char quote = 0;
    for (std::uint32_t i = 0; i < size; ++i) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead >= 0x81 && lead != 0xFF && i + 1 < size) {
            const char ascii = asciiOfFullWidth(lead, static_cast<unsigned char>(text[i + 1]));
            if (ascii == 0 || (quote != 0 && ascii != quote)) {
                ++i;
                continue;
            }
            text[i] = ascii;
            text[i + 1] = ' ';
        }
        const char c = text[i];
        if (quote != 0) {
            quote = c == quote ? 0 : quote;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == ';' || (c == '/' && i + 1 < size && text[i + 1] == '/')) {
            return;
        }
    }
}

} // namespace x86
