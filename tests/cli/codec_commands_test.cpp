// kodrel-cli decode and encode as a user runs them: text in, lines out, exit status.
#include "tests/support/run_command.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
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

// The code of a real library (mingw-w64's C++ runtime DLL), listed and assembled back line by
// line, in both styles: every line keeps its length, so nothing after it moves.
std::filesystem::path mingwRuntimeCode()
{
    const std::filesystem::path gcc = "/usr/lib/gcc/i686-w64-mingw32";
    std::error_code error;
    for (const auto& version : std::filesystem::directory_iterator(gcc, error)) {
        const auto dll = version.path() / "libstdc++-6.dll";
        if (!std::filesystem::exists(dll))
            continue;
        const auto text = std::filesystem::path(testing::TempDir()) / "kodrel-libstdc++-text.bin";
        if (runCommand("i686-w64-mingw32-objcopy -O binary -j .text '" + dll.string() + "' '" + text.string() + "'", "").status == 0)
            return text;
    }
    return {};
}

struct WholeFile {
    std::size_t lines = 0, sameBytes = 0, otherLength = 0;
    std::string firstOtherLength;
};

// encode's lines: the bytes assembled, then the decode line (offset, listed bytes, text).
WholeFile compare(const std::string& encoded)
{
    WholeFile w;
    std::istringstream in(encoded);
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        std::string assembled, offset, listed;
        std::getline(fields, assembled, '\t');
        std::getline(fields, offset, '\t');
        std::getline(fields, listed, '\t');
        ++w.lines;
        if (assembled == listed)
            ++w.sameBytes;
        else if (assembled.size() != listed.size() && ++w.otherLength == 1)
            w.firstOtherLength = line;
    }
    return w;
}

TEST(CodecCommands, ARealLibraryListedAndAssembledBackKeepsItsLayout)
{
    const auto code = mingwRuntimeCode();
    ASSERT_FALSE(code.empty()) << "install g++-mingw-w64-i686 (scripts/install-deps)";
    for (const auto& [style, dialect] : {std::pair{"builtin", "builtin"}, std::pair{"bea", "masm"}}) {
        const auto r = runCommand("(" + std::string(KODREL_CLI) + " decode --style " + style + " --file '" +
                                      code.string() + "' | " + KODREL_CLI + " encode --dialect " + dialect + ")",
                                  "");
        const WholeFile w = compare(r.output);
        std::printf("%s style: %zu lines, %zu (%.2f%%) the same bytes, %zu of another length\n",
                    style, w.lines, w.sameBytes, 100.0 * static_cast<double>(w.sameBytes) / static_cast<double>(w.lines),
                    w.otherLength);
        EXPECT_EQ(r.status, 0) << r.errors;
        EXPECT_GT(w.lines, 100000u);
        EXPECT_EQ(w.otherLength, 0u) << w.firstOtherLength;
    }
    std::filesystem::remove(code);
}

TEST(CodecCommands, RejectsBadInputWithAMessage)
{
    const auto badDigits = run("5G", "decode");
    EXPECT_EQ(badDigits.status, 1);
    EXPECT_EQ(badDigits.output, "");
    EXPECT_EQ(badDigits.errors, "kodrel-cli: expected pairs of hexadecimal digits\n");
}

} // namespace
