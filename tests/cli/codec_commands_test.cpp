// kodrel-cli decode and encode as a user runs them: text in, lines out, exit status.
#include "tests/support/run_command.h"

#include <gtest/gtest.h>

#include <string>

namespace {

CommandResult run(const std::string& input, const std::string& args)
{
    return runCommand(KODREL_CLI " " + args, input);
}

TEST(CodecCommands, DecodesHexPairsInEitherStyle)
{
    auto builtin = run("55 8bec\nE8 00000000", "decode --address 401000");
    EXPECT_EQ(run("55 8bec\nE8 00000000", "decode --address 0x401000").output, builtin.output);
    EXPECT_EQ(builtin.status, 0);
    EXPECT_EQ(builtin.output, "00401000\t55\tPUSH EBP\n"
                              "00401001\t8B EC\tMOV EBP,ESP\n"
                              "00401003\tE8 00 00 00 00\tCALL NEAR 00401008\n");
    auto bea = run("C7", "decode --style bea");
    EXPECT_EQ(bea.output, "00000000\tC7\tdb 0C7h\n");
}

TEST(CodecCommands, EncodesStatementsOneAfterAnother)
{
    auto r = run("a: nop\njmp a\n", "encode --dialect masm");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.output, "90\ta: nop\n"
                        "EB FD\tjmp a\n");
    // a label used before its line is placed by a pass more; CR LF lines keep their text
    auto forward = run("jmp b\r\nnop\r\nb: ret\r\n", "encode --dialect masm");
    EXPECT_EQ(forward.status, 0);
    EXPECT_EQ(forward.output, "EB 01\tjmp b\n90\tnop\nC3\tb: ret\n");
    // a failed run names every rejected line and writes nothing on standard output
    auto rejected = run("nop\nmov eax,[ebx\nfoo\n", "encode --dialect masm");
    EXPECT_EQ(rejected.status, 1);
    EXPECT_EQ(rejected.output, "");
    EXPECT_EQ(rejected.errors.rfind("kodrel-cli: line 2: column 13: expected ']': mov eax,[ebx\nkodrel-cli: line 3: ", 0), 0u)
        << rejected.errors;
    auto builtin = run("mov eax,7C801D7B\n", "encode");
    EXPECT_EQ(builtin.status, 0);
    EXPECT_EQ(builtin.output, "B8 7B 1D 80 7C\tmov eax,7C801D7B\n");
}

TEST(CodecCommands, EncodeReadsDecodeLinesAtTheirOffsets)
{
    auto r = run("00000010\tEB FE\tJMP 00000010\n00000000\t90\tNOP\n", "encode");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.output, "EB FE\t00000010\tEB FE\tJMP 00000010\n90\t00000000\t90\tNOP\n");
}

TEST(CodecCommands, RejectsBadInputWithAMessage)
{
    const auto badDigits = run("5G", "decode");
    EXPECT_EQ(badDigits.status, 1);
    EXPECT_EQ(badDigits.output, "");
    EXPECT_EQ(badDigits.errors, "kodrel-cli: expected pairs of hexadecimal digits\n");
}

} // namespace
