/*
 * Checks readTextNumber on leading decimal numbers: blanks and a sign directly before the digits
 * are accepted, reading stops at any other character, text with no number gives 0, full-width
 * digits, sign and space count, and overflow wraps modulo 2^32.
 */
#include "platform/text_number.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

namespace {

TEST(TextNumberTest, ReadsLeadingDecimalNumber)
{
    const std::pair<const char*, std::int32_t> cases[] = {
        {"16711680", 16711680},
        {"255abc", 255},
        {"abc", 0},
        {"", 0},
        {"  \t-12", -12},
        {"+7", 7},
        {"- 5", 0},
        {"1 2", 1},
        {"12.5", 12},
        {"\xA3\xB2\xA3\xB5\xA3\xB5", 255},           // full-width "２５５"
        {"\xA3\xAD\xA3\xB5", -5},                     // full-width "－５"
        {"\xA1\xA1\xA3\xB7", 7},                      // ideographic space, then "７"
        {"2\xB8\xDF", 2},                             // a Chinese character ends the number
        {"4294967295", -1},                           // modulo 2^32
        {"2147483648", INT32_MIN},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(readTextNumber(text), expected) << text;
}

} // namespace
