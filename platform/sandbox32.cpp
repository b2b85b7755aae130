/*
 * Runs 32-bit x86 code in a Unicorn CPU. start opens the engine once, maps a fixed stack, a thunk
 * page and a return page, and saves a fresh CPU context. allocate, protect, release, read and
 * write manage guest memory, recorded in blocks_ as start address to size. callAddress pushes a
 * sentinel return address and the arguments, restores the fresh context and runs until the CPU
 * reaches the sentinel. A watchdog thread, woken through watchMutex_ and watchWake_, stops a call
 * on request, at its deadline or when the command's processor-time budget is spent; host functions
 * are reached through breakpoint thunks handled by runHost.
 */
#include "platform/sandbox32.h"

#include "platform/unicorn_library.h"

#include <algorithm>

#include <pthread.h>
#include <time.h>

namespace {

// Unicorn's functions; only a sandbox that has started, and so found the library, calls them.
const UnicornLibrary& unicorn()
{
    return *unicornLibrary();
}

// The sandbox's own regions, above everything that can be allocated: the stack, the host
// function thunks and the return address that ends a call.
constexpr std::uint32_t kStackBase = 0x80000000;
constexpr std::uint32_t kStackSize = 0x00100000;
constexpr std::uint32_t kThunkBase = 0x80100000;
constexpr std::uint32_t kThunkSize = 0x00004000;
// Each host function gets four bytes: a breakpoint, then a ret or a ret imm16. The thunk page
// therefore holds 0x4000 / 4 = 4096 functions.
constexpr std::uint32_t kThunkStride = 4;
// callAddress stores this as the return address and passes it as emuStart's end address, so the
// emulation stops when the called code returns here.
constexpr std::uint32_t kReturnSentinel = 0x80200000;
constexpr std::uint8_t kBreakpoint = 0xCC;
constexpr std::uint32_t kBreakpointInterrupt = 3;
// 0x202 is the reserved bit 1, which x86 keeps set, plus the interrupt flag in bit 9.
constexpr std::uint32_t kInitialFlags = 0x00000202;  // interrupts on, direction flag clear

// An enum value that is not listed here gets read-only pages.
std::uint32_t protectionOf(SandboxAccess access)
{
    switch (access) {
    case SandboxAccess::Read: return UC_PROT_READ;
    case SandboxAccess::ReadWrite: return UC_PROT_READ | UC_PROT_WRITE;
    case SandboxAccess::ReadExecute: return UC_PROT_READ | UC_PROT_EXEC;
    case SandboxAccess::ReadWriteExecute: return UC_PROT_ALL;
    }
    return UC_PROT_READ;
}

// A failed clock_gettime leaves time zeroed, so the result is zero.
std::chrono::nanoseconds processorTime(clockid_t clock)
{
    timespec time{};
    clock_gettime(clock, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

// For example, roundUp(5000, 4096) = (5000 + 4095) / 4096 * 4096 = 8192; multiple must not be
// zero.
std::uint64_t roundUp(std::uint64_t value, std::uint64_t multiple)
{
    return (value + multiple - 1) / multiple * multiple;
}

SandboxStatus statusOfError(uc_err error)
{
    switch (error) {
    case UC_ERR_INSN_INVALID:
        return SandboxStatus::InvalidInstruction;
    case UC_ERR_EXCEPTION:
        return SandboxStatus::UnexpectedInterrupt;
    case UC_ERR_WRITE_PROT:
        return SandboxStatus::WroteReadOnly;
    default:
        // Unmapped or protected reads, writes and fetches, and anything else that stops the CPU.
        return SandboxStatus::BadAddress;
    }
}

} // namespace

const char* sandboxStatusText(SandboxStatus status)
{
    switch (status) {
    case SandboxStatus::Ok: return "returned";
    case SandboxStatus::Unavailable: return "could not run: the sandbox's CPU did not start";
    case SandboxStatus::BadAddress: return "read, wrote or ran memory outside the sandbox's allocations";
    case SandboxStatus::WroteReadOnly: return "wrote to read-only memory (code or constants)";
    case SandboxStatus::InvalidInstruction: return "ran an invalid instruction";
    case SandboxStatus::UnexpectedInterrupt: return "raised an unexpected interrupt or CPU exception";
    case SandboxStatus::Unfinished: return "ran past its time budget or halted the CPU";
    case SandboxStatus::Stopped: return "was stopped";
    case SandboxStatus::Busy: return "was called while the sandbox was busy";
    }
    return "failed";
}

Sandbox32::Sandbox32() = default;

// The watchdog exists only after a successful start. closing_ is set under the mutex, so the
// watchdog sees it when woken, leaves its loop and is joined.
Sandbox32::~Sandbox32()
{
    if (watchdog_.joinable()) {
        {
            const std::lock_guard lock(watchMutex_);
            closing_ = true;
        }
        watchWake_.notify_one();
        watchdog_.join();
    }
    // These are freed only after the join, because watchCalls calls emuStop on engine_.
    if (freshCpu_)
        unicorn().contextFree(freshCpu_);
    if (engine_)
        unicorn().close(engine_);
}

// Once an engine is open this returns true at once. A failed start is remembered, so later calls
// fail without trying again.
bool Sandbox32::start()
{
    if (engine_)
        return true;
    if (startFailed_)
        return false;
    uc_engine* engine = nullptr;
    if (unicornLibrary() == nullptr || unicorn().open(UC_ARCH_X86, UC_MODE_32, &engine) != UC_ERR_OK) {
        startFailed_ = true;
        return false;
    }
    // A begin of 1 and an end of 0 ask Unicorn to run the interrupt hook at any address.
    uc_hook hook = 0;
    const std::uint8_t sentinelCode = kBreakpoint;
    // The steps short-circuit, so the first failure skips the rest. The saved context is the CPU
    // before any call; every callAddress restores it, so registers from an earlier call do not
    // carry over.
    const bool mapped =
        unicorn().memMap(engine, kStackBase, kStackSize, UC_PROT_READ | UC_PROT_WRITE) == UC_ERR_OK
        && unicorn().memMap(engine, kThunkBase, kThunkSize, UC_PROT_READ | UC_PROT_EXEC) == UC_ERR_OK
        && unicorn().memMap(engine, kReturnSentinel, kPageSize, UC_PROT_READ | UC_PROT_EXEC) == UC_ERR_OK
        && unicorn().memWrite(engine, kReturnSentinel, &sentinelCode, 1) == UC_ERR_OK
        && unicorn().hookAdd(engine, &hook, UC_HOOK_INTR, reinterpret_cast<void*>(&Sandbox32::onInterrupt),
                       this, 1, 0) == UC_ERR_OK
        && unicorn().contextAlloc(engine, &freshCpu_) == UC_ERR_OK && unicorn().contextSave(engine, freshCpu_) == UC_ERR_OK;
    if (!mapped) {
        if (freshCpu_)
            unicorn().contextFree(freshCpu_);
        freshCpu_ = nullptr;
        unicorn().close(engine);
        startFailed_ = true;
        return false;
    }
    // Host functions added before start had no engine to hold their thunks, so their thunks are
    // written here.
    engine_ = engine;
    for (std::size_t i = 0; i < hosts_.size(); ++i)
        writeThunk(i);
    // The watchdog starts last, after engine_ is set, because it uses engine_ to stop calls.
    watchdog_ = std::thread(&Sandbox32::watchCalls, this);
    return true;
}

// Rounds size up to whole pages and refuses a zero size or one that would push the total past
// kMemoryLimit. A wished address is used only when it is non-zero, page-aligned and free;
// otherwise the first free range is taken. Calling this starts the sandbox. Returns 0 on any
// failure.
std::uint32_t Sandbox32::allocate(std::uint32_t size, std::uint32_t wishedAddress, SandboxAccess access)
{
    const std::uint64_t rounded = roundUp(size, kPageSize);
    if (size == 0 || allocatedBytes_ + rounded > kMemoryLimit || !start())
        return 0;
    const auto blockSize = static_cast<std::uint32_t>(rounded);
    std::optional<std::uint32_t> address;
    if (wishedAddress != 0 && wishedAddress % kPageSize == 0 && rangeFree(wishedAddress, blockSize))
        address = wishedAddress;
    else
        address = freeRange(blockSize);
    if (!address || unicorn().memMap(engine_, *address, blockSize, protectionOf(access)) != UC_ERR_OK)
        return 0;
    // The page-rounded size is recorded, and it is what release unmaps and what rangeAllocated
    // checks against.
    blocks_.emplace(*address, blockSize);
    allocatedBytes_ += blockSize;
    return *address;
}

// Accepts whole pages only, and only over memory that rangeAllocated accepts: allocated blocks,
// adjoining ones included, or the stack.
bool Sandbox32::protect(std::uint32_t address, std::uint32_t size, SandboxAccess access)
{
    if (address % kPageSize != 0 || size % kPageSize != 0 || size == 0 || !engine_
        || !rangeAllocated(address, size))
        return false;
    return unicorn().memProtect(engine_, address, size, protectionOf(access)) == UC_ERR_OK;
}

// Only a block's exact start address releases it; an address inside a block returns false.
bool Sandbox32::release(std::uint32_t address)
{
    const auto block = blocks_.find(address);
    if (block == blocks_.end())
        return false;
    // Code translated from this block must not run when other code is mapped here later.
    unicorn().ctl(engine_, UC_CTL_WRITE(UC_CTL_TB_REMOVE_CACHE, 2), std::uint64_t(block->first), std::uint64_t(block->first) + block->second);
    // When unmapping fails, the block stays recorded and counted.
    if (unicorn().memUnmap(engine_, block->first, block->second) != UC_ERR_OK)
        return false;
    allocatedBytes_ -= block->second;
    blocks_.erase(block);
    return true;
}

// upper_bound finds the first block that starts after address, so only the block before it can
// hold address. For example, with a block at 0x10000 of size 0x2000, 0x11000 finds it, while
// 0x12000 lies past its end and gives nullopt.
std::optional<std::pair<std::uint32_t, std::uint32_t>> Sandbox32::blockAt(std::uint32_t address) const
{
    auto next = blocks_.upper_bound(address);
    if (next == blocks_.begin())
        return std::nullopt;
    const auto& [start, size] = *std::prev(next);
    if (std::uint64_t(address) >= std::uint64_t(start) + size)
        return std::nullopt;
    return std::make_pair(start, size);
}

// end is computed in 64 bits, so a range that reaches the top of the 32-bit space does not wrap
// around. The range must lie within the allowed bounds, end no later than the next block's start,
// and start no earlier than the end of the block before it.
bool Sandbox32::rangeFree(std::uint32_t address, std::uint32_t size) const
{
    const std::uint64_t end = std::uint64_t(address) + size;
    if (address < kLowestAddress || end > kHighestAddress)
        return false;
    const auto next = blocks_.lower_bound(address);
    if (next != blocks_.end() && next->first < end)
        return false;
    if (next == blocks_.begin())
        return true;
    const auto& [start, blockSize] = *std::prev(next);
    return std::uint64_t(start) + blockSize <= address;
}

// First fit. The blocks are walked in address order. Each time the candidate range would reach a
// block, the candidate moves to that block's end rounded up to kAllocationGranularity. The search
// stops at the first gap that fits. max keeps the candidate from moving back below kLowestAddress.
std::optional<std::uint32_t> Sandbox32::freeRange(std::uint32_t size) const
{
    std::uint64_t candidate = kLowestAddress;
    for (const auto& [start, blockSize] : blocks_) {
        if (candidate + size <= start)
            break;
        candidate = std::max(candidate, roundUp(std::uint64_t(start) + blockSize, kAllocationGranularity));
    }
    if (candidate + size > kHighestAddress)
        return std::nullopt;
    return static_cast<std::uint32_t>(candidate);
}

// The stack counts as allocated once the engine exists. Any other range must be covered by blocks_
// without a gap, hopping from each block's end to the block found there. A range only partly
// inside the stack is checked against blocks_ alone and fails. A zero-length range outside the
// stack passes without a lookup.
bool Sandbox32::rangeAllocated(std::uint32_t address, std::size_t size) const
{
    const std::uint64_t end = std::uint64_t(address) + size;
    if (address >= kStackBase && end <= std::uint64_t(kStackBase) + kStackSize)
        return engine_ != nullptr;
    std::uint64_t covered = address;
    while (covered < end) {
        const auto block = blockAt(static_cast<std::uint32_t>(covered));
        if (!block)
            return false;
        covered = std::uint64_t(block->first) + block->second;
    }
    return true;
}

// An empty span succeeds without touching the engine.
bool Sandbox32::read(std::uint32_t address, std::span<std::uint8_t> bytes) const
{
    if (!rangeAllocated(address, bytes.size()))
        return false;
    return bytes.empty() || unicorn().memRead(engine_, address, bytes.data(), bytes.size()) == UC_ERR_OK;
}

bool Sandbox32::write(std::uint32_t address, std::span<const std::uint8_t> bytes)
{
    if (!rangeAllocated(address, bytes.size()))
        return false;
    if (bytes.empty())
        return true;
    // The CPU keeps translated code until told; new bytes in place of old code must be run.
    unicorn().ctl(engine_, UC_CTL_WRITE(UC_CTL_TB_REMOVE_CACHE, 2), std::uint64_t(address), std::uint64_t(address) + bytes.size());
    return unicorn().memWrite(engine_, address, bytes.data(), bytes.size()) == UC_ERR_OK;
}

// Assembles the bytes least significant first: bytes 78 56 34 12 give 0x12345678.
std::optional<std::uint32_t> Sandbox32::read32(std::uint32_t address) const
{
    std::array<std::uint8_t, 4> bytes{};
    if (!read(address, bytes))
        return std::nullopt;
    return std::uint32_t(bytes[0]) | std::uint32_t(bytes[1]) << 8 | std::uint32_t(bytes[2]) << 16
        | std::uint32_t(bytes[3]) << 24;
}

// 0x12345678 is stored as the bytes 78 56 34 12.
bool Sandbox32::write32(std::uint32_t address, std::uint32_t value)
{
    const std::array<std::uint8_t, 4> bytes{std::uint8_t(value), std::uint8_t(value >> 8),
                                            std::uint8_t(value >> 16), std::uint8_t(value >> 24)};
    return write(address, bytes);
}

// Reads a zero-terminated string that must end before end; the zero itself is left out. Each chunk
// stops at whichever comes first: 64 bytes on, end, or the end of the block that holds position.
// For example, in a block [0x1000, 0x1050), the chunks are 0x1000–0x1040 and 0x1040–0x1050.
// Outside any block, only the stack can be read. Gives nullopt when no zero byte appears before
// end or a byte cannot be read.
std::optional<std::string> Sandbox32::readText(std::uint32_t address, std::uint32_t end) const
{
    // In chunks: names are short, and one read per byte would make long walks slow.
    constexpr std::uint32_t kChunk = 64;
    std::string text;
    std::uint64_t position = address;
    while (position < end) {
        const auto block = blockAt(static_cast<std::uint32_t>(position));
        const std::uint64_t blockEnd = block ? std::uint64_t(block->first) + block->second
                                             : std::uint64_t(kStackBase) + kStackSize;
        const std::uint64_t chunkEnd = std::min({position + kChunk, std::uint64_t(end), blockEnd});
        if (chunkEnd <= position)
            return std::nullopt;
        std::array<std::uint8_t, kChunk> chunk{};
        const auto length = static_cast<std::size_t>(chunkEnd - position);
        if (!read(static_cast<std::uint32_t>(position), std::span(chunk.data(), length)))
            return std::nullopt;
        const auto zero = std::find(chunk.begin(), chunk.begin() + length, 0);
        text.append(chunk.begin(), zero);
        if (zero != chunk.begin() + length)
            return text;
        position = chunkEnd;
    }
    return std::nullopt;
}

// running_ turns away a second call, including one made from a host function while a call runs.
SandboxCall Sandbox32::callAddress(std::uint32_t address, const Arguments& arguments)
{
    if (running_)
        return {SandboxStatus::Busy, 0};
    if (!start())
        return {SandboxStatus::Unavailable, 0};
    // Return address, then the ten arguments, at the top of a fresh stack.
    std::array<std::uint32_t, 11> frame{};
    frame[0] = kReturnSentinel;
    std::copy(arguments.begin(), arguments.end(), frame.begin() + 1);
    // esp is 0x800FFFC0, so the 44-byte frame ends at 0x800FFFEC, inside the stack. The return
    // address sits at [esp] with the arguments above it, as a called function expects.
    const std::uint32_t esp = kStackBase + kStackSize - 64;
    unicorn().memWrite(engine_, esp, frame.data(), sizeof frame);
    const std::uint32_t flags = kInitialFlags;
    // The saved context resets every register before ESP and EFLAGS are set.
    unicorn().contextRestore(engine_, freshCpu_);
    unicorn().regWrite(engine_, UC_X86_REG_ESP, &esp);
    unicorn().regWrite(engine_, UC_X86_REG_EFLAGS, &flags);

    const auto started = std::chrono::steady_clock::now();
    {
        // A stop or a spent command budget is checked before the call runs, so either one makes
        // the call return without running. The deadline comes from budget_.perCall.
        const std::lock_guard lock(watchMutex_);
        if (stopRequested_)
            return {SandboxStatus::Stopped, 0};
        if (commandSpent_)
            return {SandboxStatus::Unfinished, 0};
        callRunning_ = true;
        callDeadline_ = started + budget_.perCall;
        // The watchdog sleeps without a deadline while no call runs.
        if (watchdogIdle_)
            watchWake_.notify_one();
    }
    running_ = true;
    // Reset so that runHost, which runs inside emuStart on this thread, can report a failure of
    // its own.
    hostStatus_ = SandboxStatus::Ok;
    // The timeout and instruction count are zero, so Unicorn sets no limit; the watchdog's emuStop
    // ends a call that never returns.
    const uc_err error = unicorn().emuStart(engine_, address, kReturnSentinel, 0, 0);
    running_ = false;
    bool stopped = false;
    {
        const std::lock_guard lock(watchMutex_);
        callRunning_ = false;
        // Read under the lock that ends the call, so a user stop can be told apart from a deadline
        // or a spent budget.
        stopped = stopRequested_;
    }
    // An emulation error comes before a host function's failure, and both come before the EIP
    // check.
    if (error != UC_ERR_OK)
        return {statusOfError(error), 0};
    if (hostStatus_ != SandboxStatus::Ok)
        return {hostStatus_, 0};
    std::uint32_t eip = 0;
    std::uint32_t eax = 0;
    unicorn().regRead(engine_, UC_X86_REG_EIP, &eip);
    unicorn().regRead(engine_, UC_X86_REG_EAX, &eax);
    // emuStart returned without reaching the sentinel, so emuStop ended the call or the CPU
    // halted. The result is Stopped when stop() asked for it, otherwise Unfinished.
    if (eip != kReturnSentinel)
        return {stopped ? SandboxStatus::Stopped : SandboxStatus::Unfinished, 0};
    return {SandboxStatus::Ok, eax};
}

// Opens a command of up to `calls` calls. The budget is measured on this thread's processor time,
// so this must run on the thread that makes the calls. Without that clock, commandClock_ stays
// empty and only the per-call deadlines apply.
void Sandbox32::beginCommand(std::size_t calls)
{
    clockid_t clock{};
    const bool clocked = pthread_getcpuclockid(pthread_self(), &clock) == 0;
    const std::lock_guard lock(watchMutex_);
    stopRequested_ = false;
    commandSpent_ = false;
    commandClock_.reset();
    if (!clocked)
        return;
    commandClock_ = static_cast<int>(clock);
    commandStart_ = processorTime(clock);
    // A count of calls that would overflow the budget leaves it as good as unlimited.
    const auto most = std::chrono::nanoseconds::max() / 2;
    const auto perCall = std::chrono::duration_cast<std::chrono::nanoseconds>(budget_.perCommandCall);
    commandBudget_ = std::chrono::duration_cast<std::chrono::nanoseconds>(budget_.perCommand)
        + (perCall.count() > 0 && calls > static_cast<std::size_t>(most / perCall) ? most
                                                                                     : perCall * static_cast<std::int64_t>(calls));
}

// Can be called from any thread. The flag lasts until the next beginCommand, so later callAddress
// calls also return Stopped without running.
void Sandbox32::stop()
{
    const std::lock_guard lock(watchMutex_);
    stopRequested_ = true;
    watchWake_.notify_one();
}

// The watchdog holds watchMutex_ except while it waits. It sleeps until a call starts, then checks
// the command's processor time every 100 ms and at the deadline. Once a stop, a spent budget or a
// passed deadline holds, it calls emuStop every 10 ms until callAddress clears callRunning_.
void Sandbox32::watchCalls()
{
    // Stopping the CPU asks it to leave its code at the next block; a stop that comes between the
    // start of a call and the CPU's start can be lost, so it is repeated until the call ends.
    constexpr auto kRepeatStop = std::chrono::milliseconds(10);
    // How often the command's processor time is read while a call runs.
    constexpr auto kCommandCheck = std::chrono::milliseconds(100);
    std::unique_lock lock(watchMutex_);
    while (!closing_) {
        if (!callRunning_) {
            // watchdogIdle_ tells callAddress that a notify is needed; a spurious wake just loops
            // back.
            watchdogIdle_ = true;
            watchWake_.wait(lock);
            watchdogIdle_ = false;
            continue;
        }
        const auto now = std::chrono::steady_clock::now();
        // commandSpent_ stays set for the rest of the command, so later calls return Unfinished at
        // once.
        if (commandClock_ && processorTime(static_cast<clockid_t>(*commandClock_)) - commandStart_ > commandBudget_)
            commandSpent_ = true;
        if (stopRequested_ || commandSpent_ || now >= callDeadline_) {
            unicorn().emuStop(engine_);
            watchWake_.wait_for(lock, kRepeatStop);
            continue;
        }
        // Wakes at the deadline or at the next processor-time check, whichever comes first; stop()
        // and the destructor wake it early.
        watchWake_.wait_until(lock, std::min(callDeadline_, now + kCommandCheck));
    }
}

// Returns the guest address of the new thunk, kThunkBase + index * 4: the third function added is
// at 0x80100008. Returns 0 when the page is full (4096 functions) or the argument count is outside
// 0 to 64.
std::uint32_t Sandbox32::addHostFunction(int argumentCount, HostCleanup cleanup, HostFunction function)
{
    if (hosts_.size() >= kThunkSize / kThunkStride || argumentCount < 0 || argumentCount > 64)
        return 0;
    hosts_.push_back({argumentCount, cleanup, std::move(function)});
    if (engine_)
        writeThunk(hosts_.size() - 1);
    return kThunkBase + static_cast<std::uint32_t>(hosts_.size() - 1) * kThunkStride;
}

void Sandbox32::writeThunk(std::size_t index)
{
    // A breakpoint that hands control to the host function, then the return that suits it.
    const Host& host = hosts_[index];
    // Callee cleanup ends with ret imm16 (C2), which pops argumentCount * 4 bytes; 3 arguments
    // give CC C2 0C 00. Caller cleanup gets a plain ret (C3) padded with two nops (90).
    const auto popped = static_cast<std::uint16_t>(host.argumentCount * 4);
    const std::array<std::uint8_t, kThunkStride> code =
        host.cleanup == HostCleanup::Callee
        ? std::array<std::uint8_t, kThunkStride>{kBreakpoint, 0xC2, std::uint8_t(popped),
                                                 std::uint8_t(popped >> 8)}
        : std::array<std::uint8_t, kThunkStride>{kBreakpoint, 0xC3, 0x90, 0x90};
    unicorn().memWrite(engine_, kThunkBase + static_cast<std::uint32_t>(index) * kThunkStride, code.data(),
                 code.size());
}

void Sandbox32::onInterrupt(uc_struct* engine, std::uint32_t number, void* self)
{
    (void)engine;
    // self is the Sandbox32 passed as user data when start added the hook.
    static_cast<Sandbox32*>(self)->runHost(number);
}

void Sandbox32::runHost(std::uint32_t number)
{
    // EIP already points past the breakpoint.
    std::uint32_t eip = 0;
    unicorn().regRead(engine_, UC_X86_REG_EIP, &eip);
    // EIP 0x80100009 gives thunk 0x80100008 and index 2. Any other interrupt, or a breakpoint that
    // is not at the start of a registered thunk, stops the CPU with UnexpectedInterrupt.
    const std::uint32_t thunk = eip - 1;
    const std::uint32_t index = (thunk - kThunkBase) / kThunkStride;
    if (number != kBreakpointInterrupt || thunk < kThunkBase || (thunk - kThunkBase) % kThunkStride != 0
        || index >= hosts_.size()) {
        hostStatus_ = SandboxStatus::UnexpectedInterrupt;
        unicorn().emuStop(engine_);
        return;
    }
    const Host& host = hosts_[index];
    std::uint32_t esp = 0;
    unicorn().regRead(engine_, UC_X86_REG_ESP, &esp);
    std::vector<std::uint32_t> arguments(static_cast<std::size_t>(host.argumentCount));
    // The host is little-endian like the sandbox, so the stacked words read straight in.
    const std::span<std::uint8_t> bytes(reinterpret_cast<std::uint8_t*>(arguments.data()),
                                        arguments.size() * sizeof(std::uint32_t));
    // At the breakpoint, ESP still points at the guest caller's return address, so the arguments
    // start at esp + 4; an unreadable argument area stops the call with BadAddress.
    if (!read(esp + 4, bytes)) {
        hostStatus_ = SandboxStatus::BadAddress;
        unicorn().emuStop(engine_);
        return;
    }
    const std::uint32_t result = host.function(arguments);
    // The thunk's ret then runs: it returns to the guest caller with this result in EAX and, for
    // callee cleanup, pops the arguments.
    unicorn().regWrite(engine_, UC_X86_REG_EAX, &result);
}
