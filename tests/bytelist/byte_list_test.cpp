#include "bytelist/byte_list.h"
#include "bytelist/copy_forms.h"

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
        EXPECT_EQ(formatByteList(c.bytes, ByteListForm::Decimal), c.decimal);
        EXPECT_EQ(formatByteList(c.bytes, ByteListForm::Hex), c.hex);
    }
}

struct ReadCase {
    std::string text;
    ByteList bytes;
    ByteListForm form;
};

constexpr auto Dec = ByteListForm::Decimal;
constexpr auto Hex = ByteListForm::Hex;
const ByteList k558BEC{0x55, 0x8B, 0xEC};

// What people paste, and the bytes it reads as.
TEST(ByteListRead, TextsPeoplePaste)
{
    const ReadCase cases[] = {
        // the decimal form, and C arrays in braces
        {"{85,139,236}", k558BEC, Dec},
        {"{}", {}, Dec},
        {"{ }", {}, Dec},
        {"{ 85 , 139 }", {85, 139}, Dec},
        {"{85,139,}", {85, 139}, Dec},
        {"{85,139}\r\n", {85, 139}, Dec},
        {"  {85}  ", {85}, Dec},
        {"{\n  85,\n  139,\n}", {85, 139}, Dec},
        {"{255,-1,-128,+7,0}", {255, 255, 128, 7, 0}, Dec},  // a negative one as C stores it
        {"{0x55, 0x8B, 0xEC}", k558BEC, Dec},
        {"{0x5,0XFF}", {5, 255}, Dec},
        // full-width digits, signs, commas, braces and the ideographic space of code page 936
        {"{\xA3\xB8\xA3\xB5}", {85}, Dec},
        {"{85\xA3\xAC" "139}", {85, 139}, Dec},
        {"{\xA1\xA1" "85}", {85}, Dec},
        {"{\xA3\xAD" "1}", {255}, Dec},
        {"\xA3\xFB" "1\xA3\xFD", {1}, Dec},
        // hexadecimal pairs with any separators or none
        {"55 8B EC", k558BEC, Hex},
        {"55 8b ec", k558BEC, Hex},
        {"558BEC", k558BEC, Hex},
        {"55  8B\tEC", k558BEC, Hex},
        {"55,8B,EC", k558BEC, Hex},
        {"55, 8B, EC,", k558BEC, Hex},
        {" 55 ", {0x55}, Hex},
        {"55 8B EC\n8B 45 08\n", {0x55, 0x8B, 0xEC, 0x8B, 0x45, 0x08}, Hex},
        {"55 8B EC\r\n8B 45 08", {0x55, 0x8B, 0xEC, 0x8B, 0x45, 0x08}, Hex},
        {"558B EC8B", {0x55, 0x8B, 0xEC, 0x8B}, Hex},
        {"5 A", {5, 10}, Hex},  // a single digit is a byte of its own
        {"\xA3\xB5\xA3\xB5 \xA3\xE6\xA3\xE6", {0x55, 0xFF}, Hex},
        // the copy menu's other two forms
        {"0x55 0x8B 0xEC", k558BEC, Hex},
        {"0x55, 0x8B, 0xEC", k558BEC, Hex},
        {"0x55,0x8B,0xEC,", k558BEC, Hex},
        {"\\x55\\x8B\\xEC", k558BEC, Hex},
        {"\\x55\\x8b\n\\xEC", k558BEC, Hex},
        {"\\x5\\x8B", {5, 0x8B}, Hex},
        // nothing
        {"", {}, Hex},
        {" \r\n\t", {}, Hex},
    };
    for (const auto& c : cases) {
        const ByteListReading reading = parseByteListText(c.text);
        EXPECT_TRUE(reading.ok()) << c.text << ": " << (reading.misfit ? misfitMessage(c.text, *reading.misfit) : "");
        EXPECT_EQ(reading.bytes, c.bytes) << c.text;
        EXPECT_EQ(reading.form, c.form) << c.text;
    }
}

struct MisfitCase {
    std::string text;
    size_t offset;  // of the first place that does not fit
    size_t bytesBefore;
};

TEST(ByteListRead, RefusesTextInNoFormAtItsFirstMisfit)
{
    const MisfitCase cases[] = {
        {"hello world", 0, 0},
        {"55 8G EC", 4, 2},    // the bytes up to the misfit: 55 and the lone 8
        {"558BE", 0, 0},        // an odd run: which digit lacks its partner cannot be told
        {"55 8BE", 3, 1},
        {"55,,8B", 3, 1},
        {",55", 0, 0},
        {"0x", 0, 0},
        {"0x558B", 0, 0},
        {"0x55G", 4, 1},
        {"\\x", 0, 0},
        {"\\x55\\xGG", 4, 1},
        {"\\x558B", 0, 0},
        {"55;", 2, 1},
        {"55 \xB0\xA1", 3, 1},  // a Chinese character
        {"{85,,139}", 4, 1},
        {"{,85}", 1, 0},
        {"{1 2}", 3, 1},
        {"{85,139", 7, 2},
        {"{85,139}x", 8, 2},
        {"{85,139}{1}", 8, 2},
        {"{8B}", 2, 1},
        {"{abc}", 1, 0},
        {"{-}", 1, 0},
        {"{", 1, 0},
        {"}", 0, 0},
        {"85,139", 3, 1},  // decimal without braces is not a form: "139" is an odd run
        {"{0x1FF}", 1, 0},
        // a decimal number that is no byte, however written
        {"{4660}", 1, 0},
        {"{256,257}", 1, 0},
        {"{85,-129}", 4, 1},
        {"{99999999999999999999999}", 1, 0},
    };
    for (const auto& c : cases) {
        const ByteListReading reading = parseByteListText(c.text);
        ASSERT_FALSE(reading.ok()) << c.text;
        EXPECT_EQ(reading.misfit->offset, c.offset) << c.text;
        EXPECT_EQ(reading.bytes.size(), c.bytesBefore) << c.text;
    }
}

TEST(ByteListRead, FormOfARefusedTextIsTheFormItBegan)
{
    EXPECT_EQ(parseByteListText("{85,x}").form, Dec);
    EXPECT_EQ(parseByteListText("85 x").form, Hex);
}

TEST(ByteListRead, MessageNamesLineColumnAndWhatStandsThere)
{
    const std::pair<std::string, std::string> cases[] = {
        {"hello", "机器码格式无法识别：第 1 行第 1 列“hello”：这里应是十六进制数字（0-9、A-F）或分隔符（空白、换行、逗号）"},
        {"55 8B\r\n8B 4X 08", "机器码格式无法识别：第 2 行第 5 列“X 08”：这里应是十六进制数字（0-9、A-F）或分隔符（空白、换行、逗号）"},
        {"{85,139", "机器码格式无法识别：第 1 行第 8 列（文本末尾）：缺少结尾的“}”"},
        // a column per character, double-byte ones included; the excerpt ends with its line
        {"{\xA3\xB1,\xB0\xA1}", "机器码格式无法识别：第 1 行第 4 列“啊}”：这里应是十进制数或“0x”数字"},
        {"0x55 zzzzzzzzzzzzzzzzzz\nyy", "机器码格式无法识别：第 1 行第 6 列“zzzzzzzzzzzz”：这里应是十六进制数字（0-9、A-F）或分隔符（空白、换行、逗号）"},
        {"{85,4660}", "机器码格式无法识别：第 1 行第 5 列“4660}”：十进制数 4660 不是一个字节：应在 -128 到 255 之间（负数按补码）"},
        {"{-129}", "机器码格式无法识别：第 1 行第 2 列“-129}”：十进制数 -129 不是一个字节：应在 -128 到 255 之间（负数按补码）"},
    };
    for (const auto& [text, message] : cases) {
        const ByteListReading reading = parseByteListText(text);
        ASSERT_FALSE(reading.ok()) << text;
        EXPECT_EQ(misfitMessage(text, *reading.misfit), message);
    }
}

// Every form the program writes, the copy forms included, reads back as the bytes it was made of.
TEST(ByteListRead, EveryWrittenFormReadsBack)
{
    const ByteList lists[] = {{}, {0}, {0x0A}, {0xFF, 0x00, 0x7F}, k558BEC};
    for (const ByteList& bytes : lists) {
        for (CopyForm form : {CopyForm::Decimal, CopyForm::Hex, CopyForm::Escaped, CopyForm::CArray}) {
            const std::string text = formatCopyForm(bytes, form);
            const ByteListReading reading = parseByteListText(text);
            EXPECT_TRUE(reading.ok()) << text;
            EXPECT_EQ(reading.bytes, bytes) << text;
        }
    }
}

TEST(ByteListRead, LongListsRoundTripAndPumpEventsPerItem)
{
    ByteList bytes(100000);
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 7);
    size_t passes = 0;
    PendingEvents pending = [&] { ++passes; };

    const std::string decimal = formatDecimalByteList(bytes, pending);
    EXPECT_EQ(passes, bytes.size() - 1);
    for (const std::string& text : {decimal, formatHexByteList(bytes)}) {
        passes = 0;
        EXPECT_EQ(parseByteListText(text, pending).bytes, bytes);
        EXPECT_EQ(passes, bytes.size());
    }
}

} // namespace
