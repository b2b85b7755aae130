// A run of statements: what each line leaves in the registers and flags, and where and why a run
// stops.
#include "run/statement_run.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// The address findApi resolves for MessageBoxA; the case that stops at a call to it expects this
// value in EAX.
constexpr std::uint32_t kMessageBox = 0x77D507EA;

std::uint32_t findApi(std::string_view name)
{
    // Only this one name resolves; any other gives 0.
    return name == "MessageBoxA" ? kMessageBox : 0;
}

// The lines of a test's text, which ends its lines with LF alone.
std::vector<std::string_view> linesOf(std::string_view text)
{
    std::vector<std::string_view> lines;
    // Cuts at every LF, so a trailing LF yields an empty last line: "a\n" gives "a" and "", and ""
    // gives one empty line. When no LF is left, end - start overruns and substr keeps the rest.
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos)
            return lines;
        start = end + 1;
    }
}

struct Ran {
    std::vector<ListedLine> listing;
    RunOutcome outcome;
};

Ran run(const std::string& text, StatementFlavour engine, std::uint32_t address = 0, RunLimits limits = {},
        SystemCalls systemCalls = SystemCalls::Stop)
{
    std::string editorText;
    // listStatements takes the editor's CR LF text, so each LF is widened first, while the runner
    // gets the unwidened lines split at LF.
    for (const char c : text)
        editorText += c == '\n' ? std::string("\r\n") : std::string(1, c);
    Ran ran;
    ran.listing = listStatements(editorText, engine, findApi);
    ran.outcome = runStatements(ran.listing, linesOf(text), address, limits, systemCalls);
    return ran;
}

// EAX is general[0]; registersText prints it first.
std::uint32_t eax(const RunOutcome& outcome) { return outcome.registers.general[0]; }

TEST(StatementRun, EndsWithWhatEachLineLeft)
{
    // lineTexts hold what lineRunText gives per line: the registers and flags that line changed,
    // with ×N once it ran N > 1 times, and empty when it showed no change. In the first loop xadd
    // adds and swaps ten times, walking Fibonacci numbers, so EAX ends at 55 (37h) and EBX at 34
    // (22h). The Builtin spelling reads numbers as hex, and `loop 0C` aims at xadd, after the 5 +
    // 2 + 5 bytes of the first three instructions.
    const struct {
        const char* name;
        StatementFlavour engine;
        std::uint32_t address;
        const char* text;
        RunEnd end;
        const char* registers; // registersText up to EIP
        std::vector<std::string> lineTexts;
    } cases[] = {
        {"a loop with a label", StatementFlavour::Masm, 0,
         "mov ecx,10\nxor eax,eax\nmov ebx,1\nnext: xadd eax,ebx\nloop next", RunEnd::End,
         "EAX=00000037 ECX=00000000 EDX=00000000 EBX=00000022 ESP=7FEFFFFC EBP=00000000 ESI=00000000 EDI=00000000",
         {"ECX=0000000A", "PF=1 ZF=1", "EBX=00000001", "EAX=00000037 EBX=00000022 PF=0 AF=0 ×10", "ECX=00000000 ×10"}},
        {"the loop branching to an offset", StatementFlavour::Builtin, 0,
         "mov ecx,0A\nxor eax,eax\nmov ebx,1\nxadd eax,ebx\nloop 0C", RunEnd::End,
         "EAX=00000037 ECX=00000000 EDX=00000000 EBX=00000022 ESP=7FEFFFFC EBP=00000000 ESI=00000000 EDI=00000000",
         {"ECX=0000000A", "PF=1 ZF=1", "EBX=00000001", "EAX=00000037 EBX=00000022 PF=0 AF=0 ×10", "ECX=00000000 ×10"}},
        {"the same loop elsewhere", StatementFlavour::Builtin, 0x401000,
         "mov ecx,0A\nxor eax,eax\nmov ebx,1\nxadd eax,ebx\nloop 0C", RunEnd::End,
         "EAX=00000037 ECX=00000000", {}},
        {"the stack reads back", StatementFlavour::Builtin, 0,
         "push 12345678\npush 9\npop ebx\npop ecx\nmov dword ptr [esp-8],0ABCD\nmov edx,[esp-8]", RunEnd::End,
         "EAX=00000000 ECX=12345678 EDX=0000ABCD EBX=00000009 ESP=7FEFFFFC",
         {"ESP=7FEFFFF8", "ESP=7FEFFFF4", "EBX=00000009 ESP=7FEFFFF8", "ECX=12345678 ESP=7FEFFFFC", "",
          "EDX=0000ABCD"}},
        {"memory the code owns reads back", StatementFlavour::Masm, 0x401000,
         "mov eax,401000h\nmov dword ptr [eax+20h],7\nadd dword ptr [eax+20h],5\nmov esi,[eax+20h]", RunEnd::End,
         "EAX=00401000 ECX=00000000 EDX=00000000 EBX=00000000 ESP=7FEFFFFC EBP=00000000 ESI=0000000C", {}},
        {"a ret to the start ends the run", StatementFlavour::Builtin, 0,
         "mov eax,5\nret\nmov eax,6", RunEnd::Returned, "EAX=00000005 ECX=00000000 EDX=00000000 EBX=00000000 ESP=7FF00000",
         {"EAX=00000005", "ESP=7FF00000", ""}},
        {"a rejected line takes no bytes and shows nothing", StatementFlavour::Builtin, 0,
         "mov eax,1\nmov eax,\ninc eax", RunEnd::End, "EAX=00000002", {"EAX=00000001", "", "EAX=00000002"}},
        {"no code", StatementFlavour::Builtin, 0, "; nothing", RunEnd::End, "EAX=00000000", {""}},
    };
    for (const auto& c : cases) {
        // The stack starts with ESP at 7FEFFFFC, and a ret from there leaves 7FF00000 and ends the
        // run as Returned. A rejected line such as `mov eax,` takes no bytes, so inc eax follows
        // mov eax,1 and gives 2.
        const Ran ran = run(c.text, c.engine, c.address);
        EXPECT_EQ(ran.outcome.end, c.end) << c.name << ": " << ran.outcome.message;
        // starts_with lets a case name only the leading registers it cares about.
        EXPECT_TRUE(registersText(ran.outcome.registers).starts_with(c.registers))
            << c.name << ": " << registersText(ran.outcome.registers);
        for (std::size_t i = 0; i < c.lineTexts.size(); ++i)
            EXPECT_EQ(lineRunText(ran.outcome.lines.at(i)), c.lineTexts[i]) << c.name << ", line " << i + 1;
        // A run that ends or returns leaves no message.
        EXPECT_EQ(ran.outcome.message, "") << c.name;
    }
}

TEST(StatementRun, StopsNamingTheLineAndWhy)
{
    // The message counts lines from 1, so index 1 is named "第 2 行". Checking EAX shows that the
    // stopping line was not carried out.
    const struct {
        const char* name;
        StatementFlavour engine;
        std::uint32_t address;
        const char* text;
        RunEnd end;
        std::size_t line; // from 0
        const char* message;
        std::uint32_t eax; // before the line it stopped on
    } cases[] = {
        {"a read of an unmapped address", StatementFlavour::Builtin, 0x401000, "mov eax,1\nmov eax,[0]\nmov eax,2",
         RunEnd::Fault, 1, "第 2 行读了无法访问的地址 00000000", 1},
        {"a write of an unmapped address", StatementFlavour::Builtin, 0x401000,
         "mov eax,3\nmov byte ptr [12345678],1", RunEnd::Fault, 1, "第 2 行写了无法访问的地址 12345678", 3},
        {"a jump out of the code", StatementFlavour::Builtin, 0x401000, "mov eax,4\nmov ebx,0\njmp ebx",
         RunEnd::Fault, 2, "第 3 行跳到了未映射的地址 00000000", 4},
        {"a privileged instruction", StatementFlavour::Builtin, 0, "mov eax,5\nnop\ncli", RunEnd::Fault, 2,
         "第 3 行是只有系统才能执行的特权指令，运行到此为止", 5},
        {"a port", StatementFlavour::Builtin, 0, "mov dx,60\nin al,dx", RunEnd::Fault, 1,
         "第 2 行是只有系统才能执行的特权指令，运行到此为止", 0},
        {"an invalid opcode", StatementFlavour::Builtin, 0, "mov eax,6\nud2", RunEnd::Fault, 1,
         "第 2 行是 CPU 不认识的指令", 6},
        {"a division by zero", StatementFlavour::Builtin, 0, "mov eax,7\nxor ecx,ecx\ndiv ecx", RunEnd::Fault, 2,
         "第 3 行除以零（或商太大）", 7},
        {"an interrupt", StatementFlavour::Builtin, 0, "mov eax,8\nint 80", RunEnd::SystemCall, 1,
         "第 2 行是中断或系统调用，不运行，运行到此为止", 8},
        {"a system call", StatementFlavour::Builtin, 0, "mov eax,9\nsysenter", RunEnd::SystemCall, 1,
         "第 2 行是中断或系统调用，不运行，运行到此为止", 9},
        {"a system function", StatementFlavour::Builtin, 0,
         "push 0\npush 0\npush 0ABC\npush 0\ncall MessageBoxA\nmov eax,1", RunEnd::SystemCall, 4,
         "第 5 行调用系统函数 MessageBoxA（栈上的参数：00000000, 00000ABC, 00000000, 00000000 …），不运行，运行到此为止",
         kMessageBox},
    };
    // The arguments are listed from the top of the stack down: pushes of 0, 0, 0ABC and 0 read
    // back as 00000000, 00000ABC, 00000000, 00000000. The port case expects EAX 0, since mov dx,60
    // leaves it alone.
    for (const auto& c : cases) {
        const Ran ran = run(c.text, c.engine, c.address);
        EXPECT_EQ(ran.outcome.end, c.end) << c.name << ": " << ran.outcome.message;
        EXPECT_EQ(ran.outcome.line, std::optional<std::size_t>(c.line)) << c.name;
        EXPECT_EQ(ran.outcome.message, c.message) << c.name;
        EXPECT_EQ(eax(ran.outcome), c.eax) << c.name;
    }
}

TEST(StatementRun, AnEndlessLoopStopsAtItsBudgetNamingItsLine)
{
    // In the Builtin spelling, jmp 5 lands on itself because mov eax,1 fills bytes 0 to 4. The run
    // then loops on line index 1 until the default limits, or 1000 instructions and 2000 ms, run
    // out.
    for (const char* text : {"mov eax,1\njmp 5", "mov eax,1\njmp $"}) {
        for (const RunLimits limits : {RunLimits{}, RunLimits{1000, std::chrono::milliseconds(2000)}}) {
            const Ran ran = run(text, text[12] == '$' ? StatementFlavour::Masm : StatementFlavour::Builtin, 0, limits);
            EXPECT_EQ(ran.outcome.end, RunEnd::Budget) << text;
            EXPECT_EQ(ran.outcome.line, std::optional<std::size_t>(1)) << text;
            EXPECT_TRUE(ran.outcome.message.starts_with("第 2 行：运行超过了")) << ran.outcome.message;
            EXPECT_EQ(eax(ran.outcome), 1u);
            // More than one run of that line shows it looped before the budget ended it.
            EXPECT_GT(ran.outcome.lines[1].runs, 1u);
        }
    }
}

TEST(StatementRun, SkippedSystemCallsGoOnWithEaxZero)
{
    // A skipped interrupt, system call or system function sets EAX to 0 and the run goes on: after
    // int 80h, inc eax gives 1. A line that ran three times but changed nothing shows only ×3, and
    // a label alone shows nothing.
    const struct {
        const char* name;
        const char* text;
        const char* registers; // registersText up to EIP
        std::vector<std::string> lineTexts;
    } cases[] = {
        {"an interrupt", "mov eax,8\nint 80h\ninc eax", "EAX=00000001 ECX=00000000 EDX=00000000 EBX=00000000 ESP=7FEFFFFC",
         {"EAX=00000008", "EAX=00000000", "EAX=00000001"}},
        {"a system call as the last line", "mov eax,9\nsysenter", "EAX=00000000", {"EAX=00000009", "EAX=00000000"}},
        // the return address taken off the stack, the arguments left on it
        {"a system function", "push 0\npush 0ABCh\nmov eax,5\ncall MessageBoxA\nmov ebx,eax\npop ecx",
         "EAX=00000000 ECX=00000ABC EDX=00000000 EBX=00000000 ESP=7FEFFFF8",
         {"ESP=7FEFFFF8", "ESP=7FEFFFF4", "EAX=00000005", "EAX=00000000", "", "ECX=00000ABC ESP=7FEFFFF8"}},
        {"a system function in a loop", "mov ecx,3\nagain:\ncall MessageBoxA\ninc ebx\nloop again",
         "EAX=00000000 ECX=00000000 EDX=00000000 EBX=00000003",
         {"ECX=00000003", "", "×3", "EBX=00000003 PF=1 ×3", "ECX=00000000 ×3"}},
    };
    for (const auto& c : cases) {
        // Skip instead of the default Stop, so each of these runs to its end.
        const Ran ran = run(c.text, StatementFlavour::Masm, 0, {},
                            SystemCalls::Skip);
        EXPECT_EQ(ran.outcome.end, RunEnd::End) << c.name << ": " << ran.outcome.message;
        // Pushes of 0 and 0ABCh bring ESP to 7FEFFFF4; the skipped call leaves it there, and pop
        // ecx takes 0ABC and returns ESP to 7FEFFFF8.
        EXPECT_TRUE(registersText(ran.outcome.registers).starts_with(c.registers))
            << c.name << ": " << registersText(ran.outcome.registers);
        for (std::size_t i = 0; i < c.lineTexts.size(); ++i)
            EXPECT_EQ(lineRunText(ran.outcome.lines.at(i)), c.lineTexts[i]) << c.name << ", line " << i + 1;
    }
}

TEST(StatementRun, AStopsReasonWithoutTheLineItNames)
{
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {
        {"mov eax,1\nmov eax,[0]", "读了无法访问的地址 00000000"},
        {"nop\ncall MessageBoxA",
         "调用系统函数 MessageBoxA（栈上的参数：7FF00000, 000000F4, 00000000, 00000000 …），不运行，运行到此为止"},
        {"nop\njmp 1", "运行超过了 1000 条指令或 2000 毫秒，可能是死循环，运行到此为止"},
        {"nop", ""},
    };
    // stopReason is the message without its line prefix, and empty when the run simply ended.
    // RunLimits{1000} gives only the instruction count, yet the reason still names 2000 ms. nop
    // takes one byte, so jmp 1 jumps to itself.
    for (const auto& c : cases)
        EXPECT_EQ(stopReason(run(c.text, StatementFlavour::Builtin, 0x401000, {1000}).outcome), c.reason) << c.text;
}

TEST(StatementRun, ACancelledRunEndsAtOnce)
{
    // The flag is set before the run starts, so the run ends before any line runs, despite a
    // budget of ten million instructions and 10 seconds.
    const std::atomic<bool> cancel{true};
    const Ran ran = run("mov eax,1\njmp 5", StatementFlavour::Builtin, 0, {10'000'000, std::chrono::seconds(10), &cancel});
    EXPECT_EQ(ran.outcome.end, RunEnd::Cancelled);
    EXPECT_EQ(ran.outcome.lines[0].runs, 0u);
}

TEST(StatementRun, CodeWithoutRoomIsNotRun)
{
    // Code and stack that do not fit from the start address are not run at all, and the message
    // names that address in eight hex digits.
    const Ran ran = run("nop", StatementFlavour::Builtin, 0x7FE00100);
    EXPECT_EQ(ran.outcome.end, RunEnd::NotRun);
    EXPECT_EQ(ran.outcome.message, "起始地址 7FE00100 处放不下这段代码和它的栈");
}

} // namespace
