// The command-line tool answers as the window's buttons and counter do.
#include "tests/support/run_command.h"

#include <gtest/gtest.h>

#include <string>

namespace {

CommandResult runCli(const std::string& arguments, const std::string& input)
{
    return runCommand(std::string(KODREL_CLI) + " " + arguments, input);
}

TEST(Cli, Commands)
{
    const struct {
        const char* arguments;
        const char* input;
        const char* output;
    } cases[] = {
        {"hex", "{85,139,236}", "55 8B EC\n"},
        {"hex", "{85,139,236}\n", "55 8B EC\n"},     // a file's last line break is not text
        {"hex", "{85,139,236}\r\n", "55 8B EC\n"},
        {"hex", "{85,139,236}\n\n", "55 8B EC\n"},   // blanks around a list are no part of it
        {"hex", "55 8B EC", "55 8B EC\n"},         // a second click changes nothing
        {"hex", "558BEC", "55 8B EC\n"},
        {"hex", "\\x55\\x8B\\xEC", "55 8B EC\n"},
        {"dec", "55 8B EC", "{85,139,236}\n"},
        {"dec", "{85,139,236}", "{85,139,236}\n"},
        {"dec", "0x55, 0x8B, 0xEC", "{85,139,236}\n"},
        {"dec", "55 8B EC\n8B 45 08", "{85,139,236,139,69,8}\n"},
        {"dec", "", "{}\n"},
        {"hex", "{８５,１３９}", "55 8B\n"},         // full-width digits in UTF-8 input
        {"count", "{85,139,236}", "3\n"},
        {"count", "55 8B EC\n", "3\n"},
        {"count", "", "0\n"},
        {"count", "{}", "0\n"},
        {"count", "55 8B E?", "3\n"},   // what it can read before the misfit
        // the copy forms, from either form
        {"bytes --format dec", "55 8B EC", "{85,139,236}\n"},
        {"bytes --format dec", "{85,139,236}", "{85,139,236}\n"},
        {"bytes --format hex", "{85,139,236}", "55 8B EC\n"},
        {"bytes --format hex", "55 8b ec", "55 8B EC\n"},
        {"bytes --format escaped", "{85,139,236}", "\\x55\\x8B\\xEC\n"},
        {"bytes --format escaped", "55 8B EC\n", "\\x55\\x8B\\xEC\n"},
        {"bytes --format c", "{85,139,236}", "0x55, 0x8B, 0xEC\n"},
        {"bytes --format c", "{８５,１３９}", "0x55, 0x8B\n"},
        {"bytes --format c", "{}", "\n"},
        {"bytes --format dec", "", "{}\n"},
    };
    for (const auto& c : cases) {
        const CommandResult result = runCli(c.arguments, c.input);
        EXPECT_EQ(result.status, 0) << c.arguments << " " << c.input;
        EXPECT_EQ(result.output, c.output) << c.arguments << " " << c.input;
        EXPECT_EQ(result.errors, "");
    }
}

TEST(Cli, TextInNoFormIsNamedAndGivesNoList)
{
    for (const char* arguments : {"hex", "dec", "bytes --format c", "disasm"}) {
        const CommandResult result = runCli(arguments, "55 8B\nhello");
        EXPECT_EQ(result.status, 1) << arguments;
        EXPECT_EQ(result.output, "") << arguments;
        EXPECT_EQ(result.errors, "机器码格式无法识别：第 2 行第 1 列“hello”：这里应是十六进制数字（0-9、A-F）或分隔符（空白、换行、逗号）\n")
            << arguments;
    }
}

TEST(Cli, BytesNeedsAKnownFormat)
{
    for (const char* arguments : {"bytes", "bytes --format", "bytes --format oct", "bytes hex", "bytes --format c x"}) {
        const CommandResult result = runCli(arguments, "55");
        EXPECT_EQ(result.status, 2) << arguments;
        EXPECT_EQ(result.output, "") << arguments;
        EXPECT_NE(result.errors.find("--format dec, hex, escaped or c"), std::string::npos) << arguments;
    }
}

TEST(Cli, UnknownCommandIsAnError)
{
    const CommandResult result = runCli("frobnicate", "");
    EXPECT_EQ(result.status, 2);
    EXPECT_NE(result.errors.find("unknown command"), std::string::npos);
}

} // namespace
