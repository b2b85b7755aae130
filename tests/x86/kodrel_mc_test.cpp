// kodrel-mc as a user runs it: text in, lines out, exit status.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace {

struct Run {
    std::string out;
    int status = -1;
};

Run run(const std::string& input, const std::string& args)
{
    std::string command = "printf '" + input + "' | " KODREL_MC " " + args;
    Run r;
    FILE* p = popen(command.c_str(), "r");
    if (p == nullptr)
        return r;
    char buf[256];
    while (std::fgets(buf, sizeof buf, p) != nullptr)
        r.out += buf;
    int status = pclose(p);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

TEST(KodrelMc, DecodesHexPairsInEitherStyle)
{
    auto builtin = run("55 8bec\\nE8 00000000", "decode --address 401000");
    EXPECT_EQ(builtin.status, 0);
    EXPECT_EQ(builtin.out, "00401000\t55\tPUSH EBP\n"
                           "00401001\t8B EC\tMOV EBP,ESP\n"
                           "00401003\tE8 00 00 00 00\tCALL 00401008\n");
    auto bea = run("C7", "decode --style bea");
    EXPECT_EQ(bea.out, "00000000\tC7\tdb 0C7h\n");
}

TEST(KodrelMc, EncodesStatementsOneAfterAnother)
{
    auto r = run("a: nop\\njmp a\\nmov eax,[ebx\\n", "encode --dialect masm");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "90\ta: nop\n"
                     "EB FD\tjmp a\n"
                     "error: column 13: expected ']'\tmov eax,[ebx\n");
    auto builtin = run("mov eax,7C801D7B\\n", "encode");
    EXPECT_EQ(builtin.status, 0);
    EXPECT_EQ(builtin.out, "B8 7B 1D 80 7C\tmov eax,7C801D7B\n");
}

TEST(KodrelMc, RejectsBadInputWithAMessage)
{
    EXPECT_EQ(run("5G", "decode").status, 1);
    EXPECT_EQ(run("", "frobnicate 2>/dev/null").status, 2);
}

} // namespace
