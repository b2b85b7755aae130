#pragma once
// Keywords are grouped by the first letter of their initials: for a Chinese character, the first
// letter of its pinyin reading.
#include <string>
#include <string_view>

// The first letter ("a"-"z") of the first pinyin reading of the GB2312 Chinese character b1 b2
// (b1 0xB0-0xF7, b2 0xA1-0xFE); 0 for any other pair of bytes.
char pinyinInitial(unsigned char b1, unsigned char b2);

// The word's initials, lower-cased: a byte below 0x80 stands for itself, a double-byte character
// for its pinyin initial (nothing when it has none). Only the first byte is ever used.
std::string initialsKey(std::string_view word);
