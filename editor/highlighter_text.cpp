#include "highlighter_text.h"

#include "platform/code_page.h"

#include <langinfo.h>

namespace {

// glibc's iconv has no "char"; the locale's codeset is what that name stands for.
const char* iconvName(const char* name)
{
    return std::string_view(name) == "char" ? nl_langinfo(CODESET) : name;
}

unsigned char byteAt(std::string_view text, std::size_t i)
{
    return static_cast<unsigned char>(text[i]);
}

} // namespace

std::string convertOrEmpty(const char* from, const char* to, std::string_view text)
{
    // ASCII is the same bytes in all three encodings; most lines of assembly are ASCII
    if (isAscii(text))
        return std::string(text);
    return convertText(iconvName(from), iconvName(to), text).value_or(std::string());
}

long utf8Length(std::string_view ansiText)
{
    ansiText = ansiText.substr(0, ansiText.find('\0'));
    if (isAscii(ansiText))
        return static_cast<long>(ansiText.size());
    // code page 936 holds only characters of the basic plane, so the UTF-8 size is the count of
    // 1, 2 or 3 bytes per UTF-16 unit; bytes that are not valid count as one replacement each
    return static_cast<long>(cp936ToUtf8(ansiText).size());
}

bool isWordStartChar(std::string_view c)
{
    if (c.size() != 1)
        return false;
    const char b = c[0];
    return (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || b == '_' || b == '.';
}

bool isDigitChar(std::string_view c)
{
    return c.size() == 1 && c[0] >= '0' && c[0] <= '9';
}

bool isChineseChar(std::string_view cc)
{
    if (cc.size() != 2)
        return false;
    const unsigned char b1 = byteAt(cc, 0);
    const unsigned char b2 = byteAt(cc, 1);
    return (b1 >= 0x81 && b1 <= 0xA0 && b2 >= 0x40 && b2 <= 0xFE)
        || (b1 >= 0xAA && b1 <= 0xFE && b2 >= 0x40 && b2 <= 0xA0)
        || (b1 >= 0xB0 && b1 <= 0xF7 && b2 >= 0xA1 && b2 <= 0xFE);
}

bool isBlankOnly(std::string_view gbk)
{
    while (!gbk.empty()) {
        if (gbk.front() == ' ')
            gbk.remove_prefix(1);
        else if (gbk.starts_with("\xA1\xA1"))
            gbk.remove_prefix(2);
        else
            return false;
    }
    return true;
}

std::string lowerAscii(std::string_view gbk)
{
    std::string lower(gbk);
    for (std::size_t i = 0; i < lower.size(); i += characterSize(std::string_view(lower).substr(i))) {
        if (lower[i] >= 'A' && lower[i] <= 'Z')
            lower[i] = static_cast<char>(lower[i] + ('a' - 'A'));
    }
    return lower;
}

std::size_t characterSize(std::string_view gbk)
{
    if (gbk.empty())
        return 0;
    return byteAt(gbk, 0) >= 0x80 && gbk.size() >= 2 ? 2 : 1;
}
