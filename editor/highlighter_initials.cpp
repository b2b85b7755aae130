#include "highlighter_initials.h"

#include "editor/highlighter_text.h"
#include "resources/pinyin_initials.h"

#include <array>
#include <utility>

namespace {

// Level-1 characters (first byte 0xB0-0xD7) are sorted by reading: each letter's run begins at
// the code of its first character and ends where the next one begins. No reading starts with
// "i", "u" or "v".
constexpr std::array<std::pair<unsigned, char>, 23> kLevel1Runs = {{
    {0xB0A1, 'a'}, {0xB0C5, 'b'}, {0xB2C1, 'c'}, {0xB4EE, 'd'}, {0xB6EA, 'e'}, {0xB7A2, 'f'},
    {0xB8C1, 'g'}, {0xB9FE, 'h'}, {0xBBF7, 'j'}, {0xBFA6, 'k'}, {0xC0AC, 'l'}, {0xC2E8, 'm'},
    {0xC4C3, 'n'}, {0xC5B6, 'o'}, {0xC5BE, 'p'}, {0xC6DA, 'q'}, {0xC8BB, 'r'}, {0xC8F6, 's'},
    {0xCBFA, 't'}, {0xCDDA, 'w'}, {0xCEF4, 'x'}, {0xD1B9, 'y'}, {0xD4D1, 'z'},
}};
constexpr unsigned kLevel1Last = 0xD7F9;  // 0xD7FA-0xD7FE hold no character

constexpr unsigned char kFirstCell = 0xA1;
constexpr unsigned char kLastCell = 0xFE;
constexpr unsigned char kFirstRow = 0xB0;
constexpr unsigned char kLastRow = kPinyinLevel2FirstRow + kPinyinLevel2Initials.size() - 1;

} // namespace

char pinyinInitial(unsigned char b1, unsigned char b2)
{
    if (b1 < kFirstRow || b1 > kLastRow || b2 < kFirstCell || b2 > kLastCell)
        return 0;
    if (b1 >= kPinyinLevel2FirstRow)
        return kPinyinLevel2Initials[b1 - kPinyinLevel2FirstRow][b2 - kFirstCell];
    const unsigned code = b1 * 0x100u + b2;
    if (code > kLevel1Last)
        return 0;
    char letter = 0;
    for (const auto& [start, runLetter] : kLevel1Runs) {
        if (code < start)
            break;
        letter = runLetter;
    }
    return letter;
}

std::string initialsKey(std::string_view word)
{
    std::string key;
    while (!word.empty()) {
        const std::size_t size = characterSize(word);
        if (static_cast<unsigned char>(word[0]) < 0x80) {
            key += word[0];
        } else if (size == 2) {
            if (char initial = pinyinInitial(static_cast<unsigned char>(word[0]), static_cast<unsigned char>(word[1])))
                key += initial;
        }
        word.remove_prefix(size);
    }
    return lowerAscii(key);
}
