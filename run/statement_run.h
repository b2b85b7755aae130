#pragma once
// A run of the editor's statements on a 32-bit CPU of their own: the code at its start address, a
// stack, zeroed registers, one instruction at a time, so that each line can show what it did.
#include "assemble/statement_listing.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// EAX, ECX, EDX, EBX, ESP, EBP, ESI, EDI (in the CPU's order), then EIP and EFLAGS.
struct RunRegisters {
    static constexpr std::size_t kGeneral = 8;
    std::array<std::uint32_t, kGeneral> general{};
    std::uint32_t eip = 0;
    std::uint32_t eflags = 0x2; // bit 1 is always set
    bool operator==(const RunRegisters&) const = default;
};

// What a line did, the last time it ran, and how often it ran; runs 0: it was not reached.
struct LineRun {
    std::uint64_t runs = 0;
    RunRegisters before;
    RunRegisters after;
};

enum class RunEnd {
    End,        // ran past its last byte
    Returned,   // a ret to the return address the run starts with
    Fault,      // an unmapped address, a privileged or invalid instruction, a CPU exception
    Budget,     // ran too many instructions or too long: an endless loop, most likely
    SystemCall, // a call of a system function, an interrupt or a system call: not run
    NotRun,     // the code or its stack has no room at the start address, or no CPU
    Cancelled,  // told to stop from outside: its result is not wanted any more
};

struct RunLimits {
    std::uint64_t instructions = 10'000'000;
    std::chrono::milliseconds time{2000};
    // Set from another thread to end the run at its next instruction.
    const std::atomic<bool>* cancel = nullptr;
};

// What a run does at a call of a system function, an interrupt or a system call: stop there, or
// go on after it as if it had returned 0 in EAX (a called function's return address is taken off
// the stack, its arguments stay there).
enum class SystemCalls { Stop, Skip };

struct RunOutcome {
    RunEnd end = RunEnd::NotRun;
    std::optional<std::size_t> line; // the line (from 0) it stopped on, when it stopped on one
    std::string message;             // UTF-8; empty for End and Returned
    std::vector<LineRun> lines;      // one per listed line
    RunRegisters registers;          // at the end, or before the instruction it stopped at
};

// Runs `listing` (one entry per editor line, offsets from the first byte) loaded at `address`;
// `lineTexts` are the editor's lines (code page 936), which name a system function a line calls.
RunOutcome runStatements(const std::vector<ListedLine>& listing, const std::vector<std::string_view>& lineTexts,
                         std::uint32_t address = 0, const RunLimits& limits = {},
                         SystemCalls systemCalls = SystemCalls::Stop);

// Why the run stopped, without the line it names ("读了无法访问的地址 00000000"), for showing beside
// that line; empty for a run that did not stop on a line.
std::string stopReason(const RunOutcome& outcome);

// "EAX=00000037 ZF=1": the registers and flags (CF PF AF ZF SF DF OF) that differ between the two.
std::string registerChanges(const RunRegisters& before, const RunRegisters& after);
// "EAX=00000037 ZF=1 ×10", "" for a line that did not run.
std::string lineRunText(const LineRun& run);
// "EAX=… ECX=… … EDI=… EIP=… EFLAGS=…".
std::string registersText(const RunRegisters& registers);

// Every register and flag by name with its value: EAX … EDI, EIP and EFLAGS as eight hexadecimal
// digits, then CF PF AF ZF SF DF OF as 0 or 1.
struct NamedValue {
    std::string name;
    std::string value;
};
std::vector<NamedValue> registerValues(const RunRegisters& registers);
