#pragma once
// Text conversions between the program's code page 936 (GBK) byte strings and the UTF-8 of Qt,
// the terminal and the editor's document, through iconv.
#include <optional>
#include <string>
#include <string_view>

// Converts `text` from one iconv encoding to another; nullopt when the text holds a sequence that
// the source encoding does not allow or the target cannot represent, or an encoding is unknown.
std::optional<std::string> convertText(const char* from, const char* to, std::string_view text);

// ASCII is the same bytes in code page 936 and UTF-8: most texts need no conversion at all.
bool isAscii(std::string_view text);

// The conversions at the edges of the program: they never fail. A character that code page 936
// cannot represent becomes "?", a byte sequence that is not valid in the source becomes "?" too,
// as the platform's own conversions do with their default character. A UTF-8 byte-order mark at
// the start is dropped.
std::string utf8ToCp936(std::string_view utf8);
std::string cp936ToUtf8(std::string_view cp936);
