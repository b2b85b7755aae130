#include "editor/highlighter_initials.h"
#include "editor/highlighter_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(HighlighterText, ChineseCharactersAreTheThreeRangesOnly)
{
    struct Case {
        std::string bytes;
        bool chinese;
    };
    const Case cases[] = {
        {"\xB0\xA1", true},   // first GB2312 level-1 character
        {"\xF7\xFE", true},   // last GB2312 level-2 character
        {"\x81\x40", true},   // GBK extension, low range
        {"\xA0\xFE", true},
        {"\xAA\x40", true},
        {"\xFE\xA0", true},
        {"\x81\x7F", true},   // 0x7F is accepted as a second byte
        {"\xA1\xA1", false},  // full-width space
        {"\xA3\xAC", false},  // full-width comma
        {"\xA9\xFE", false},  // last symbol row
        {"\x80\x40", false},
        {"\xAA\xA1", false},
        {"\xF8\xA1", false},
        {"\xB0", false},      // one byte only
        {"\xB0\xA1\xB0", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isChineseChar(c.bytes), c.chinese) << testing::PrintToString(c.bytes);
}

TEST(HighlighterText, WordAndDigitTestsTakeOneByte)
{
    for (const char* c : {"a", "z", "A", "Z", "_", "."})
        EXPECT_TRUE(isWordStartChar(c)) << c;
    for (const char* c : {"0", "#", "@", "%", "$", "?", "", "ab"})
        EXPECT_FALSE(isWordStartChar(c)) << c;
    EXPECT_TRUE(isDigitChar("0"));
    EXPECT_TRUE(isDigitChar("9"));
    EXPECT_FALSE(isDigitChar("a"));
    EXPECT_FALSE(isDigitChar(""));
    EXPECT_FALSE(isDigitChar("12"));
}

TEST(HighlighterText, BlankOnlyMeansSpacesAndFullWidthSpaces)
{
    EXPECT_TRUE(isBlankOnly(""));
    EXPECT_TRUE(isBlankOnly("   "));
    EXPECT_TRUE(isBlankOnly(" \xA1\xA1 "));
    EXPECT_FALSE(isBlankOnly("  \r\n"));  // line ends are not blanks
    EXPECT_FALSE(isBlankOnly("\t"));
    EXPECT_FALSE(isBlankOnly(" \xA1"));
    EXPECT_FALSE(isBlankOnly(" \xB0\xA1"));
}

TEST(HighlighterText, LowerCasingLeavesDoubleByteCharactersAlone)
{
    EXPECT_EQ(lowerAscii("MOV EAX"), "mov eax");
    // 0x41 here is the second byte of a GBK character, not an "A"
    EXPECT_EQ(lowerAscii("X\x81\x41Y"), "x\x81\x41y");
}

TEST(HighlighterText, ConversionsByTheirIconvNames)
{
    EXPECT_EQ(convertOrEmpty("UTF-8", "GB2312", "数据 mov"), "\xCA\xFD\xBE\xDD mov");
    EXPECT_EQ(convertOrEmpty("GB2312", "UTF-8", "\xCA\xFD\xBE\xDD"), "数据");
    EXPECT_EQ(convertOrEmpty("char", "UTF-8", "mov"), "mov");
    // a character outside GB2312, and bytes that are not UTF-8, fail the whole text
    EXPECT_EQ(convertOrEmpty("UTF-8", "GB2312", "mov ☃"), "");
    EXPECT_EQ(convertOrEmpty("UTF-8", "GB2312", "mov \xFF"), "");
}

TEST(HighlighterText, Utf8LengthCountsUpToTheFirstZero)
{
    EXPECT_EQ(utf8Length(""), 0);
    EXPECT_EQ(utf8Length("mov"), 3);
    EXPECT_EQ(utf8Length("\xCA\xFD\xBE\xDD "), 7);            // "数据 "
    EXPECT_EQ(utf8Length("\xA1\xA4"), 2);                     // "·", U+00B7
    EXPECT_EQ(utf8Length(std::string("ab\0cd", 5)), 2);
}

TEST(PinyinInitials, BothLevelsOfGb2312)
{
    struct Case {
        const char* character;  // GB2312 bytes
        char initial;
    };
    const Case cases[] = {
        {"\xB0\xA1", 'a'},  // 啊, the first level-1 character
        {"\xB0\xC5", 'b'},  // 芭, where "b" begins
        {"\xB3\xA4", 'c'},  // 长, sorted as "chang" among the level-1 characters
        {"\xCA\xFD", 's'},  // 数
        {"\xD4\xD1", 'z'},  // 匝, where "z" begins
        {"\xD7\xF9", 'z'},  // 座, the last level-1 character
        {"\xD8\xA1", 'c'},  // 亍, the first level-2 character
        {"\xD8\xBB", 't'},  // 鼗
        {"\xD9\xDC", 's'},  // 佘
        {"\xDD\xFA", 'd'},  // 蔸
        {"\xF7\xFE", 'z'},  // 齄, the last level-2 character
        {"\xD7\xFA", 0},    // no character at this code
        {"\xA1\xA1", 0},    // full-width space
        {"\x81\x40", 0},    // GBK only
        {"\xB0\xA0", 0},
    };
    for (const Case& c : cases) {
        const auto b1 = static_cast<unsigned char>(c.character[0]);
        const auto b2 = static_cast<unsigned char>(c.character[1]);
        EXPECT_EQ(pinyinInitial(b1, b2), c.initial) << std::hex << int(b1) << ' ' << int(b2);
    }
}

TEST(PinyinInitials, InitialsKeyOfAWord)
{
    EXPECT_EQ(initialsKey("MOV"), "mov");
    EXPECT_EQ(initialsKey("\xCA\xFD\xBE\xDDMov"), "sjmov");  // "数据Mov"
    EXPECT_EQ(initialsKey("\xA1\xA1x"), "x");                 // a symbol adds nothing
    EXPECT_EQ(initialsKey("\xA1\xBE"), "");
    EXPECT_EQ(initialsKey("a\xB0"), "a");                     // a lone lead byte at the end
}

} // namespace
