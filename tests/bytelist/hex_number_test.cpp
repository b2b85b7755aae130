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

TEST(HexNumber, AddressesTakeSixteenDigitsBeyond32Bits)
{
    EXPECT_EQ(formatHexAddress(0x401000), "00401000");
    EXPECT_EQ(formatHexAddress(0xFFFFFFFF), "FFFFFFFF");
    EXPECT_EQ(formatHexAddress(0x100000000), "0000000100000000");
    EXPECT_EQ(formatHexAddress(0x140001000), "0000000140001000");
    EXPECT_EQ(formatHexAddress(~std::uint64_t{0}), "FFFFFFFFFFFFFFFF");
}

TEST(HexNumber, ReadAddressAsUsersWriteIt)
{
    const struct {
        const char* text;
        std::optional<std::uint64_t> address;
    } cases[] = {
        {"401000", 0x401000},
        {"00401000", 0x401000},
        {"0x401000", 0x401000},
        {"0X7c801D7B", 0x7C801D7B},
        {"401000h", 0x401000},
        {"0FFFFFFFFH", 0xFFFFFFFF},
        {"  401000\t", 0x401000},
        {"0", 0},
        {"140001000", 0x140001000},
        {"FFFFFFFFFFFFFFFF", ~std::uint64_t{0}},
        {"0000000000000000401000", 0x401000}, // leading zeros are no digits too many
        {"10000000000000000", std::nullopt},  // beyond 64 bits
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"0x", std::nullopt},
        {"h", std::nullopt},
        {"40 1000", std::nullopt},
        {"0x401000h", std::nullopt},
        {"-1", std::nullopt},
        {"xyz", std::nullopt},
        {"4010g0", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readAddressText(c.text), c.address) << c.text;
}
