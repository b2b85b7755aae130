/*
 * Runs the placed bytes of an assembled listing on a 32-bit x86 CPU emulated by Unicorn. For each
 * listing line it records how many passes the line had and the registers before and after its
 * latest pass, plus how, where and why the run ended. runStatements builds a Run, whose
 * constructor lays the bytes out by offset. go maps the code, the stack and a return page, then
 * starts the CPU. The code hook step inspects each instruction before it runs, and ended explains
 * any stop no hook made. The free functions below turn an outcome into text.
 */
#include "run/statement_run.h"

#include "assemble/statement_preparation.h"
#include "platform/code_page.h"
#include "platform/unicorn_library.h"
#include "run/stopping_instructions.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr std::uint32_t kPage = 0x1000;
// The stack lies high, where code rarely wants to be; the return address the run starts with
// lies on a page of its own above it, so that a ret to it ends the run before anything runs there.
constexpr std::uint32_t kStackBase = 0x7FE00000;
constexpr std::uint32_t kStackSize = 0x00100000;
// The stack covers 0x7FE00000 up to 0x7FF00000, which is exactly where this page begins.
constexpr std::uint32_t kReturnSentinel = 0x7FF00000;
constexpr const char* kInvalidInstruction = "是 CPU 不认识的指令";
// The full-width colon that budgetMessage puts after the line name; stopReason drops it.
constexpr std::string_view kReasonColon = "：";
// The stack arguments a stopped call names.
constexpr int kShownArguments = 4;

// The order matters: the first eight follow kGeneralNames, index 8 is EIP and index 9 is EFLAGS,
// which readRegisters and writeRegisters rely on.
constexpr int kRegisterIds[] = {UC_X86_REG_EAX, UC_X86_REG_ECX, UC_X86_REG_EDX, UC_X86_REG_EBX, UC_X86_REG_ESP,
                                UC_X86_REG_EBP, UC_X86_REG_ESI, UC_X86_REG_EDI, UC_X86_REG_EIP, UC_X86_REG_EFLAGS};
constexpr const char* kGeneralNames[] = {"EAX", "ECX", "EDX", "EBX", "ESP", "EBP", "ESI", "EDI"};
struct Flag {
    const char* name;
    std::uint32_t bit;
};
// The bit positions of these flags within EFLAGS; registerChanges and registerValues report only
// these seven.
constexpr Flag kFlags[] = {{"CF", 0}, {"PF", 2}, {"AF", 4}, {"ZF", 6}, {"SF", 7}, {"DF", 10}, {"OF", 11}};

std::string hex8(std::uint32_t value)
{
    char text[9];
    std::snprintf(text, sizeof text, "%08X", value);
    return text;
}

std::string lineName(std::size_t line)
{
    return "第 " + std::to_string(line + 1) + " 行";
}

RunRegisters readRegisters(const UnicornLibrary& uc, uc_engine* cpu)
{
    std::uint32_t values[std::size(kRegisterIds)] = {};
    for (std::size_t i = 0; i < std::size(kRegisterIds); ++i)
        uc.regRead(cpu, kRegisterIds[i], &values[i]);
    RunRegisters registers;
    std::copy_n(values, RunRegisters::kGeneral, registers.general.begin());
    registers.eip = values[8];
    registers.eflags = values[9];
    return registers;
}

void writeRegisters(const UnicornLibrary& uc, uc_engine* cpu, const RunRegisters& registers)
{
    std::uint32_t values[std::size(kRegisterIds)];
    std::copy(registers.general.begin(), registers.general.end(), values);
    values[8] = registers.eip;
    values[9] = registers.eflags;
    for (std::size_t i = 0; i < std::size(kRegisterIds); ++i)
        uc.regWrite(cpu, kRegisterIds[i], &values[i]);
}

// The run in progress: what the CPU's hooks see and record.
class Run {
public:
    // Lays out the bytes of every Placed line at its offset from address_ in code_, and notes in
    // lineOf_ which line each byte came from. Gaps are zero bytes with no line. A later line that
    // overlaps an earlier one overwrites both its bytes and its line. Every listing line still
    // gets an entry in outcome_.lines, so the entries match listing indices.
    Run(const std::vector<ListedLine>& listing, const std::vector<std::string_view>& texts, std::uint32_t address,
        const RunLimits& limits, SystemCalls systemCalls)
        : listing_(listing), texts_(texts), address_(address), limits_(limits), systemCalls_(systemCalls)
    {
        outcome_.lines.resize(listing.size());
        for (std::size_t i = 0; i < listing.size(); ++i) {
            const ListedLine& line = listing[i];
            if (line.kind != ListedLine::Kind::Placed)
                continue;
            const std::size_t end = std::size_t{line.offset} + line.bytes.size();
            if (code_.size() < end) {
                code_.resize(end, 0);
                lineOf_.resize(end, kNoLine);
            }
            std::copy(line.bytes.begin(), line.bytes.end(), code_.begin() + line.offset);
            std::fill(lineOf_.begin() + line.offset, lineOf_.begin() + end, i);
        }
    }
    ~Run()
    {
        if (cpu_)
            uc_->close(cpu_);
    }

    RunOutcome go()
    {
        // Example: address 0x00401234 with 0x10 bytes gives codeEnd 0x00401244, mapStart
        // 0x00401000 and mapEnd 0x00402000, one page. codeEnd is 64-bit, so code that reaches the
        // top of the address space does not wrap.
        const std::uint64_t codeEnd = std::uint64_t{address_} + code_.size();
        const std::uint32_t mapStart = address_ / kPage * kPage;
        const std::uint64_t mapEnd = (codeEnd + kPage - 1) / kPage * kPage;
        if (code_.empty()) {
            outcome_.end = RunEnd::End;
            return outcome_;
        }
        // Refuses code whose pages would touch anything from 0x7FE00000 up to the end of the
        // return page.
        if (mapEnd > kStackBase && mapStart < std::uint64_t{kReturnSentinel} + kPage)
            return notRun("起始地址 " + hex8(address_) + " 处放不下这段代码和它的栈");
        if (!uc_ || uc_->open(UC_ARCH_X86, UC_MODE_32, &cpu_) != UC_ERR_OK) {
            // Cleared so that the destructor closes nothing after a failed open.
            cpu_ = nullptr;
            return notRun("无法启动运行代码的 CPU");
        }
        // The only byte on the return page; a ret to the sentinel is stopped by step before that
        // byte runs.
        const std::uint32_t sentinelCode = 0xF4;
        uc_hook codeHook = 0, interruptHook = 0, accessHook = 0;
        // Every step must succeed, in this order. First the code pages are mapped with all
        // permissions and filled. Then the stack and the return page are mapped, the page's byte
        // is written, and the return address is written to the stack's top word. Last come the
        // three hooks, each with begin 1 and end 0, which in Unicorn means every address.
        const bool ready =
            uc_->memMap(cpu_, mapStart, static_cast<std::size_t>(mapEnd - mapStart), UC_PROT_ALL) == UC_ERR_OK
            && uc_->memWrite(cpu_, address_, code_.data(), code_.size()) == UC_ERR_OK
            && uc_->memMap(cpu_, kStackBase, kStackSize, UC_PROT_READ | UC_PROT_WRITE) == UC_ERR_OK
            && uc_->memMap(cpu_, kReturnSentinel, kPage, UC_PROT_READ | UC_PROT_EXEC) == UC_ERR_OK
            && uc_->memWrite(cpu_, kReturnSentinel, &sentinelCode, 1) == UC_ERR_OK
            && uc_->memWrite(cpu_, kStackBase + kStackSize - 4, &kReturnSentinel, 4) == UC_ERR_OK
            && uc_->hookAdd(cpu_, &codeHook, UC_HOOK_CODE, reinterpret_cast<void*>(&Run::onCode), this, 1, 0)
                   == UC_ERR_OK
            && uc_->hookAdd(cpu_, &interruptHook, UC_HOOK_INTR, reinterpret_cast<void*>(&Run::onInterrupt), this, 1,
                           0) == UC_ERR_OK
            && uc_->hookAdd(cpu_, &accessHook, UC_HOOK_MEM_INVALID, reinterpret_cast<void*>(&Run::onBadAccess), this,
                           1, 0) == UC_ERR_OK;
        if (!ready)
            return notRun("无法为运行准备内存");
        // ESP starts at 0x7FEFFFFC, on the sentinel address just written, so a plain ret leaves
        // the code for the return page.
        current_.general[4] = kStackBase + kStackSize - 4;
        current_.eip = address_;
        writeRegisters(*uc_, cpu_, current_);

        // A skipped system call ends one start of the CPU; the next goes on after it, in the time left.
        const auto deadline = std::chrono::steady_clock::now() + limits_.time;
        std::uint64_t begin = address_;
        for (;;) {
            // Unicorn takes its timeout in microseconds; the one deadline spans all starts
            // together.
            const auto left =
                std::chrono::duration_cast<std::chrono::microseconds>(deadline - std::chrono::steady_clock::now());
            // No start happens when no time is left, or when a skipped call was the last
            // instruction. UC_ERR_OK then leads ended to Budget or End, depending on where EIP
            // stands.
            const uc_err error = left.count() > 0 && begin != codeEnd
                                     ? uc_->emuStart(cpu_, begin, codeEnd, static_cast<std::uint64_t>(left.count()), 0)
                                     : UC_ERR_OK;
            finishLastInstruction();
            if (!resume_ && outcome_.end == RunEnd::NotRun) // no hook ended the run
                ended(error);
            if (!resume_)
                return outcome_;
            // Restarts at the saved EIP with the saved registers; clearing stoppedBefore_ lets
            // step record again.
            begin = resume_->eip;
            writeRegisters(*uc_, cpu_, *resume_);
            resume_.reset();
            stoppedBefore_ = false;
        }
    }

private:
    static constexpr std::size_t kNoLine = static_cast<std::size_t>(-1);

    RunOutcome notRun(std::string message)
    {
        outcome_.end = RunEnd::NotRun;
        outcome_.message = std::move(message);
        return outcome_;
    }

    std::size_t lineAt(std::uint64_t address) const
    {
        if (address < address_ || address - address_ >= lineOf_.size())
            return kNoLine;
        return lineOf_[address - address_];
    }

    // The registers after the instruction before are those before this one: they close its line's
    // pass for now.
    void finishLastInstruction()
    {
        if (lastLine_ != kNoLine && !stoppedBefore_)
            outcome_.lines[lastLine_].after = readRegisters(*uc_, cpu_);
    }

    // Ends this start of the CPU, to go on with `registers`.
    void resumeWith(const RunRegisters& registers)
    {
        // Leaves outcome_.end as it is, so go sees resume_ and starts the CPU again instead of
        // calling ended.
        resume_ = registers;
        stoppedBefore_ = true;
        uc_->emuStop(cpu_);
    }

    // Sets the outcome a hook decides on and stops the CPU before the current instruction runs;
    // stoppedBefore_ makes later hooks of this start ignore it.
    void stop(RunEnd end, std::optional<std::size_t> line, std::string message)
    {
        outcome_.end = end;
        outcome_.line = line;
        outcome_.message = std::move(message);
        stoppedBefore_ = true;
        uc_->emuStop(cpu_);
    }

    static void onCode(uc_engine*, std::uint64_t address, std::uint32_t size, void* self)
    {
        static_cast<Run*>(self)->step(address, size);
    }

    void step(std::uint64_t address, std::uint32_t size)
    {
        if (stoppedBefore_)
            return;
        if (limits_.cancel && limits_.cancel->load(std::memory_order_relaxed)) {
            stop(RunEnd::Cancelled, std::nullopt, {});
            return;
        }
        // The registers now are those before this instruction and after the previous one, so they
        // close the previous line's pass.
        current_ = readRegisters(*uc_, cpu_);
        outcome_.registers = current_;
        if (lastLine_ != kNoLine)
            outcome_.lines[lastLine_].after = current_;
        // A return through the address go left on the stack ends the run here, as Returned.
        if (address == kReturnSentinel) {
            outcome_.registers.eip = kReturnSentinel;
            stop(RunEnd::Returned, std::nullopt, {});
            return;
        }
        if (address == address_ + code_.size()) {
            stop(RunEnd::End, std::nullopt, {});
            return;
        }
        const std::size_t line = lineAt(address);
        if (line == kNoLine) {
            // Code the listing does not hold: beyond the text, say, in memory the code wrote.
            stop(RunEnd::Fault, lastLine_, placeOf(lastLine_) + "跳到了不属于任何一行的地址 " + hex8(address));
            return;
        }
        // executed_ counts across all starts: with a limit of 1000, the 1001st instruction stops
        // before it runs.
        if (++executed_ > limits_.instructions) {
            stop(RunEnd::Budget, line, budgetMessage(line));
            return;
        }
        // Sixteen bytes cover the longest x86 instruction; only size of them are read and
        // classified.
        std::uint8_t bytes[16] = {};
        uc_->memRead(cpu_, address, bytes, std::min<std::uint32_t>(size, sizeof bytes));
        switch (stoppingKind({bytes, std::min<std::size_t>(size, sizeof bytes)})) {
        case StoppingKind::Privileged:
            stop(RunEnd::Fault, line, lineName(line) + "是只有系统才能执行的特权指令，运行到此为止");
            return;
        case StoppingKind::SystemEntry:
            // A skipped system entry counts as a pass of its line and returns 0 in EAX. The run
            // then goes on with the next instruction without running this one.
            if (systemCalls_ == SystemCalls::Skip) {
                beginPass(line, address);
                RunRegisters after = current_;
                after.general[0] = 0;
                after.eip = static_cast<std::uint32_t>(address + size);
                resumeWith(after);
                return;
            }
            stop(RunEnd::SystemCall, line, lineName(line) + "是中断或系统调用，不运行，运行到此为止");
            return;
        case StoppingKind::None:
            break;
        }
        beginPass(line, address);
    }

    // A line's pass begins at its first byte or where another line's code came from.
    void beginPass(std::size_t line, std::uint64_t address)
    {
        // A new pass begins when control comes from another line or lands on this line's first
        // byte again. A jump from a line to its own start, such as an endless one-line loop,
        // counts one pass per round.
        if (line != lastLine_ || address == address_ + listing_[line].offset) {
            LineRun& run = outcome_.lines[line];
            ++run.runs;
            run.before = current_;
        }
        lastLine_ = line;
    }

    // Goes on after a called system function as if it had returned 0: its return address taken
    // off the stack. False when the stack holds none.
    bool skipCall()
    {
        // Used when a call left the code for an unmapped address: the word at ESP is the return
        // address the call pushed. EAX becomes 0, ESP moves past that word, and the run goes on at
        // the return address.
        RunRegisters after = readRegisters(*uc_, cpu_);
        std::uint32_t returnAddress = 0;
        if (uc_->memRead(cpu_, after.general[4], &returnAddress, 4) != UC_ERR_OK)
            return false;
        after.general[0] = 0;
        after.general[4] += 4;
        after.eip = returnAddress;
        resume_ = after;
        return true;
    }

    static bool onBadAccess(uc_engine*, uc_mem_type, std::uint64_t address, int, std::int64_t, void* self)
    {
        // Records the address for ended's message; returning false lets the access fail, which
        // ends emuStart with a read or write error.
        static_cast<Run*>(self)->badAddress_ = static_cast<std::uint32_t>(address);
        return false;
    }

    static void onInterrupt(uc_engine*, std::uint32_t number, void* self)
    {
        Run& run = *static_cast<Run*>(self);
        if (run.stoppedBefore_) // an instruction the run had stopped at ran all the same
            return;
        const std::string place = run.placeOf(run.lastLine_);
        // Vector 0 is a divide error and vector 6 an invalid opcode; any other vector is reported
        // by its number.
        run.stop(RunEnd::Fault, run.lastLineOrNone(),
                 place + (number == 0   ? std::string("除以零（或商太大）")
                          : number == 6 ? std::string(kInvalidInstruction)
                                        : "引发了 CPU 异常 " + std::to_string(number)));
    }

    std::optional<std::size_t> lastLineOrNone() const
    {
        return lastLine_ == kNoLine ? std::nullopt : std::optional<std::size_t>(lastLine_);
    }

    std::string placeOf(std::size_t line) const { return line == kNoLine ? std::string() : lineName(line); }

    std::string budgetMessage(std::size_t line) const
    {
        return lineName(line) + "：运行超过了 " + std::to_string(limits_.instructions) + " 条指令或 "
               + std::to_string(limits_.time.count()) + " 毫秒，可能是死循环，运行到此为止";
    }

    // The name of the system function that line's statement calls, if it is a "call NAME".
    std::optional<std::string> calledFunction(std::size_t line) const
    {
        // Leading spaces and tabs go first. An all-blank text becomes empty, because the npos from
        // find_first_not_of is capped at the size.
        if (line >= texts_.size())
            return std::nullopt;
        std::string_view text = texts_[line];
        text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
        const auto operand = callOperand(text);
        if (!operand)
            return std::nullopt;
        return cp936ToUtf8(std::string(*operand));
    }

    std::string callMessage(std::size_t line, const std::string& function) const
    {
        std::string arguments;
        for (int i = 0; i < kShownArguments; ++i) {
            std::uint32_t value = 0;
            // Read from ESP as it was before the call instruction, so the first word shown is the
            // one pushed last before the call; a word that cannot be read shows as ?.
            const bool read = uc_->memRead(cpu_, current_.general[4] + 4u * i, &value, 4) == UC_ERR_OK;
            arguments += (i ? ", " : "") + (read ? hex8(value) : std::string("?"));
        }
        return lineName(line) + "调用系统函数 " + function + "（栈上的参数：" + arguments
               + " …），不运行，运行到此为止";
    }

    void ended(uc_err error)
    {
        // The registers where the CPU stopped; for a fault on a known line, the lambda below
        // replaces them with those from before the failed instruction.
        outcome_.registers = readRegisters(*uc_, cpu_);
        const std::uint32_t eip = outcome_.registers.eip;
        const std::optional<std::size_t> line = lastLineOrNone();
        const std::string place = placeOf(lastLine_);
        // The registers of a stopped instruction are those before it.
        auto before = [&] {
            if (line)
                outcome_.registers = current_;
        };
        switch (error) {
        case UC_ERR_OK:
            // UC_ERR_OK with EIP short of the code's end means the time limit cut the start off,
            // or that no time was left to make one; either is reported as the budget.
            if (eip == address_ + code_.size()) {
                outcome_.end = RunEnd::End;
                return;
            }
            outcome_.end = RunEnd::Budget;
            outcome_.line = line;
            outcome_.message = line ? budgetMessage(*line) : std::string();
            return;
        case UC_ERR_FETCH_UNMAPPED:
        case UC_ERR_FETCH_PROT:
            before();
            outcome_.line = line;
            // A fetch from an unmapped page on a line that calledFunction reads as a call is the
            // call into a system function. With Skip and a readable return address the run goes on
            // after it; otherwise it ends as a SystemCall.
            if (const auto function = line ? calledFunction(*line) : std::nullopt) {
                if (systemCalls_ == SystemCalls::Skip && skipCall())
                    return;
                outcome_.end = RunEnd::SystemCall;
                outcome_.message = callMessage(*line, *function);
                return;
            }
            outcome_.end = RunEnd::Fault;
            outcome_.message = place + "跳到了未映射的地址 " + hex8(eip);
            return;
        case UC_ERR_READ_UNMAPPED:
        case UC_ERR_WRITE_UNMAPPED:
        case UC_ERR_READ_PROT:
        case UC_ERR_WRITE_PROT:
            before();
            outcome_.end = RunEnd::Fault;
            outcome_.line = line;
            outcome_.message = place + (error == UC_ERR_READ_UNMAPPED || error == UC_ERR_READ_PROT ? "读" : "写")
                               + "了无法访问的地址 " + hex8(badAddress_);
            return;
        case UC_ERR_INSN_INVALID:
            before();
            outcome_.end = RunEnd::Fault;
            outcome_.line = line;
            outcome_.message = place + kInvalidInstruction;
            return;
        default:
            before();
            outcome_.end = RunEnd::Fault;
            outcome_.line = line;
            outcome_.message = place + "出错（CPU 的错误 " + std::to_string(static_cast<int>(error)) + "）";
            return;
        }
    }

    // References to the caller's vectors: they must outlive the Run, which runStatements keeps to
    // one full expression.
    const std::vector<ListedLine>& listing_;
    const std::vector<std::string_view>& texts_;
    const std::uint32_t address_;
    const RunLimits limits_;
    const SystemCalls systemCalls_;
    std::vector<std::uint8_t> code_;
    std::vector<std::size_t> lineOf_; // the line of every code byte
    const UnicornLibrary* uc_ = unicornLibrary();
    uc_engine* cpu_ = nullptr;
    RunOutcome outcome_;
    RunRegisters current_;
    std::size_t lastLine_ = kNoLine;
    // Instructions executed over all starts of the CPU, compared with limits_.instructions.
    std::uint64_t executed_ = 0;
    std::uint32_t badAddress_ = 0;
    bool stoppedBefore_ = false; // a hook stopped the run before the current instruction ran
    std::optional<RunRegisters> resume_; // a skipped system call: where and how the run goes on
};

} // namespace

RunOutcome runStatements(const std::vector<ListedLine>& listing, const std::vector<std::string_view>& lineTexts,
                         std::uint32_t address, const RunLimits& limits, SystemCalls systemCalls)
{
    return Run(listing, lineTexts, address, limits, systemCalls).go();
}

std::string stopReason(const RunOutcome& outcome)
{
    // Only an outcome tied to a line has a reason. The message loses its leading line name and a
    // full-width colon that may follow, so a budget message keeps just its text after the line
    // name.
    if (!outcome.line)
        return {};
    std::string_view reason = outcome.message;
    const std::string name = lineName(*outcome.line);
    if (reason.starts_with(name))
        reason.remove_prefix(name.size());
    if (reason.starts_with(kReasonColon))
        reason.remove_prefix(kReasonColon.size());
    return std::string(reason);
}

// Example: EAX going from 0 to 5 and ZF from 1 to 0, with nothing else changed, gives EAX=00000005
// ZF=0. Unchanged registers and flags are left out, and EIP is never listed.
std::string registerChanges(const RunRegisters& before, const RunRegisters& after)
{
    std::string text;
    auto add = [&](const std::string& item) { text += (text.empty() ? "" : " ") + item; };
    for (std::size_t i = 0; i < RunRegisters::kGeneral; ++i)
        if (before.general[i] != after.general[i])
            add(std::string(kGeneralNames[i]) + "=" + hex8(after.general[i]));
    for (const Flag& flag : kFlags)
        if (((before.eflags ^ after.eflags) >> flag.bit) & 1)
            add(std::string(flag.name) + "=" + std::to_string((after.eflags >> flag.bit) & 1));
    return text;
}

std::string lineRunText(const LineRun& run)
{
    // A line that never ran gives no text. After several passes the changes shown are those of the
    // latest pass, followed by ×N, or ×N alone when that pass changed nothing.
    if (run.runs == 0)
        return {};
    std::string text = registerChanges(run.before, run.after);
    if (run.runs > 1)
        text += (text.empty() ? "×" : " ×") + std::to_string(run.runs);
    return text;
}

// The general registers come first, then EIP and EFLAGS, then each flag as 0 or 1; registersText
// relies on this order.
std::vector<NamedValue> registerValues(const RunRegisters& registers)
{
    std::vector<NamedValue> values;
    for (std::size_t i = 0; i < RunRegisters::kGeneral; ++i)
        values.push_back({kGeneralNames[i], hex8(registers.general[i])});
    values.push_back({"EIP", hex8(registers.eip)});
    values.push_back({"EFLAGS", hex8(registers.eflags)});
    for (const Flag& flag : kFlags)
        values.push_back({flag.name, std::to_string((registers.eflags >> flag.bit) & 1)});
    return values;
}

std::string registersText(const RunRegisters& registers)
{
    // the registers without the flags, which EFLAGS holds
    const std::vector<NamedValue> values = registerValues(registers);
    std::string text;
    for (std::size_t i = 0; i < RunRegisters::kGeneral + 2; ++i)
        text += (i ? " " : "") + values[i].name + "=" + values[i].value;
    return text;
}
