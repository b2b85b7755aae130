#pragma once
// A 32-bit x86 address space and CPU (Unicorn) in which the engine images run, in place of the
// system's virtual memory and of calling code at an address. Code in the sandbox sees only the
// sandbox's memory: the program's own memory is out of its reach, a fault ends the call, and a
// budget of executed blocks ends a call that runs too long.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct uc_struct;
struct uc_context;

enum class SandboxStatus {
    Ok,
    Unavailable,         // the CPU could not be started
    BadAddress,          // the call read, wrote or ran outside the allocated memory
    InvalidInstruction,
    UnexpectedInterrupt, // an interrupt or CPU exception other than a host function's
    Unfinished,          // the call ran past its block budget, or halted the CPU
    Busy,                // a call was made from inside a host function
};

// What became of a call, as a phrase for a message ("ran too long or halted the CPU").
const char* sandboxStatusText(SandboxStatus status);

struct SandboxCall {
    SandboxStatus status = SandboxStatus::Ok;
    std::uint32_t value = 0;  // EAX on return; 0 when the call did not return
    bool ok() const { return status == SandboxStatus::Ok; }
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
    // A call ends after this many blocks (straight runs of code, each entered by a jump, call or
    // return): about fifty million instructions, a second or so. Counting blocks rather than
    // instructions keeps the count out of every instruction's way, which costs the engines' calls a
    // tenth to a quarter of their time.
    static constexpr std::uint64_t kDefaultBlockBudget = 10'000'000;

    Sandbox32();
    ~Sandbox32();
    Sandbox32(const Sandbox32&) = delete;
    Sandbox32& operator=(const Sandbox32&) = delete;

    // Zero-filled, readable, writable, executable memory of `size` bytes (rounded up to pages), at
    // `wishedAddress` when that is page-aligned and the range is free, else where there is room
    // (wishedAddress 0: anywhere). 0 when there is no room.
    std::uint32_t allocate(std::uint32_t size, std::uint32_t wishedAddress = 0);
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
    void setBlockBudget(std::uint64_t blocks) { blockBudget_ = blocks; }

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
    static void onBlock(uc_struct* engine, std::uint64_t address, std::uint32_t size, void* self);
    void runHost(std::uint32_t number);

    uc_struct* engine_ = nullptr;
    // The CPU as it started; every call begins from it, whatever the call before did to the
    // segment or control registers.
    uc_context* freshCpu_ = nullptr;
    bool startFailed_ = false;
    std::map<std::uint32_t, std::uint32_t> blocks_;  // start -> size
    std::uint64_t allocatedBytes_ = 0;
    std::vector<Host> hosts_;
    std::uint64_t blockBudget_ = kDefaultBlockBudget;
    std::uint64_t blocksLeft_ = 0;
    bool running_ = false;
    SandboxStatus hostStatus_ = SandboxStatus::Ok;
};

// A block of sandbox memory for the length of a scope; address 0 when there was no room.
class SandboxBlock {
public:
    SandboxBlock(Sandbox32& sandbox, std::uint32_t size) : sandbox_(sandbox), address_(sandbox.allocate(size)) {}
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

// The one sandbox of the program; its CPU starts on first use.
Sandbox32& programSandbox();
