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
        {"hex", "{85,139,236}\n\n", "\n"},           // only one line break is taken off
        {"hex", "55 8B EC", "\n"},
        {"dec", "55 8B EC", "{85,139,236}\n"},
        {"dec", "{85,139,236}", "{232}\n"},
        {"dec", "", "{}\n"},
        {"hex", "{８５,１３９}", "55 8B\n"},         // full-width digits in UTF-8 input
        {"count", "{85,139,236}", "3\n"},
        {"count", "55 8B EC\n", "3\n"},
        {"count", "", "0\n"},
        {"count", "{}", "1\n"},
    };
    for (const auto& c : cases) {
        const CommandResult result = runCli(c.arguments, c.input);
        EXPECT_EQ(result.status, 0) << c.arguments << " " << c.input;
        EXPECT_EQ(result.output, c.output) << c.arguments << " " << c.input;
        EXPECT_EQ(result.errors, "");
    }
}

TEST(Cli, UnknownCommandIsAnError)
{
    const CommandResult result = runCli("frobnicate", "");
    EXPECT_EQ(result.status, 2);
    EXPECT_NE(result.errors.find("unknown command"), std::string::npos);
}

} // namespace
