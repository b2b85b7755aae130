// kodrel-cli run: every line with what it changed, the final registers, and the exit statuses.
#include "tests/support/run_command.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Runs the program named by KODREL_CLI, with the arguments after one space and the listing fed in
// as input.
CommandResult runCli(const std::string& arguments, const std::string& input)
{
    return runCommand(std::string(KODREL_CLI) + " " + arguments, input);
}

// Both cases run the same loop, one by label and one by address: loop 0C targets the xadd at
// offset 0C. They must list the same bytes and end in the same registers.
TEST(CliRun, PrintsEachLineWithWhatItChanged)
{
    // ECX starts at 10 and loop counts it down, so xadd runs ten times (shown as ×10), leaving EAX
    // 0x37 (55) and EBX 0x22 (34). EIP 00000011 is 0F plus the two bytes of loop.
    const char* const kFinal = "EAX=00000037 ECX=00000000 EDX=00000000 EBX=00000022 ESP=7FEFFFFC EBP=00000000 "
                               "ESI=00000000 EDI=00000000 EIP=00000011 EFLAGS=00000002\n";
    const struct {
        const char* arguments;
        const char* input;
        std::string output;
    } cases[] = {
        {"run", "mov ecx,10\nxor eax,eax\nmov ebx,1\nnext: xadd eax,ebx\nloop next\n",
         "00000000\tB9 0A 00 00 00\tmov ecx,10\tECX=0000000A\n"
         "00000005\t33 C0\txor eax,eax\tPF=1 ZF=1\n"
         "00000007\tBB 01 00 00 00\tmov ebx,1\tEBX=00000001\n"
         "0000000C\t0F C1 D8\tnext: xadd eax,ebx\tEAX=00000037 EBX=00000022 PF=0 AF=0 ×10\n"
         "0000000F\tE2 FB\tloop next\tECX=00000000 ×10\n" + std::string(kFinal)},
        {"run --engine builtin", "mov ecx,0A\n; ten times\nxor eax,eax\nmov ebx,1\nxadd eax,ebx\nloop 0C",
         "00000000\tB9 0A 00 00 00\tmov ecx,0A\tECX=0000000A\n"
         "\t\t; ten times\t\n"
         "00000005\t33 C0\txor eax,eax\tPF=1 ZF=1\n"
         "00000007\tBB 01 00 00 00\tmov ebx,1\tEBX=00000001\n"
         "0000000C\t0F C1 D8\txadd eax,ebx\tEAX=00000037 EBX=00000022 PF=0 AF=0 ×10\n"
         "0000000F\tE2 FB\tloop 0C\tECX=00000000 ×10\n" + std::string(kFinal)},
    };
    for (const auto& c : cases) {
        const CommandResult result = runCli(c.arguments, c.input);
        EXPECT_EQ(result.status, 0) << c.arguments;
        EXPECT_EQ(result.output, c.output) << c.arguments;
        EXPECT_EQ(result.errors, "") << c.arguments;
    }
}

TEST(CliRun, SkipsSystemCallsWhenAsked)
{
    const char* const kText = "mov eax,8\nint 80h\ninc eax\n";
    const CommandResult stopped = runCli("run", kText);
    EXPECT_EQ(stopped.status, 1);
    EXPECT_EQ(stopped.errors, "kodrel-cli: 第 2 行是中断或系统调用，不运行，运行到此为止\n");
    const CommandResult skipped = runCli("run --skip-calls", kText);
    EXPECT_EQ(skipped.status, 0) << skipped.errors;
    // EIP ends at 8, the offset after the one-byte inc at 7.
    EXPECT_EQ(skipped.output, "00000000\tB8 08 00 00 00\tmov eax,8\tEAX=00000008\n"
                              "00000005\tCD 80\tint 80h\tEAX=00000000\n"
                              "00000007\t40\tinc eax\tEAX=00000001\n"
                              "EAX=00000001 ECX=00000000 EDX=00000000 EBX=00000000 ESP=7FEFFFFC EBP=00000000 "
                              "ESI=00000000 EDI=00000000 EIP=00000008 EFLAGS=00000002\n");
}

// Runs that stop part-way exit 1 and name the line on standard error: an address that cannot be
// read, a loop past the limit, a line that does not assemble. A bad --address exits 2.
TEST(CliRun, StopsAndRejectsWithTheLineOnStandardError)
{
    const struct {
        const char* arguments;
        const char* input;
        int status;
        const char* errors;
    } cases[] = {
        {"run --engine builtin --address 401000", "mov eax,1\nmov eax,[0]\nmov eax,2", 1,
         "kodrel-cli: 第 2 行读了无法访问的地址 00000000\n"},
        {"run", "mov eax,1\nnext: jmp next", 1, "kodrel-cli: 第 2 行：运行超过了 10000000 条指令或 2000 毫秒，可能是死循环，运行到此为止\n"},
        {"run --engine builtin", "mov eax,1\nmov eax,\ninc eax", 1, "kodrel-cli: 第 2 行无法汇编，运行时跳过了它\n"},
        {"run --address zz", "nop", 2, "kodrel-cli: --address takes a hexadecimal number, not \"zz\"\n"},
    };
    for (const auto& c : cases) {
        const CommandResult result = runCli(c.arguments, c.input);
        EXPECT_EQ(result.status, c.status) << c.arguments << " " << c.input;
        EXPECT_EQ(result.errors, c.errors) << c.arguments << " " << c.input;
    }
    // An engine that run does not take is a command-line error, status 2.
    EXPECT_EQ(runCli("run --engine tasm", "nop").status, 2);
}

} // namespace
