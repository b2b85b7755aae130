#include "bytelist/copy_forms.h"

#include <gtest/gtest.h>

namespace {

struct CopyCase {
    std::string boxText;
    std::string decimal;
    std::string hex;
    std::string escaped;
    std::string cArray;
};

TEST(CopyForms, EveryFormOfTheBoxInAnyForm)
{
    const CopyCase cases[] = {
        {"{85,139,236}", "{85,139,236}", "55 8B EC", "\\x55\\x8B\\xEC", "0x55, 0x8B, 0xEC"},
        {"55 8B EC", "{85,139,236}", "55 8B EC", "\\x55\\x8B\\xEC", "0x55, 0x8B, 0xEC"},
        {"\\x55\\x8B\\xEC", "{85,139,236}", "55 8B EC", "\\x55\\x8B\\xEC", "0x55, 0x8B, 0xEC"},
        {"0x55, 0x8B, 0xEC", "{85,139,236}", "55 8B EC", "\\x55\\x8B\\xEC", "0x55, 0x8B, 0xEC"},
        {"{0,10,255}", "{0,10,255}", "00 0A FF", "\\x00\\x0A\\xFF", "0x00, 0x0A, 0xFF"},
        {"{7}", "{7}", "07", "\\x07", "0x07"},
        {"{85,139}\r\n", "{85,139}", "55 8B", "\\x55\\x8B", "0x55, 0x8B"},
        {"{\xA3\xB8\xA3\xB5}", "{85}", "55", "\\x55", "0x55"},  // full-width digits
        // nothing to copy: the box's empty forms
        {"", "{}", "", "", ""},
        {"{}", "{}", "", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(copyTextAs(c.boxText, CopyForm::Decimal).text, c.decimal) << c.boxText;
        EXPECT_EQ(copyTextAs(c.boxText, CopyForm::Hex).text, c.hex) << c.boxText;
        EXPECT_EQ(copyTextAs(c.boxText, CopyForm::Escaped).text, c.escaped) << c.boxText;
        EXPECT_EQ(copyTextAs(c.boxText, CopyForm::CArray).text, c.cArray) << c.boxText;
    }
}

TEST(CopyForms, TextInNoFormIsNotCopied)
{
    for (const char* text : {"nonsense", "558BE", "{85,,139}", "{85}x"}) {
        const CopyText copied = copyTextAs(text, CopyForm::Hex);
        EXPECT_TRUE(copied.misfit.has_value()) << text;
        EXPECT_EQ(copied.text, "") << text;
    }
}

TEST(CopyForms, CodeForOtherLanguages)
{
    const struct {
        ByteList bytes;
        CopyForm form;
        const char* text;
    } cases[] = {
        {{0x31, 0xC0}, CopyForm::Python, "b\"\\x31\\xc0\""},
        {{0x31, 0xC0}, CopyForm::CString, "\"\\x31\\xC0\""},
        {{0x31, 0xC0}, CopyForm::Nasm, "db 0x31, 0xC0"},
        {{0x31, 0xC0}, CopyForm::Masm, "db 31h, 0C0h"},
        // a MASM number that begins with a letter takes a 0, or it would be a name
        {{0x0A, 0xA0, 0x00, 0xFF}, CopyForm::Masm, "db 0Ah, 0A0h, 00h, 0FFh"},
        // no bytes: an empty string, and no data line (a "db" without a value is an error)
        {{}, CopyForm::Python, "b\"\""},
        {{}, CopyForm::CString, "\"\""},
        {{}, CopyForm::Nasm, ""},
        {{}, CopyForm::Masm, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatCopyForm(c.bytes, c.form), c.text) << c.text;

    // 16 bytes a data line: MASM reads lines of at most 512 characters
    const ByteList seventeen(17, 0x90);
    const std::string sixteen = "db 90h, 90h, 90h, 90h, 90h, 90h, 90h, 90h, 90h, 90h, 90h, 90h, 90h, 90h, 90h, 90h";
    EXPECT_EQ(formatCopyForm(seventeen, CopyForm::Masm), sixteen + "\ndb 90h");
    EXPECT_EQ(formatCopyForm(seventeen, CopyForm::Nasm).find('\n'), 16 * 6 - 2 + 3);
}

// Whatever the box reads, it reads back from each copy form as the same bytes.
TEST(CopyForms, EveryFormReadsBackInTheBox)
{
    ByteList all;
    for (int byte = 0; byte < 256; ++byte)
        all.push_back(static_cast<std::uint8_t>(byte));
    const ByteList lists[] = {all, {0x31, 0xC0}, {0x00}, ByteList(40, 0x0A)};
    for (const CopyForm form : {CopyForm::Decimal, CopyForm::Hex, CopyForm::Escaped, CopyForm::CArray, CopyForm::Python,
                                CopyForm::CString, CopyForm::Nasm, CopyForm::Masm}) {
        for (const ByteList& bytes : lists) {
            const std::string text = formatCopyForm(bytes, form);
            const ByteListReading reading = parseByteListText(text);
            EXPECT_TRUE(reading.ok()) << text;
            EXPECT_EQ(reading.bytes, bytes) << text;
        }
    }
}

TEST(CopyForms, NamesOfTheCommandLine)
{
    EXPECT_EQ(copyFormNamed("dec"), CopyForm::Decimal);
    EXPECT_EQ(copyFormNamed("hex"), CopyForm::Hex);
    EXPECT_EQ(copyFormNamed("escaped"), CopyForm::Escaped);
    EXPECT_EQ(copyFormNamed("c"), CopyForm::CArray);
    EXPECT_EQ(copyFormNamed("python"), CopyForm::Python);
    EXPECT_EQ(copyFormNamed("cstring"), CopyForm::CString);
    EXPECT_EQ(copyFormNamed("nasm"), CopyForm::Nasm);
    EXPECT_EQ(copyFormNamed("masm"), CopyForm::Masm);
    EXPECT_EQ(copyFormNamed("C"), std::nullopt);
    EXPECT_EQ(copyFormNamed(""), std::nullopt);
}

TEST(CopyForms, LongListsPumpEventsBetweenItems)
{
    const ByteList bytes(5000, 0x90);
    size_t passes = 0;
    const PendingEvents pending = [&] { ++passes; };
    EXPECT_EQ(formatEscapedByteList(bytes, pending).size(), 4 * bytes.size());
    EXPECT_EQ(passes, bytes.size() - 1);
    passes = 0;
    EXPECT_EQ(formatCArrayByteList(bytes, pending).size(), 6 * bytes.size() - 2);
    EXPECT_EQ(passes, bytes.size() - 1);
}

} // namespace
