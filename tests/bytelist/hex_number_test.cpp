// Hexadecimal addresses in both directions.
#include "bytelist/hex_number.h"

#include <gtest/gtest.h>

TEST(HexNumber, Parse)
{
    const struct {
        const char* text;
        std::uint32_t value;
    } cases[] = {
        {"7c801d7b", 0x7C801D7B},
        {"7C801D7B", 0x7C801D7B},
        {"00000000", 0},
        {"", 0},
        {"FFFFFFFF", 0xFFFFFFFF},
        {"123456789", 0x23456789},  // the low 32 bits
        {"1G", 16 - 2},             // a byte that is no digit counts as -2
        {"G", static_cast<std::uint32_t>(-2)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseHexNumber(c.text), c.value) << c.text;
}

TEST(HexNumber, FormatIsEightUpperCaseDigits)
{
    EXPECT_EQ(formatHex8(0x00401000), "00401000");
    EXPECT_EQ(formatHex8(0x7C801D7B), "7C801D7B");
    EXPECT_EQ(formatHex8(0), "00000000");
    EXPECT_EQ(formatHex8(0xFFFFFFFF), "FFFFFFFF");
}
