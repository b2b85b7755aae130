// Files dropped on the box and on the editor, as plain functions.
#include "app/dropped_file.h"
#include "platform/code_page.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

TEST(DroppedFile, BoxTextInTheFormShown)
{
    using namespace std::string_literals;
    const struct {
        std::string file;
        const char* decimal;
        const char* hex;
    } cases[] = {
        {"\x00\x01\xFF"s, "{0,1,255}", "00 01 FF"},
        {"", "{}", ""},
        // byte lists already, in any form the box reads, with or without a final line break
        {"{85,139,236}", "{85,139,236}", "55 8B EC"},
        {"{85,139,236}\r\n", "{85,139,236}", "55 8B EC"},
        {"{85, 139}", "{85,139}", "55 8B"},
        {"55 8b EC\n", "{85,139,236}", "55 8B EC"},
        {"55  8B", "{85,139}", "55 8B"},
        {"558BEC", "{85,139,236}", "55 8B EC"},
        {"0x55, 0x8B", "{85,139}", "55 8B"},
        {"\\x55\\x8B", "{85,139}", "55 8B"},
        {"90", "{144}", "90"},
        // other text is taken as bytes: a text the reader refuses, and a list of no bytes
        {"nop\n", "{110,111,112,10}", "6E 6F 70 0A"},
        {"55 8G", "{53,53,32,56,71}", "35 35 20 38 47"},
        {"{}", "{123,125}", "7B 7D"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(machineCodeTextOf(c.file, ByteListForm::Decimal), c.decimal) << c.file;
        EXPECT_EQ(machineCodeTextOf(c.file, ByteListForm::Hex), c.hex) << c.file;
    }
}

TEST(DroppedFile, EditorTextIsUtf8OrCodePage936)
{
    EXPECT_EQ(editorTextOf("nop\r\nret\r\n"), "nop\r\nret\r\n");
    EXPECT_EQ(editorTextOf("mov eax,1 // 注释"), "mov eax,1 // 注释");
    EXPECT_EQ(editorTextOf(utf8ToCp936("// 注释")), "// 注释");
    EXPECT_EQ(editorTextOf(std::string("MZ\x90\0\x03", 5)), std::nullopt);
}

TEST(DroppedFile, RefusesWhatItCannotOpen)
{
    QTemporaryDir dir;
    const std::filesystem::path folder = dir.path().toStdString();
    std::ofstream(folder / "small.bin") << "ab";
    EXPECT_EQ(readDroppedFile(folder / "small.bin").bytes, "ab");
    EXPECT_EQ(readDroppedFile(folder / "small.bin").failure, "");

    // exactly the limit is taken, one byte more is not
    std::ofstream(folder / "limit.bin").close();
    std::filesystem::resize_file(folder / "limit.bin", kDroppedFileLimit);
    EXPECT_EQ(readDroppedFile(folder / "limit.bin").bytes.size(), kDroppedFileLimit);
    std::filesystem::resize_file(folder / "limit.bin", kDroppedFileLimit + 1);
    const DroppedFile large = readDroppedFile(folder / "limit.bin");
    EXPECT_EQ(large.bytes, "");
    EXPECT_EQ(large.failure, "文件超过16 MiB，未打开：" + (folder / "limit.bin").string());

    EXPECT_EQ(readDroppedFile(folder).failure, "不是文件：" + folder.string());
    EXPECT_EQ(readDroppedFile("/dev/zero").failure, "不是文件：/dev/zero"); // endless: never read
    EXPECT_EQ(readDroppedFile(folder / "missing").failure, "找不到文件：" + (folder / "missing").string());
}

} // namespace
