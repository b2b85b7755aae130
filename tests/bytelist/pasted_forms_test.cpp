// The texts people paste besides byte lists: dumps, listings, source and data lines. The tool
// outputs here are what xxd, hexdump, od and objdump wrote on the build machine (the live
// comparison is tool_output_test.cpp); only their bytes are read.
#include "bytelist/byte_list.h"

#include <gtest/gtest.h>

namespace {

// 55 8B EC 83 EC 08 53 56 57 8B 7D 08 85 FF 74 2F 68 7C 22 41 00 E8 00 00 00 00 C3 20 7C 3E 41 61 62
const ByteList kSample{0x55, 0x8B, 0xEC, 0x83, 0xEC, 0x08, 0x53, 0x56, 0x57, 0x8B, 0x7D,
                       0x08, 0x85, 0xFF, 0x74, 0x2F, 0x68, 0x7C, 0x22, 0x41, 0x00, 0xE8,
                       0x00, 0x00, 0x00, 0x00, 0xC3, 0x20, 0x7C, 0x3E, 0x41, 0x61, 0x62};

// kSample, then 63 zero bytes and 90 90 C3: dumps that leave out repeated lines.
ByteList sampleWithZeros()
{
    ByteList bytes = kSample;
    bytes.insert(bytes.end(), 64, 0);
    bytes.insert(bytes.end(), {0x90, 0x90, 0xC3});
    return bytes;
}

struct PastedCase {
    const char* what;
    std::string text;
    ByteList bytes;
};

void expectReads(const PastedCase& c)
{
    const ByteListReading reading = parseByteListText(c.text);
    EXPECT_TRUE(reading.ok()) << c.what << ": " << (reading.misfit ? misfitMessage(c.text, *reading.misfit) : "");
    EXPECT_EQ(formatHexByteList(reading.bytes), formatHexByteList(c.bytes)) << c.what;
}

TEST(PastedForms, ToolOutputsGiveTheirBytesAlone)
{
    const PastedCase cases[] = {
        {"xxd",
         "00000000: 558b ec83 ec08 5356 578b 7d08 85ff 742f  U.....SVW.}...t/\n"
         "00000010: 687c 2241 00e8 0000 0000 c320 7c3e 4161  h|\"A....... |>Aa\n"
         "00000020: 62                                       b\n",
         kSample},
        {"xxd -i",
         "unsigned char s_bin[] = {\n"
         "  0x55, 0x8b, 0xec, 0x83, 0xec, 0x08, 0x53, 0x56, 0x57, 0x8b, 0x7d, 0x08,\n"
         "  0x85, 0xff, 0x74, 0x2f, 0x68, 0x7c, 0x22, 0x41, 0x00, 0xe8, 0x00, 0x00,\n"
         "  0x00, 0x00, 0xc3, 0x20, 0x7c, 0x3e, 0x41, 0x61, 0x62\n"
         "};\n"
         "unsigned int s_bin_len = 33;\n",
         kSample},
        {"hexdump -C",
         "00000000  55 8b ec 83 ec 08 53 56  57 8b 7d 08 85 ff 74 2f  |U.....SVW.}...t/|\n"
         "00000010  68 7c 22 41 00 e8 00 00  00 00 c3 20 7c 3e 41 61  |h|\"A....... |>Aa|\n"
         "00000020  62                                                |b|\n"
         "00000021\n",
         kSample},
        {"hexdump -C, its ASCII column cut off",
         "00000000  55 8b ec 83 ec 08 53 56  57 8b 7d 08 85 ff 74 2f\n"
         "00000010  68 7c 22 41 00 e8 00 00  00 00 c3 20 7c 3e 41 61\n"
         "00000020  62\n"
         "00000021\n",
         kSample},
        {"od -A x -t x1z",
         "000000 55 8b ec 83 ec 08 53 56 57 8b 7d 08 85 ff 74 2f  >U.....SVW.}...t/<\n"
         "000010 68 7c 22 41 00 e8 00 00 00 00 c3 20 7c 3e 41 61  >h|\"A....... |>Aa<\n"
         "000020 62                                               >b<\n"
         "000021\n",
         kSample},
        {"od -t x1, octal addresses",
         "0000000 55 8b ec 83 ec 08 53 56 57 8b 7d 08 85 ff 74 2f\n"
         "0000020 68 7c 22 41 00 e8 00 00 00 00 c3 20 7c 3e 41 61\n"
         "0000040 62\n"
         "0000041\n",
         kSample},
        {"hexdump -C with a repeated line left out",
         "00000000  55 8b ec 83 ec 08 53 56  57 8b 7d 08 85 ff 74 2f  |U.....SVW.}...t/|\n"
         "00000010  68 7c 22 41 00 e8 00 00  00 00 c3 20 7c 3e 41 61  |h|\"A....... |>Aa|\n"
         "00000020  62 00 00 00 00 00 00 00  00 00 00 00 00 00 00 00  |b...............|\n"
         "00000030  00 00 00 00 00 00 00 00  00 00 00 00 00 00 00 00  |................|\n"
         "*\n"
         "00000060  00 90 90 c3                                       |....|\n"
         "00000064\n",
         sampleWithZeros()},
        {"od -t x1 with a repeated line left out",
         "0000000 55 8b ec 83 ec 08 53 56 57 8b 7d 08 85 ff 74 2f\n"
         "0000020 68 7c 22 41 00 e8 00 00 00 00 c3 20 7c 3e 41 61\n"
         "0000040 62 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00\n"
         "0000060 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00\n"
         "*\n"
         "0000140 00 90 90 c3\n"
         "0000144\n",
         sampleWithZeros()},
        {"xxd -a",
         "00000000: 558b ec83 ec08 5356 578b 7d08 85ff 742f  U.....SVW.}...t/\n"
         "00000010: 687c 2241 00e8 0000 0000 c320 7c3e 4161  h|\"A....... |>Aa\n"
         "00000020: 6200 0000 0000 0000 0000 0000 0000 0000  b...............\n"
         "00000030: 0000 0000 0000 0000 0000 0000 0000 0000  ................\n"
         "*\n"
         "00000060: 0090 90c3                                ....\n",
         sampleWithZeros()},
        {"objdump -d, an instruction's bytes over two lines",
         "\n"
         "a.o:     file format elf32-i386\n"
         "\n"
         "\n"
         "Disassembly of section .text:\n"
         "\n"
         "00000000 <.text>:\n"
         "   0:\t55                   \tpush   %ebp\n"
         "   1:\t89 e5                \tmov    %esp,%ebp\n"
         "   3:\tc7 05 00 30 40 00 01 \tmovl   $0x1,0x403000\n"
         "   a:\t00 00 00 \n"
         "   d:\t8d b6 00 00 00 00    \tlea    0x0(%esi),%esi\n"
         "  13:\t90                   \tnop\n"
         "  14:\tc3                   \tret\n",
         {0x55, 0x89, 0xE5, 0xC7, 0x05, 0x00, 0x30, 0x40, 0x00, 0x01, 0x00, 0x00, 0x00, 0x8D, 0xB6, 0x00,
          0x00, 0x00, 0x00, 0x90, 0xC3}},
        {"objdump -d, zero bytes left out (...) and two sections",
         "\n"
         "z.o:     file format elf32-i386\n"
         "\n"
         "\n"
         "Disassembly of section .text:\n"
         "\n"
         "00000000 <f>:\n"
         "   0:\t55                   \tpush   %ebp\n"
         "   1:\tc3                   \tret\n"
         "\t...\n"
         "\n"
         "0000002a <g>:\n"
         "  2a:\t90                   \tnop\n"
         "  2b:\t00 00                \tadd    %al,(%eax)\n"
         "  2d:\t00 c3                \tadd    %al,%bl\n"
         "\n"
         "Disassembly of section .text2:\n"
         "\n"
         "00000000 <h>:\n"
         "   0:\tcc                   \tint3\n",
         [] {
             ByteList bytes{0x55, 0xC3};
             bytes.insert(bytes.end(), 40, 0);
             bytes.insert(bytes.end(), {0x90, 0x00, 0x00, 0x00, 0xC3, 0xCC});
             return bytes;
         }()},
    };
    for (const PastedCase& c : cases)
        expectReads(c);
}

TEST(PastedForms, DebuggerDumpsAndListings)
{
    const PastedCase cases[] = {
        {"a debugger's dump", "00401000  55 8B EC 83 EC 08", {0x55, 0x8B, 0xEC, 0x83, 0xEC, 0x08}},
        {"a dump with its ASCII column",
         "00401000  55 8B EC 83 EC 08 53 56  U.....SV\r\n"
         "00401008  61 62                    ab\r\n",
         {0x55, 0x8B, 0xEC, 0x83, 0xEC, 0x08, 0x53, 0x56, 0x61, 0x62}},
        {"a dump with a hyphen in the middle",
         "00401000  55 8b ec 83 ec 08 53 56-57 8b 7d 08 85 ff 74 2f  U....SVW.}...t/\n"
         "00401010  68 7c                                            h|\n",
         {0x55, 0x8B, 0xEC, 0x83, 0xEC, 0x08, 0x53, 0x56, 0x57, 0x8B, 0x7D, 0x08, 0x85, 0xFF, 0x74, 0x2F, 0x68,
          0x7C}},
        {"address | bytes | text",
         "00401000 | 55                       | push ebp                                |\n"
         "00401001 | 8BEC                     | mov ebp,esp                             |\n"
         "00401003 | 64:A1 30000000           | mov eax,dword ptr fs:[30]               |\n"
         "00401009 <test.EntryPoint> | F3:AB  | rep stosd                               | a comment\n",
         {0x55, 0x8B, 0xEC, 0x64, 0xA1, 0x30, 0x00, 0x00, 0x00, 0xF3, 0xAB}},
        {"OFFSET<TAB>BYTES<TAB>TEXT",
         "00401000\t55\tPUSH EBP\n00401001\t89 E5\tMOV EBP,ESP\n00401003\tC7 05 00 30 40 00 01 00 00 00\tMOV DWORD PTR [403000],1\n",
         {0x55, 0x89, 0xE5, 0xC7, 0x05, 0x00, 0x30, 0x40, 0x00, 0x01, 0x00, 0x00, 0x00}},
        {"the second disassembler's data line", "00000000\tC7\tdb 0C7h", {0xC7}},
        // The address column shows by its shape: these stay hexadecimal lists.
        {"pairs", "55 8B EC", {0x55, 0x8B, 0xEC}},
        {"a run and pairs", "558BEC 83 EC", {0x55, 0x8B, 0xEC, 0x83, 0xEC}},
        {"a lone wide run", "00401000", {0x00, 0x40, 0x10, 0x00}},
        {"runs over lines", "558BEC 83\n8B4508 C3", {0x55, 0x8B, 0xEC, 0x83, 0x8B, 0x45, 0x08, 0xC3}},
        {"lines whose first runs do not follow on", "558B  EC 83\n8B45  08 C3",
         {0x55, 0x8B, 0xEC, 0x83, 0x8B, 0x45, 0x08, 0xC3}},
        {"a run with groups after it", "558BEC  83EC08", {0x55, 0x8B, 0xEC, 0x83, 0xEC, 0x08}},
        {"tabs between pairs", "55\t8B\tEC", {0x55, 0x8B, 0xEC}},
    };
    for (const PastedCase& c : cases)
        expectReads(c);
}

TEST(PastedForms, StringsDeclarationsListsAndDataLines)
{
    const PastedCase cases[] = {
        {"a quoted C string", "\"\\x31\\xc0\\x50\"", {0x31, 0xC0, 0x50}},
        {"Python bytes", "b\"\\x31\\xc0\"", {0x31, 0xC0}},
        {"Python bytes in single quotes", "b'\\x31\\xc0'", {0x31, 0xC0}},
        {"a build-up",
         "buf =  b\"\"\n"
         "buf += b\"\\x31\\xc0\\x50\\x68\"\n"
         "buf += b\"\\x2f\\x2f\\x73\\x68\"\n",
         {0x31, 0xC0, 0x50, 0x68, 0x2F, 0x2F, 0x73, 0x68}},
        {"a C declaration over several lines",
         "unsigned char buf[] = \n"
         "\"\\xfc\\xe8\\x82\\x00\\x00\\x00\"\n"
         "\"\\x60\\x89\\xe5\";\n",
         {0xFC, 0xE8, 0x82, 0x00, 0x00, 0x00, 0x60, 0x89, 0xE5}},
        {"a string initialiser", "unsigned char buf[] = \"\\x55\\x8B\";", {0x55, 0x8B}},
        {"a list initialiser", "unsigned char buf[] = {0x55,0x8B};", {0x55, 0x8B}},
        {"a list initialiser of decimals", "const char code[2] = { 85, -117 }; // push ebp", {0x55, 0x8B}},
        {"a C# initialiser", "byte[] buf = new byte[2] { 0x55, 0x8b };", {0x55, 0x8B}},
        {"a Python list", "[0x55, 0x8b]", {0x55, 0x8B}},
        {"a Python list assigned", "code = [85, 139, 236]  # push ebp; mov ebp,esp", {0x55, 0x8B, 0xEC}},
        {"strings in parentheses, joined", "shellcode = (\n  b\"\\x31\\xc0\" +\n  b\"\\x50\"\n)", {0x31, 0xC0, 0x50}},
        {"padding repeated", "buf = b\"A\"*4 + b\"\\xef\\xbe\\xad\\xde\"", {0x41, 0x41, 0x41, 0x41, 0xEF, 0xBE, 0xAD, 0xDE}},
        {"characters and simple escapes", "s = \"AB\\n\\t\\0\\\\\\\"\\177\";", {0x41, 0x42, 0x0A, 0x09, 0x00, 0x5C, 0x22, 0x7F}},
        {"a comment between", "/* shellcode */ char s[] = \"\\x90\"; // nop", {0x90}},
        {"NASM", "db 0x55, 0x8B", {0x55, 0x8B}},
        {"MASM", "db 55h, 8Bh, 0ECh ; push ebp", {0x55, 0x8B, 0xEC}},
        {"the built-in engine's listing", "DB 55,8B,EC ; PUSH EBP\nDB C7 ; a byte of no instruction",
         {0x55, 0x8B, 0xEC, 0xC7}},
        {"DB as a byte among pairs, as ever", "DB 55 8B", {0xDB, 0x55, 0x8B}},
        {"DB after a pair", "BD DB", {0xBD, 0xDB}},
        {"bare numbers beside 0x ones are decimal", "db 0x55, 10, -1", {0x55, 0x0A, 0xFF}},
        {"a named data line and a string", "msg db 'AB',0\ncode: db 90h", {0x41, 0x42, 0x00, 0x90}},
    };
    for (const PastedCase& c : cases)
        expectReads(c);
}

struct RefusedCase {
    const char* what;
    std::string text;
    size_t offset;
    const char* reason; // the start of it
};

TEST(PastedForms, RefusesWhatItCannotReadWhole)
{
    const RefusedCase cases[] = {
        {"a dump token that is no byte", "00000000: 558b ec8g  U...", 15, "地址之后应是十六进制字节"},
        {"a listing field that is no bytes", "00401000\tpush ebp\tPUSH EBP", 9, "地址之后的机器码栏"},
        {"a repeat with no address after it", "00000000  00 00\n*\n", 16, "“*”表示重复上一行"},
        {"left-out zeros with no address after them", "   0:\t55 \tpush %ebp\n\t...\n", 20, "“...”表示省略的零字节"},
        {"an unclosed string", "x = \"\\x31", 4, "字符串缺少结尾的引号"},
        {"an unknown escape", "\"\\q\"", 1, "未知的转义"},
        {"an escape of three digits in C", "\"\\x414\"", 1, "“\\x”之后有两位以上"},
        {"a Chinese character in a string", "\"\xB0\xA1\"", 1, "字符串中只能是 ASCII 字符"},
        {"words after a string", "x = \"\\x31\" junk", 15, "这里应是“=”或“+=”"},
        {"a declaration without a value", "unsigned char buf[] = ;", 22, "这里应是引号括起的字符串"},
        {"a list item out of range", "[0x55, 300]", 7, "十进制数 300 不是一个字节"},
        {"a decimal data item out of range", "db 0x55, 256", 9, "十进制数 256 不是一个字节"},
        {"a hexadecimal data item out of range", "DB 155", 3, "十六进制数 155 不是一个字节"},
        {"a data item that is no number", "db 0x55, foo", 9, "这里应是字节数值"},
        {"a data line with something after its items", "db 0x55 0x8B", 8, "这里应是逗号"},
        {"an unclosed comment", "/* x", 0, "注释缺少结尾的“*/”"},
        // xxd -e: its groups are little-endian words, which the ASCII column shows
        {"xxd -e",
         "00000000: 83ec8b55 565308ec 087d8b57 2f74ff85  U.....SVW.}...t/\n"
         "00000010: 41227c68 0000e800 20c30000 61413e7c  h|\"A....... |>Aa\n",
         47, "ASCII 栏与前面的字节不符"},
    };
    for (const RefusedCase& c : cases) {
        const ByteListReading reading = parseByteListText(c.text);
        ASSERT_FALSE(reading.ok()) << c.what;
        EXPECT_EQ(reading.misfit->offset, c.offset) << c.what << ": " << misfitMessage(c.text, *reading.misfit);
        EXPECT_TRUE(reading.misfit->reason.starts_with(c.reason)) << c.what << ": " << reading.misfit->reason;
        EXPECT_TRUE(misfitMessage(c.text, *reading.misfit).starts_with("机器码格式无法识别：第 ")) << c.what;
    }
}

} // namespace
