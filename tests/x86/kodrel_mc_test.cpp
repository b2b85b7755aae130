// kodrel-mc as a user runs it: text in, lines out, exit status.
#include "tests/support/run_command.h"

#include <gtest/gtest.h>

#include <string>

namespace {

CommandResult run(const std::string& input, const std::string& args)
{
    // KODREL_MC names the program; args follow it after a space, and input is handed to runCommand
    // as the text to read.
    return runCommand(KODREL_MC " " + args, input);
}

TEST(KodrelMc, DecodesHexPairsInEitherStyle)
{
    // Hex pairs may be split by spaces or not ("8bec" is 8B EC) and span lines. The call at
    // 0x401003 is 5 bytes long, so it targets 0x401008.
    auto builtin = run("55 8bec\nE8 00000000", "decode --address 401000");
    EXPECT_EQ(builtin.status, 0);
    EXPECT_EQ(builtin.output, "00401000\t55\tPUSH EBP\n"
                              "00401001\t8B EC\tMOV EBP,ESP\n"
                              "00401003\tE8 00 00 00 00\tCALL 00401008\n");
    auto bea = run("C7", "decode --style bea");
    EXPECT_EQ(bea.output, "00000000\tC7\tdb 0C7h\n");
}

TEST(KodrelMc, EncodesStatementsOneAfterAnother)
{
    // Label a sits at 0, so the 2-byte jmp at 1 encodes 0 - 3 = FD. A failing line is reported in
    // place without dropping earlier lines, and the exit status becomes 1.
    auto r = run("a: nop\njmp a\nmov eax,[ebx\n", "encode --dialect masm");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.output, "90\ta: nop\n"
                        "EB FD\tjmp a\n"
                        "error: column 13: expected ']'\tmov eax,[ebx\n");
    auto builtin = run("mov eax,7C801D7B\n", "encode");
    EXPECT_EQ(builtin.status, 0);
    EXPECT_EQ(builtin.output, "B8 7B 1D 80 7C\tmov eax,7C801D7B\n");
}

TEST(KodrelMc, RejectsBadInputWithAMessage)
{
    // An invalid hex digit gives status 1, while an unknown command gives status 2.
    EXPECT_EQ(run("5G", "decode").status, 1);
    EXPECT_EQ(run("", "frobnicate").status, 2);
}

} // namespace
