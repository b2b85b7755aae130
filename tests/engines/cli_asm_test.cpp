// kodrel-cli asm: the assemble button for scripts.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace {

struct CliResult {
    std::string output; // standard output
    std::string errors; // standard error
    int status;
};

std::string contentsOf(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

CliResult runCli(const std::string& arguments, const std::string& input)
{
    static int calls = 0;
    const std::string base = testing::TempDir() + "kodrel-cli-asm-" + std::to_string(getpid()) + "-" + std::to_string(++calls);
    std::ofstream(base + ".in", std::ios::binary) << input;
    const std::string command = "KODREL_SYSTEM_DIR='" KODREL_FIXTURE_LIBRARIES "' " KODREL_CLI " " + arguments + " < " +
                                base + ".in > " + base + ".out 2> " + base + ".err";
    const int status = std::system(command.c_str());
    CliResult result{contentsOf(base + ".out"), contentsOf(base + ".err"), WEXITSTATUS(status)};
    for (const char* suffix : {".in", ".out", ".err"})
        std::remove((base + suffix).c_str());
    return result;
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
    };
    for (const auto& c : cases) {
        const CliResult result = runCli(c.arguments, c.input);
        EXPECT_EQ(result.status, 0) << c.arguments << " " << c.input << result.errors;
        EXPECT_EQ(result.output, c.output) << c.arguments << " " << c.input;
        EXPECT_EQ(result.errors, "");
    }
}

TEST(CliAsm, RejectionGoesToStandardErrorWithStatus1)
{
    const CliResult result = runCli("asm", "nop\nfoo eax\n");
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.output, "{}\n");
    EXPECT_EQ(result.errors.rfind("错误语句：foo eax\nerror A", 0), 0u) << result.errors;
}

TEST(CliAsm, WrongCommandLine)
{
    for (const char* arguments : {"asm --engine", "asm --engine nasm", "asm --decimal", "asm --engine builtin"}) {
        const CliResult result = runCli(arguments, "nop");
        EXPECT_EQ(result.status, 2) << arguments;
        EXPECT_EQ(result.output, "") << arguments;
        EXPECT_NE(result.errors, "") << arguments;
    }
}
