#pragma once
// The byte-level pieces of the highlighter: it reads the editor's UTF-8 lines as GB2312 bytes,
// scans them character by character, and maps byte offsets back to document positions.
#include <string>
#include <string_view>

// Converts between the encodings by their iconv names "UTF-8", "GB2312" and "char" (the locale's
// own codeset). A conversion that fails anywhere gives the empty text.
std::string convertOrEmpty(const char* from, const char* to, std::string_view text);

// The number of bytes that code page 936 text up to its first zero byte takes in UTF-8.
long utf8Length(std::string_view ansiText);

// One byte "a"-"z", "A"-"Z", "_" or ".".
bool isWordStartChar(std::string_view c);
// One byte "0"-"9".
bool isDigitChar(std::string_view c);
// Exactly two bytes of a Chinese character (not the symbol rows 0xA1-0xA9).
bool isChineseChar(std::string_view cc);

// Whether the text holds nothing but spaces and full-width spaces (0xA1 0xA1).
bool isBlankOnly(std::string_view gbk);

// ASCII "A"-"Z" lower-cased; both bytes of a double-byte character are left alone.
std::string lowerAscii(std::string_view gbk);

// The number of bytes of the character at the start of the GBK text: 2 for a lead byte of 0x80
// or above that has a byte after it, else 1 (0 for the empty text).
std::size_t characterSize(std::string_view gbk);
