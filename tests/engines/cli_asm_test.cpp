// kodrel-cli asm and disasm: the assemble and disassemble buttons for scripts.
#include "tests/support/run_command.h"

#include <gtest/gtest.h>

#include <string>

namespace {

CommandResult runCli(const std::string& arguments, const std::string& input)
{
    return runCommand("KODREL_SYSTEM_DIR='" KODREL_FIXTURE_LIBRARIES "' " KODREL_CLI " " + arguments, input);
}

} // namespace

TEST(CliAsm, BoxText)
{
    const struct {
        const char* arguments;
        const char* input;
        const char* output;
    } cases[] = {
        {"asm", "nop", "{144}\n"},
        {"asm", "nop\n", "{144}\n"},
        {"asm --engine masm", "a:\njmp a\n", "{235,254}\n"},   // LF line ends read as CR LF
        {"asm --hex", "a:\r\njmp a\r\n", "EB FE\n"},
        {"asm --engine masm --hex", "", "\n"},
        {"asm --engine builtin", "push ebp\nret\njmp 0\n", "{85,195,235,252}\n"},
        {"asm --engine builtin --hex", "call 00401000", "B8 00 10 40 00 FF D0\n"},
        {"disasm", "{85,139,236}", "PUSH EBP\nMOV EBP,ESP\n"},
        {"disasm --engine builtin", "55 8B EC\n", "PUSH EBP\nMOV EBP,ESP\n"},
    };
    for (const auto& c : cases) {
        const CommandResult result = runCli(c.arguments, c.input);
        EXPECT_EQ(result.status, 0) << c.arguments << " " << c.input << result.errors;
        EXPECT_EQ(result.output, c.output) << c.arguments << " " << c.input;
        EXPECT_EQ(result.errors, "");
    }
}

TEST(CliAsm, RejectionGoesToStandardErrorWithStatus1)
{
    const CommandResult result = runCli("asm", "nop\nfoo eax\n");
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.output, "");
    EXPECT_EQ(result.errors.rfind("第 2 行第 1 列，错误语句：foo eax\nerror A", 0), 0u) << result.errors;

    const CommandResult builtin = runCli("asm --engine builtin", "nop\nnop\nmov eax,[ebx\nnop\n");
    EXPECT_EQ(builtin.status, 1);
    EXPECT_EQ(builtin.output, "");
    EXPECT_EQ(builtin.errors, "第 3 行第 13 列，错误语句：mov eax,[ebx\nexpected ']'\n");

    const CommandResult empty = runCli("disasm", "");
    EXPECT_EQ(empty.status, 1);
    EXPECT_EQ(empty.errors, "机器码数据为空：没有可以转为汇编的字节\n");
}

TEST(CliAsm, WrongCommandLine)
{
    for (const char* arguments : {"asm --engine", "asm --engine nasm", "asm --decimal", "asm --engine builtin --engine",
                                  "disasm --engine masm", "disasm --engine", "disasm --hex",
                                  // --hex chooses the form of a list that a listing does not print
                                  "asm --hex --listing", "asm --listing --hex --engine builtin",
                                  "asm --bad-bytes", "asm --bad-bytes 0G", "asm --bad-bytes=zz"}) {
        const CommandResult result = runCli(arguments, "nop");
        EXPECT_EQ(result.status, 2) << arguments;
        EXPECT_EQ(result.output, "") << arguments;
        EXPECT_NE(result.errors, "") << arguments;
    }
}

TEST(CliAsm, ListingOfEveryLine)
{
    const struct {
        const char* arguments;
        const char* input;
        const char* output;
        int status;
    } cases[] = {
        {"asm --listing", "start:\n  push ebp\n\n; x\njmp start\n",
         "00000000\t\tstart:\n00000000\t55\t  push ebp\n\t\t\n\t\t; x\n00000001\tEB FD\tjmp start\n", 0},
        {"asm --listing --engine masm", "call LoadLibraryA\nret",
         "00000000\tB8 00 10 00 10 FF D0\tcall LoadLibraryA\n00000007\tC3\tret\n", 0},
        {"asm --engine builtin --listing", "nop\nmov eax,[ebx\nret\n",
         "00000000\t90\tnop\n00000001\t?\tmov eax,[ebx\tcolumn 13: expected ']'\n00000001\tC3\tret\n", 1},
        {"asm --listing", "nop\nfoo eax\n", "00000000\t90\tnop\n00000001\t?\tfoo eax\terror A2001: ", 1},
    };
    for (const auto& c : cases) {
        const CommandResult result = runCli(c.arguments, c.input);
        EXPECT_EQ(result.status, c.status) << c.arguments << " " << c.input << result.errors;
        EXPECT_EQ(result.output.rfind(c.output, 0), 0u) << c.arguments << " " << c.input << "\n" << result.output;
        EXPECT_EQ(result.errors, "");
    }
}

TEST(CliAsm, AnEmptyTextListsNothing)
{
    for (const char* input : {"", "\n"}) {
        const CommandResult result = runCli("asm --listing", input);
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.output, "") << input;
        EXPECT_EQ(result.errors, "");
    }
}

// Every line that holds a byte to avoid is named with those bytes; code without them is the box
// text as ever.
TEST(CliAsm, BadBytesNameTheirLines)
{
    const struct {
        const char* arguments;
        const char* input;
        int status;
        const char* output;
        const char* errors;
    } cases[] = {
        {"asm --bad-bytes 00,0A", "xor eax,eax\nmov eax,0\npush 0Ah\n", 1, "",
         "第 2 行含坏字节 00：mov eax,0\n第 3 行含坏字节 0A：push 0Ah\n"},
        {"asm --engine builtin --bad-bytes 00,0A", "xor eax,eax\nmov eax,0\npush 0A\n", 1, "",
         "第 2 行含坏字节 00：mov eax,0\n第 3 行含坏字节 0A：push 0A\n"},
        {"asm --bad-bytes 00,0A,0D", "mov eax,0D0A00h\n", 1, "", "第 1 行含坏字节 00 0A 0D：mov eax,0D0A00h\n"},
        {"asm --bad-bytes 00,0A", "xor eax,eax\npush 0Bh\n", 0, "{51,192,106,11}\n", ""},
        {"asm --hex --bad-bytes 00", "xor eax,eax\n", 0, "33 C0\n", ""},
        {"asm --bad-bytes=", "push 0\n", 0, "{106,0}\n", ""}, // an empty list avoids nothing
        {"asm --bad-bytes \"{0,10}\"", "push 10\n", 1, "", "第 1 行含坏字节 0A：push 10\n"},
        // with a listing, the listing and the lines named
        {"asm --listing --bad-bytes 00", "nop\npush 0\n", 1, "00000000\t90\tnop\n00000001\t6A 00\tpush 0\n",
         "第 2 行含坏字节 00：push 0\n"},
    };
    for (const auto& c : cases) {
        const CommandResult result = runCli(c.arguments, c.input);
        EXPECT_EQ(result.status, c.status) << c.arguments << " " << c.input;
        EXPECT_EQ(result.output, c.output) << c.arguments << " " << c.input;
        EXPECT_EQ(result.errors, c.errors) << c.arguments << " " << c.input;
    }
}
