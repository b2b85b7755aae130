#pragma once
// A 32-bit x86 address space and CPU (Unicorn) in which the engine images run, in place of the
// system's virtual memory and of calling code at an address. Code in the sandbox sees only the
// sandbox's memory: the program's own memory and every other sandbox are out of its reach, a
// fault ends the call, and a budget of time ends a call, or a command's calls, that run too long.
#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

struct uc_struct;
struct uc_context;

enum class SandboxStatus {
    Ok,
    Unavailable,         // the CPU could not be started
    BadAddress,          // the call read, wrote or ran outside the allocated memory
    WroteReadOnly,       // the call wrote to read-only memory: code, or constants
    InvalidInstruction,
    UnexpectedInterrupt, // an interrupt or CPU exception other than a host function's
    Unfinished,          // the call ran past its time budget, or halted the CPU
    Stopped,             // stop() ended the call, or came before it
    Busy,                // a call was made from inside a host function
};

// What became of a call, as a phrase for a message ("ran past its time budget or halted the CPU").
const char* sandboxStatusText(SandboxStatus status);

struct SandboxCall {
    SandboxStatus status = SandboxStatus::Ok;
    std::uint32_t value = 0;  // EAX on return; 0 when the call did not return
    bool ok() const { return status == SandboxStatus::Ok; }
};

// What code in the sandbox may do with a range of its memory; it may always read it.
enum class SandboxAccess { Read, ReadWrite, ReadExecute, ReadWriteExecute };

// How long calls may run. Each call at most `perCall` by the clock; the command that makes them
// (from beginCommand on) at most `perCommand`, plus `perCommandCall` for each call it expects to
// make, of its thread's processor time, which a busy machine does not stretch. Both are watched
// from outside the CPU, so that a call pays nothing for them while it runs.
struct SandboxBudget {
    std::chrono::milliseconds perCall{2000};
    std::chrono::milliseconds perCommand{2000};
    std::chrono::microseconds perCommandCall{1000};
};

// How a host function leaves the stack: stdcall callees remove their arguments, cdecl ones don't.
enum class HostCleanup { Caller, Callee };

// A C++ function that sandbox code calls at a sandbox address; it gets the stacked arguments and
// gives back EAX.
using HostFunction = std::function<std::uint32_t(std::span<const std::uint32_t> arguments)>;

class Sandbox32 {
public:
    using Arguments = std::array<std::uint32_t, 10>;

    static constexpr std::uint32_t kPageSize = 0x1000;
    // Allocations of the system's choice start at multiples of this, as the system's do.
    static constexpr std::uint32_t kAllocationGranularity = 0x10000;
    // The allocatable range; the first 64 KiB stay unmapped so that null pointers fault.
    static constexpr std::uint32_t kLowestAddress = 0x00010000;
    static constexpr std::uint32_t kHighestAddress = 0x7FFF0000;
    // All allocations together; far above what the engines need, far below what would strain the
    // program when an image asks for gigabytes.
    static constexpr std::uint64_t kMemoryLimit = 256u << 20;
    Sandbox32();
    ~Sandbox32();
    Sandbox32(const Sandbox32&) = delete;
    Sandbox32& operator=(const Sandbox32&) = delete;

    // Zero-filled memory of `size` bytes (rounded up to pages) with that access, at
    // `wishedAddress` when that is page-aligned and the range is free, else where there is room
    // (wishedAddress 0: anywhere). 0 when there is no room.
    std::uint32_t allocate(std::uint32_t size, std::uint32_t wishedAddress = 0,
                           SandboxAccess access = SandboxAccess::ReadWriteExecute);
    // What sandbox code may do with the pages of [address, address + size) from now on; false when
    // the range is not page-aligned or not all allocated. The program's own reads and writes
    // (read, write) reach every allocated byte whatever its access.
    bool protect(std::uint32_t address, std::uint32_t size, SandboxAccess access);
    // Releases the block that starts at `address`; false when no block starts there.
    bool release(std::uint32_t address);
    // The block that holds `address`: its start and size, nullopt when no block holds it.
    std::optional<std::pair<std::uint32_t, std::uint32_t>> blockAt(std::uint32_t address) const;
    std::uint64_t allocatedBytes() const { return allocatedBytes_; }

    // False when any byte of the range lies outside allocated memory; nothing is copied then.
    bool read(std::uint32_t address, std::span<std::uint8_t> bytes) const;
    bool write(std::uint32_t address, std::span<const std::uint8_t> bytes);
    std::optional<std::uint32_t> read32(std::uint32_t address) const;
    bool write32(std::uint32_t address, std::uint32_t value);
    // The zero-terminated text at `address`, read up to (not including) `end`; nullopt when no
    // zero byte comes before `end` or the bytes are not all readable.
    std::optional<std::string> readText(std::uint32_t address, std::uint32_t end) const;

    // Calls the code at `address` with ten stacked 32-bit arguments and a return address that
    // ends the call. The stack is set up afresh for every call, so callees that remove their
    // arguments and callees that leave them both return cleanly.
    SandboxCall callAddress(std::uint32_t address, const Arguments& arguments);

    void setBudget(const SandboxBudget& budget) { budget_ = budget; }
    // A command of about `calls` calls starts on this thread, which makes its calls: its budget
    // counts from here, and a stop() before is forgotten. Calls before the first command have no
    // command budget.
    void beginCommand(std::size_t calls);
    // From any thread: ends the running call, if any, and makes every call until the next
    // beginCommand end at once with SandboxStatus::Stopped.
    void stop();

    // The sandbox address at which sandbox code calls `function` with `argumentCount` stacked
    // arguments. Host functions live as long as the sandbox.
    std::uint32_t addHostFunction(int argumentCount, HostCleanup cleanup, HostFunction function);

private:
    struct Host {
        int argumentCount;
        HostCleanup cleanup;
        HostFunction function;
    };

    bool start();
    bool rangeAllocated(std::uint32_t address, std::size_t size) const;
    bool rangeFree(std::uint32_t address, std::uint32_t size) const;
    std::optional<std::uint32_t> freeRange(std::uint32_t size) const;
    void writeThunk(std::size_t index);
    static void onInterrupt(uc_struct* engine, std::uint32_t number, void* self);
    void runHost(std::uint32_t number);
    void watchCalls();

    uc_struct* engine_ = nullptr;
    // The CPU as it started; every call begins from it, whatever the call before did to the
    // segment or control registers.
    uc_context* freshCpu_ = nullptr;
    bool startFailed_ = false;
    std::map<std::uint32_t, std::uint32_t> blocks_;  // start -> size
    std::uint64_t allocatedBytes_ = 0;
    std::vector<Host> hosts_;
    bool running_ = false;
    SandboxStatus hostStatus_ = SandboxStatus::Ok;
    SandboxBudget budget_;

    // The watchdog: a thread that ends a call at its deadline, when its command has spent its
    // budget, or when stop() asks, by stopping the CPU from outside. These fields are shared with
    // it under watchMutex_.
    std::mutex watchMutex_;
    std::condition_variable watchWake_;
    std::thread watchdog_;
    bool callRunning_ = false;
    std::chrono::steady_clock::time_point callDeadline_;
    bool stopRequested_ = false;
    // The command's thread's processor-time clock, its reading at beginCommand and what the
    // command may spend; no clock before the first command.
    std::optional<int> commandClock_;
    std::chrono::nanoseconds commandStart_{0};
    std::chrono::nanoseconds commandBudget_{0};
    bool commandSpent_ = false;
    bool watchdogIdle_ = false;
    bool closing_ = false;
};

// A block of sandbox memory for data, for the length of a scope; address 0 when there was no room.
// It holds no code: its pages stay apart from code pages, where a store would make the CPU look
// for code written over.
class SandboxBlock {
public:
    SandboxBlock(Sandbox32& sandbox, std::uint32_t size)
        : sandbox_(sandbox), address_(sandbox.allocate(size, 0, SandboxAccess::ReadWrite))
    {
    }
    ~SandboxBlock()
    {
        if (address_ != 0)
            sandbox_.release(address_);
    }
    SandboxBlock(const SandboxBlock&) = delete;
    SandboxBlock& operator=(const SandboxBlock&) = delete;

    std::uint32_t address() const { return address_; }

private:
    Sandbox32& sandbox_;
    std::uint32_t address_;
};
