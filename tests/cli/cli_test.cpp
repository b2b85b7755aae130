// The command-line tool answers as the window's buttons and counter do.
#include "tests/support/run_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Runs the program named by KODREL_CLI, with the arguments after one space and the input fed in;
// an empty arguments string leaves only a trailing space, so the program runs with no command.
CommandResult runCli(const std::string& arguments, const std::string& input)
{
    return runCommand(std::string(KODREL_CLI) + " " + arguments, input);
}

// Each case needs status 0, exactly the expected standard output and nothing on standard error.
// hex and dec read either form, so a command given its own output returns it unchanged. count
// gives the bytes read before a misfit, as "55 8B E?" gives 3.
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
        // code for other languages
        {"bytes --format python", "{49,192}", "b\"\\x31\\xc0\"\n"},
        {"bytes --format cstring", "31 C0", "\"\\x31\\xC0\"\n"},
        {"bytes --format nasm", "31 C0", "db 0x31, 0xC0\n"},
        {"bytes --format masm", "31 C0", "db 31h, 0C0h\n"},
        {"bytes --format python", "{}", "b\"\"\n"},
        {"bytes --format masm", "{}", "\n"},
    };
    for (const auto& c : cases) {
        const CommandResult result = runCli(c.arguments, c.input);
        EXPECT_EQ(result.status, 0) << c.arguments << " " << c.input;
        EXPECT_EQ(result.output, c.output) << c.arguments << " " << c.input;
        EXPECT_EQ(result.errors, "");
    }
}

// Input whose second line is in no byte form makes each of these four commands exit 1 with
// standard output empty, and all four write the same message naming the misfit's line, column and
// text.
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

// A missing format, --format with no value, an unknown format, and a format given without --format
// each exit 2 with nothing on standard output; standard error lists the eight formats.
TEST(Cli, BytesNeedsAKnownFormat)
{
    for (const char* arguments : {"bytes", "bytes --format", "bytes --format oct", "bytes hex"}) {
        const CommandResult result = runCli(arguments, "55");
        EXPECT_EQ(result.status, 2) << arguments;
        EXPECT_EQ(result.output, "") << arguments;
        EXPECT_NE(result.errors.find("dec, hex, escaped, c, python, cstring, nasm or masm"), std::string::npos)
            << arguments;
    }
}

// The habits of every command-line program: help, version, files or standard input, messages on
// standard error and nothing on standard output when a run fails, exit statuses 0, 1 and 2.
TEST(Cli, Conventions)
{
    // The name is made unique by process id. Both files are written before any case runs, and the
    // missing path is never created.
    const std::string folder = testing::TempDir() + "kodrel-cli-test-" + std::to_string(getpid());
    std::filesystem::create_directories(folder);
    const std::string byteList = folder + "/box.txt";
    // The std::ofstream temporary closes, and so flushes, at the end of the statement, before any
    // command reads the file.
    std::ofstream(byteList) << "{85,139,236}\n";
    const std::string listing = folder + "/listing.txt";
    // CR LF line ends: encode's expected output shows each line's text without the carriage
    // return.
    std::ofstream(listing) << "push ebp\r\nmov ebp,esp\r\n";
    const std::string missing = folder + "/missing.txt";

    const struct {
        std::string arguments;
        const char* input;
        int status;
        std::string output;     // the whole of it; "usage" for one that begins with "usage: "
        std::string errorPart;  // found in standard error; "" for none at all
    } cases[] = {
        {"--help", "", 0, "usage", ""},
        {"-h", "", 0, "usage", ""},
        {"--version", "", 0, "kodrel-cli " KODREL_VERSION "\n", ""},
        {"", "", 2, "", "usage: kodrel-cli COMMAND"},
        {"frobnicate", "", 2, "", "unknown command \"frobnicate\""},
        {"--frobnicate", "", 2, "", "unknown command \"--frobnicate\""},
        {"asm --help", "", 0, "usage", ""},
        {"disasm --help", "", 0, "usage", ""},
        {"hex --help", "", 0, "usage", ""},
        {"dec -h", "", 0, "usage", ""},
        {"count --help", "", 0, "usage", ""},
        {"bytes --help", "", 0, "usage", ""},
        {"decode --help", "", 0, "usage", ""},
        {"encode --help", "", 0, "usage", ""},
        // a file as the argument, "-" for standard input, options before or after it
        {"hex " + byteList, "", 0, "55 8B EC\n", ""},
        {"hex -", "{85}", 0, "55\n", ""},
        {"bytes " + byteList + " --format=c", "", 0, "0x55, 0x8B, 0xEC\n", ""},
        {"count -- " + byteList, "", 0, "3\n", ""},
        {"encode " + listing, "", 0, "55\tpush ebp\n8B EC\tmov ebp,esp\n", ""},
        {"decode --address 0x10", "90", 0, "00000010\t90\tNOP\n", ""},
        // the mode of the code: 64-bit code has other instructions and sixteen-digit offsets
        {"decode --bits 64 --address 7FFF00001000", "48 8B EC", 0, "00007FFF00001000\t48 8B EC\tMOV RBP,RSP\n", ""},
        {"decode --bits 32", "48", 0, "00000000\t48\tDEC EAX\n", ""},
        {"encode --bits 64", "push rbp\nmov rbp,rsp", 0, "55\tpush rbp\n48 8B EC\tmov rbp,rsp\n", ""},
        {"encode --bits 64", "00000000000000A0\t48 8B 05 10 00 00 00\tMOV RAX,QWORD PTR [RIP+10] ; 000000B7", 0,
         "48 8B 05 10 00 00 00\t00000000000000A0\t48 8B 05 10 00 00 00\tMOV RAX,QWORD PTR [RIP+10] ; 000000B7\n", ""},
        {"encode", "push rbp", 1, "", "64-bit registers do not exist in 32-bit code"},
        {"decode --bits 8", "90", 2, "", "--bits takes 32, 16 or 64, not \"8\""},
        {"decode --address 100000000", "90", 2, "", "does not fit 32 bits"},
        // files that cannot be read
        {"hex " + missing, "", 1, "", "kodrel-cli: " + missing + ": No such file or directory"},
        {"count " + folder, "", 1, "", "kodrel-cli: " + folder + ": Is a directory"},
        {"decode --file " + folder, "", 1, "", "Is a directory"},
        {"decode --file " + missing, "", 1, "", "No such file or directory"},
        {"bytes --format c " + missing, "", 1, "", "No such file or directory"},
        // wrong command lines name what is wrong
        {"asm --engine nasm", "nop", 2, "", "--engine takes masm or builtin, not \"nasm\""},
        {"asm --engine", "nop", 2, "", "--engine needs masm or builtin"},
        {"asm --hex=yes", "nop", 2, "", "--hex takes no value"},
        {"hex --frob", "", 2, "", "hex: unknown option \"--frob\""},
        {"hex " + byteList + " " + listing, "", 2, "", "one file at most"},
        {"decode --address zz", "90", 2, "", "--address takes a hexadecimal number, not \"zz\""},
        {"decode --file " + byteList + " " + byteList, "", 2, "", "not both"},
        {"disasm --style bea", "", 2, "", "unknown option \"--style\""},
    };
    for (const auto& c : cases) {
        const CommandResult result = runCli(c.arguments, c.input);
        EXPECT_EQ(result.status, c.status) << c.arguments;
        // rfind from position 0 matches only at the start, so a usage case passes when standard
        // output begins with "usage: kodrel-cli ", whatever follows.
        if (c.output == "usage")
            EXPECT_EQ(result.output.rfind("usage: kodrel-cli ", 0), 0u) << c.arguments << result.output;
        else
            EXPECT_EQ(result.output, c.output) << c.arguments;
        // An empty errorPart needs standard error to be empty; otherwise it is a substring check,
        // because messages about files also carry the path.
        if (c.errorPart.empty())
            EXPECT_EQ(result.errors, "") << c.arguments;
        else
            EXPECT_NE(result.errors.find(c.errorPart), std::string::npos) << c.arguments << ": " << result.errors;
    }
    // Every check above is an EXPECT, so nothing returns early and the folder is removed on every
    // run.
    std::filesystem::remove_all(folder);
}

// A result that does not reach standard output is a failure, said on standard error.
TEST(Cli, OutputThatCannotBeWrittenFailsTheCommand)
{
    // Each of these commands writes something on standard output when it succeeds, including
    // --version and a help text.
    const struct {
        const char* arguments;
        const char* input;
    } commands[] = {
        {"hex", "{85,139,236}"}, {"dec", "55"}, {"count", "55"}, {"bytes --format c", "55"},
        {"decode", "55 8B EC"}, {"encode", "nop"}, {"disasm", "55"}, {"asm --engine builtin", "nop"},
        {"asm --listing", "nop"}, {"--version", ""}, {"hex --help", ""},
    };
    // Two ways a write to standard output fails: /dev/full refuses writes as out of space, and >&-
    // closes descriptor 1.
    const struct {
        const char* redirection;
        const char* reason;
    } outputs[] = {
        {"> /dev/full", "kodrel-cli: cannot write standard output: No space left on device\n"},
        {">&-", "kodrel-cli: cannot write standard output: it is closed\n"},
    };
    for (const auto& output : outputs)
        for (const auto& c : commands) {
            // The redirection is inside the parentheses and applies to kodrel-cli alone, so its
            // standard error is still captured in result.errors.
            const CommandResult result =
                runCommand("(" + std::string(KODREL_CLI) + " " + c.arguments + " " + output.redirection + ")", c.input);
            EXPECT_EQ(result.status, 1) << c.arguments << " " << output.redirection;
            // Exact equality: the reason must be the only text on standard error.
            EXPECT_EQ(result.errors, output.reason) << c.arguments << " " << output.redirection;
        }
}

// Input is read to 256 MiB at most: an endless one is refused there, a pipe or FIFO still works.
TEST(Cli, EndlessInputIsRefusedAndAFifoIsRead)
{
    // Endless input through each way of reading: a file argument, decode's --file, and standard
    // input redirected by the shell. Each must stop with status 1 and nothing on standard output.
    for (const char* command : {"hex /dev/zero", "decode --file /dev/zero", "count < /dev/zero"}) {
        const CommandResult result = runCommand("(" + std::string(KODREL_CLI) + " " + command + ")", "");
        EXPECT_EQ(result.status, 1) << command;
        EXPECT_EQ(result.output, "") << command;
        EXPECT_NE(result.errors.find(": more than 256 MiB, the most kodrel-cli reads"), std::string::npos)
            << command << ": " << result.errors;
    }
    const std::string fifo = testing::TempDir() + "kodrel-cli-fifo-" + std::to_string(getpid());
    // mkfifo fails if the path already exists, and the ASSERT then ends the test before anything
    // is made.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The writer runs in a background subshell because opening a FIFO for writing blocks until a
    // reader opens it. kodrel-cli hex is that reader and reads "{85,139}" as 55 8B.
    const CommandResult read = runCommand("(printf '{85,139}' > " + fifo + " &) ; " + KODREL_CLI + " hex " + fifo, "");
    EXPECT_EQ(read.status, 0) << read.errors;
    EXPECT_EQ(read.output, "55 8B\n");
    // decode --file - takes raw bytes from standard input, here 55 8B EC rather than hex text, and
    // lists them from offset 0.
    const CommandResult piped = runCli("decode --file -", "\x55\x8B\xEC");
    EXPECT_EQ(piped.output, "00000000\t55\tPUSH EBP\n00000001\t8B EC\tMOV EBP,ESP\n") << piped.errors;
    std::remove(fifo.c_str());
}

} // namespace

namespace {

// Every form the bytes command writes reads back through the box's reader (kodrel-cli hex) as
// the same bytes: every byte value, in lines of data for NASM and MASM.
TEST(Cli, EveryFormReadsBackAsTheSameBytes)
{
    // All 256 byte values as text, "00 01 ... FF". For byte 171 (0xAB), 171 >> 4 is 10, giving A,
    // and 171 & 15 is 11, giving B. Only byte 0 has no space before it.
    std::string all;
    for (int byte = 0; byte < 256; ++byte)
        all += (byte ? " " : "") + std::string(1, "0123456789ABCDEF"[byte >> 4]) + "0123456789ABCDEF"[byte & 15];
    // Each form is fed back to hex, whose output must equal the input text plus the line break hex
    // ends with.
    for (const char* form : {"dec", "hex", "escaped", "c", "python", "cstring", "nasm", "masm"}) {
        const CommandResult written = runCli(std::string("bytes --format ") + form, all);
        ASSERT_EQ(written.status, 0) << form;
        const CommandResult read = runCli("hex", written.output);
        EXPECT_EQ(read.status, 0) << form << ": " << written.output << read.errors;
        EXPECT_EQ(read.output, all + "\n") << form;
    }
}

} // namespace
