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

// A line is a line whatever ends it (CR LF, a lone CR, a lone LF): the message and the listing
// name the same one.
TEST(CliAsm, EveryLineEndCountsAlike)
{
    for (const std::string end : {"\r\n", "\r", "\n"}) {
        const std::string text = "nop" + end + "foo eax" + end + "nop" + end;
        for (const char* engine : {"masm", "builtin"}) {
            const CommandResult result = runCli(std::string("asm --engine ") + engine, text);
            EXPECT_EQ(result.status, 1) << engine;
            EXPECT_EQ(result.errors.rfind("第 2 行第 1 列，错误语句：foo eax\n", 0), 0u) << engine << result.errors;
            const CommandResult listing = runCli(std::string("asm --listing --engine ") + engine, text);
            EXPECT_NE(listing.output.find("00000001\t?\tfoo eax\t"), std::string::npos) << engine << listing.output;
        }
    }
}

TEST(CliAsm, WrongCommandLine)
{
    for (const char* arguments : {"asm --engine", "asm --engine nasm", "asm --decimal", "asm --engine builtin --engine",
                                  "disasm --engine masm", "disasm --engine", "disasm --hex"}) {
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
        {"asm --listing", "", "\t\t\n", 0},
    };
    for (const auto& c : cases) {
        const CommandResult result = runCli(c.arguments, c.input);
        EXPECT_EQ(result.status, c.status) << c.arguments << " " << c.input << result.errors;
        EXPECT_EQ(result.output.rfind(c.output, 0), 0u) << c.arguments << " " << c.input << "\n" << result.output;
        EXPECT_EQ(result.errors, "");
    }
}
