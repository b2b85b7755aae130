// The command-line tool answers as the window's buttons and counter do.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace {

struct CliResult {
    std::string output;
    int status;
};

CliResult runCli(const std::string& arguments, const std::string& input)
{
    // one file per test program and call: tests run side by side
    static int calls = 0;
    const std::string inputPath = testing::TempDir() + "kodrel-cli-input-" + std::to_string(getpid()) + "-" +
                                  std::to_string(++calls);
    std::ofstream(inputPath, std::ios::binary) << input;
    const std::string command = std::string(KODREL_CLI) + " " + arguments + " < " + inputPath + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe))
        output.append(buffer, n);
    const int status = pclose(pipe);
    std::remove(inputPath.c_str());
    return {output, WEXITSTATUS(status)};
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
        const CliResult result = runCli(c.arguments, c.input);
        EXPECT_EQ(result.status, 0) << c.arguments << " " << c.input;
        EXPECT_EQ(result.output, c.output) << c.arguments << " " << c.input;
    }
}

TEST(Cli, UnknownCommandIsAnError)
{
    const CliResult result = runCli("frobnicate", "");
    EXPECT_EQ(result.status, 2);
    EXPECT_NE(result.output.find("unknown command"), std::string::npos);
}

} // namespace
