#include "bytelist/byte_list.h"

#include <gtest/gtest.h>

namespace {

struct FormatCase {
    ByteList bytes;
    std::string decimal;
    std::string hex;
};

TEST(ByteListFormat, WritesBothForms)
{
    const FormatCase cases[] = {
        {{}, "{}", ""},
        {{0}, "{0}", "00"},
        {{10}, "{10}", "0A"},
        {{255}, "{255}", "FF"},
        {{85, 139, 236}, "{85,139,236}", "55 8B EC"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatDecimalByteList(c.bytes), c.decimal);
        EXPECT_EQ(formatHexByteList(c.bytes), c.hex);
    }
}

struct ParseCase {
    std::string text;
    ByteList bytes;
};

TEST(ByteListParse, DecimalForm)
{
    const ParseCase cases[] = {
        {"{}", {}},
        {"", {}},
        {"{", {}},
        {"}", {}},
        {"{85,139,236}", {85, 139, 236}},
        {"{ 85 , 139 }", {85, 139}},
        {"{85,,139}", {85, 0, 139}},
        {"{,85}", {0, 85}},
        {"{85,139,}", {85, 139}},
        {"{256,-1,300}", {0, 255, 44}},
        {"{65535,+7,-256}", {255, 7, 0}},
        {"{99999999999999999999999}", {255}},  // 10^23 - 1 modulo 256, however long
        {"{0x55,abc,12abc}", {0, 0, 12}},
        {"{\t\r\n 9}", {9}},
        {"{85,139}\r\n", {}},
        {"{85,139}\n", {}},
        {"85,139", {}},
        // full-width digits, sign and ideographic space of code page 936
        {"{\xA3\xB8\xA3\xB5}", {85}},
        {"{\xA1\xA1" "85}", {85}},
        {"{\xA3\xAD" "1}", {255}},
        // a double-byte character is not a digit, and its trail byte is not read as a lead byte
        {"{7\xB0\xA3\xB5}", {7}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseDecimalByteList(c.text), c.bytes) << "text: " << c.text;
}

TEST(ByteListParse, HexForm)
{
    const ParseCase cases[] = {
        {"", {}},
        {"55 8B EC", {85, 139, 236}},
        {"55 8b ec", {85, 139, 236}},
        {"5 A", {5, 10}},
        {"55  8B", {85, 0, 139}},
        {" 55", {0, 85}},
        {"55 ", {85}},
        {"558BEC", {85}},
        {"55\r\n8B", {85}},
        {"55\t8B", {85}},
        {"G0", {224}},
        {"0G", {254}},
        {"{}", {222}},
        {"{85,139,236}", {232}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseHexByteList(c.text), c.bytes) << "text: " << c.text;
}

TEST(ByteListParse, EitherFormPrefersDecimal)
{
    const ParseCase cases[] = {
        {"{85,139,236}", {85, 139, 236}},
        {"55 8B EC", {85, 139, 236}},
        {"", {}},
        {"{}", {222}},
        {"anything", {158}},  // "a" is 10, "n" is -2
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseByteListText(c.text), c.bytes) << "text: " << c.text;
}

TEST(ByteListConvert, EveryClickConvertsFromTheOtherForm)
{
    EXPECT_EQ(convertToHexText("{85,139,236}"), "55 8B EC");
    EXPECT_EQ(convertToDecimalText("55 8B EC"), "{85,139,236}");
    // a second click on the same button reads the text in the other form
    EXPECT_EQ(convertToHexText(convertToHexText("{85,139,236}")), "");
    EXPECT_EQ(convertToDecimalText("{85,139,236}"), "{232}");
    EXPECT_EQ(convertToDecimalText(""), "{}");
}

TEST(ByteListConvert, LongListsRoundTripAndPumpEventsPerItem)
{
    ByteList bytes(100000);
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 7);
    size_t passes = 0;
    PendingEvents pending = [&] { ++passes; };

    const std::string decimal = formatDecimalByteList(bytes, pending);
    EXPECT_EQ(passes, bytes.size() - 1);
    passes = 0;
    EXPECT_EQ(parseDecimalByteList(decimal, pending), bytes);
    EXPECT_EQ(passes, bytes.size());
    EXPECT_EQ(parseHexByteList(convertToHexText(decimal)), bytes);
}

} // namespace
