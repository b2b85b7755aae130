// kodrel-cli asm and disasm: the assemble and disassemble buttons for scripts.
#include "tests/support/run_command.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// Builds a shell command line with KODREL_SYSTEM_DIR set to the fixture library folder, and feeds
// `input` to the command on standard input. The folder is single-quoted so it stays one word, but
// `arguments` is not quoted, so the shell splits it into separate options.
CommandResult runCli(const std::string& arguments, const std::string& input)
{
    return runCommand("KODREL_SYSTEM_DIR='" KODREL_FIXTURE_LIBRARIES "' " KODREL_CLI " " + arguments, input);
}

} // namespace

TEST(CliAsm, BoxText)
{
    // Output forms: without --hex the bytes are printed as decimal numbers in braces, and with
    // --hex as uppercase hex pairs, each followed by a newline even when there are no bytes. The
    // builtin engine turns a call to a number into mov eax,imm32 then call eax (B8 .. FF D0).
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
        // The standard error text is added to the failure message so that an unexpected status
        // shows the cause.
        EXPECT_EQ(result.status, 0) << c.arguments << " " << c.input << result.errors;
        EXPECT_EQ(result.output, c.output) << c.arguments << " " << c.input;
        EXPECT_EQ(result.errors, "");
    }
}

// What MASM users write, through both engines: the MASM engine's bytes (the same as NASM's and GNU
// as's where they have the form), and the built-in engine's, or the start of its message where its
// dialect has no such form.
TEST(CliAsm, StatementsAsMasmUsersWriteThem)
{
    // The builtin column holds either the exact bytes or a piece of the expected message, such as
    // "expected", which any message containing that word satisfies.
    const struct {
        const char* statements;
        const char* masm;
        const char* builtin;
    } cases[] = {
        {"cmp al,'a'", "3C 61", "3C 61"},
        {"push 'A'", "6A 41", "6A 41"},
        {"mov eax,'abcd'", "B8 64 63 62 61", "B8 64 63 62 61"}, // the first character the most significant
        {"cmp al,';'", "3C 3B", "3C 3B"},
        {"fxch", "D9 C9", "D9 C9"},
        {"fadd\nfmul\nfsub\nfsubr\nfdiv\nfdivr", "DE C1 DE C9 DE E9 DE E1 DE F9 DE F1",
         "DE C1 DE C9 DE E9 DE E1 DE F9 DE F1"},
        {"faddp\nfmulp\nfsubp\nfsubrp\nfdivp\nfdivrp", "DE C1 DE C9 DE E9 DE E1 DE F9 DE F1",
         "DE C1 DE C9 DE E9 DE E1 DE F9 DE F1"},
        {"fcom\nfcomp\nfucom\nfucomp", "D8 D1 D8 D9 DD E1 DD E9", "D8 D1 D8 D9 DD E1 DD E9"},
        {"mov ds,eax\nmov fs,edx\nmov eax,ds", "8E D8 8E E2 8C D8", "8E D8 8E E2 8C D8"},
        // MASM leaves out a segment the address uses anyway; the built-in engine keeps what is written
        {"mov eax, ds:[400000h]", "A1 00 00 40 00", "3E A1 00 00 40 00"},
        {"mov eax, ds:[eax]\nmov eax, ss:[ebp]", "8B 00 8B 45 00", "3E 8B 00 36 8B 45 00"},
        {"mov eax, ss:[eax]\nmov eax, ds:[ebp]", "36 8B 00 3E 8B 45 00", "36 8B 00 3E 8B 45 00"},
        {"@@: nop\njmp @B\njmp @F\nnop\n@@:\njmp @b", "90 EB FD EB 01 90 EB FE",
         "内置引擎逐条汇编语句，不认识标号和名字"},
        {"\xEF\xBB\xBFpush ebp", "55", "55"},
        // full-width punctuation from a Chinese input method: ， ； ： ［ ］ ＋ （ ）
        {"mov eax\xEF\xBC\x8C" "1 \xEF\xBC\x9B one", "B8 01 00 00 00", "B8 01 00 00 00"},
        {"mov eax\xEF\xBC\x8C\xEF\xBC\xBB" "ebx\xEF\xBC\x8B" "4\xEF\xBC\xBD", "8B 43 04", "8B 43 04"},
        {"mov eax\xEF\xBC\x8C\xEF\xBC\x88" "1+2\xEF\xBC\x89", "B8 03 00 00 00", "B8 03 00 00 00"},
        {"a\xEF\xBC\x9A nop\njmp a", "90 EB FD", "内置引擎逐条汇编语句，不认识标号和名字"},
        {"db '\xEF\xBC\x8C'", "A3 AC", "expected"}, // quoted: its own bytes
    };
    for (const auto& c : cases) {
        // Only standard output is compared for the MASM engine, exactly and with the newline
        // added.
        const std::string masm = runCli("asm --engine masm --hex", c.statements).output;
        EXPECT_EQ(masm, std::string(c.masm) + "\n") << c.statements;
        const CommandResult builtin = runCli("asm --engine builtin --hex", c.statements);
        // This passes if the output matches exactly or if standard error contains the text, so one
        // column can cover both accepted and rejected statements.
        EXPECT_TRUE(builtin.output == std::string(c.builtin) + "\n" || builtin.errors.find(c.builtin) != std::string::npos)
            << c.statements << ": " << builtin.output << builtin.errors;
    }
}

TEST(CliAsm, RecursiveEquAndLoneAnonymousLabelsAreNamed)
{
    // Standard error must match in full, including the line prefix. A column appears only for the
    // @B and @F cases, where the error is at the label reference.
    const struct {
        const char* statements;
        const char* message;
    } cases[] = {
        {"a equ a\nmov eax,a", "第 1 行，错误语句：a equ a\nerror A2001: equ refers to itself : a\n"},
        {"a equ b\nb equ a\njmp a", "第 1 行，错误语句：a equ b\nerror A2001: equ refers to itself : a\n"},
        {"jmp @B", "第 1 行第 5 列，错误语句：jmp @B\nerror A2001: @B names the last @@: label before it, and there is none\n"},
        {"jmp @F", "第 1 行第 5 列，错误语句：jmp @F\nerror A2001: @F names the next @@: label after it, and there is none\n"},
    };
    for (const auto& c : cases) {
        const CommandResult result = runCli("asm --engine masm --hex", c.statements);
        EXPECT_EQ(result.status, 1) << c.statements;
        EXPECT_EQ(result.errors, c.message) << c.statements;
    }
}

TEST(CliAsm, RejectionGoesToStandardErrorWithStatus1)
{
    // The first statement is fine and the second is rejected, yet nothing is printed, so output is
    // all or nothing. Using rfind(prefix, 0) == 0 is a starts-with check, which leaves the rest of
    // the error text free.
    const CommandResult result = runCli("asm", "nop\nfoo eax\n");
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.output, "");
    EXPECT_EQ(result.errors.rfind("第 2 行第 1 列，错误语句：foo eax\nerror A", 0), 0u) << result.errors;

    const CommandResult builtin = runCli("asm --engine builtin", "nop\nnop\nmov eax,[ebx\nnop\n");
    EXPECT_EQ(builtin.status, 1);
    EXPECT_EQ(builtin.output, "");
    // Column 13 lies one past the twelve characters of "mov eax,[ebx", at the end of the line
    // where ']' was due.
    EXPECT_EQ(builtin.errors, "第 3 行第 13 列，错误语句：mov eax,[ebx\nexpected ']'\n");

    // Empty input to disasm is a failure with status 1, not an empty result.
    const CommandResult empty = runCli("disasm", "");
    EXPECT_EQ(empty.status, 1);
    EXPECT_EQ(empty.errors, "机器码数据为空：没有可以转为汇编的字节\n");
}

TEST(CliAsm, WrongCommandLine)
{
    // Each line is malformed (a missing or unknown engine, an unknown option, or an option disasm
    // lacks) and must fail with status 2, apart from the 1 used for rejected source.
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
        // Each row is address, tab, bytes, tab, source. Blank and comment lines leave the first
        // two fields empty. A rejected line shows "?" with its message in a fourth field, and the
        // address does not advance, so ret stays at 00000001.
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
        // Only a prefix is matched, so the tail of the MASM engine's message can vary.
        EXPECT_EQ(result.output.rfind(c.output, 0), 0u) << c.arguments << " " << c.input << "\n" << result.output;
        // Even with status 1 standard error stays empty, because in listing mode the message goes
        // into the listing row.
        EXPECT_EQ(result.errors, "");
    }
}

namespace {

namespace fs = std::filesystem;

// Whether a process runs a program from under `folder` (a removed one's link ends in " (deleted)").
bool programRunsFrom(const fs::path& folder)
{
    std::error_code error;
    // If /proc cannot be listed, the error_code overload yields an end iterator, and the result is
    // false.
    for (const auto& entry : fs::directory_iterator("/proc", error)) {
        const fs::path program = fs::read_symlink(entry.path() / "exe", error);
        // The trailing "/" keeps a sibling folder with the same name prefix from matching. A
        // deleted program's link still begins with the path, so it still counts.
        if (!error && program.string().starts_with(folder.string() + "/"))
            return true;
    }
    return false;
}

} // namespace

// Interrupted or terminated while the engine runs, the command stops the engine, removes its run
// folder and then ends by the signal.
TEST(CliAsm, ASignalLeavesNoRunFolderAndNoEngine)
{
    // The pid in the name keeps concurrent test processes apart, and remove_all clears what an
    // earlier run left.
    const fs::path folder = fs::path(testing::TempDir()) / ("cli-asm-signal-" + std::to_string(getpid()));
    fs::remove_all(folder);
    // The child points TMPDIR here, so an empty `temporary` afterwards shows that the run folder
    // was removed.
    const fs::path temporary = folder / "tmp";
    fs::create_directories(temporary);
    // seconds of work for the engine: jumps whose sizes take passes to settle
    const fs::path source = folder / "source.asm";
    {
        std::ofstream out(source, std::ios::binary);
        // There are 400000 labels, each jumping seven ahead and wrapping at the end; for example
        // l399995 jumps to l2.
        for (int i = 0; i < 400000; ++i)
            out << 'l' << i << ": jmp l" << (i + 7) % 400000 << "\nmov eax,[ebp+8]\n";
    }
    // Both signals reuse the same folder, so the emptiness check also proves that the first run
    // cleaned up.
    for (const int signal : {SIGTERM, SIGINT}) {
        const pid_t cli = fork();
        ASSERT_GE(cli, 0);
        if (cli == 0) {
            // A handler does not survive exec, but an ignored signal stays ignored, so the default
            // is set back here.
            std::signal(signal, SIG_DFL); // as a program started from a shell has it
            setenv("TMPDIR", temporary.c_str(), 1);
            unsetenv("XDG_RUNTIME_DIR");
            execl(KODREL_CLI, KODREL_CLI, "asm", source.c_str(), static_cast<char*>(nullptr));
            // This is reached only if execl fails. _exit skips the destructors and atexit handlers
            // that the forked copy of the test runner would otherwise run.
            _exit(127);
        }
        const auto start = std::chrono::steady_clock::now();
        // Polling every 2 ms for up to 60 s means the signal arrives only while an engine is
        // running, which is the case under test.
        while (!programRunsFrom(temporary) && std::chrono::steady_clock::now() - start < std::chrono::seconds(60))
            usleep(2000);
        ASSERT_TRUE(programRunsFrom(temporary)) << "the engine never ran";
        ASSERT_EQ(kill(cli, signal), 0);
        int status = 0;
        ASSERT_EQ(waitpid(cli, &status, 0), cli);
        // The command must end by the signal itself, not exit with a status.
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << signal << " " << status;
        EXPECT_TRUE(fs::is_empty(temporary)) << "the run folder stayed after " << signal;
        EXPECT_FALSE(programRunsFrom(temporary)) << "the engine still runs after " << signal;
    }
    fs::remove_all(folder);
}
