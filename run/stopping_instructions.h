#pragma once
// Instructions a run of statements does not carry out: those that only the system may run, and
// those that enter the system (interrupts, system calls). The run's CPU would run the first kind
// as the system would, so they are told apart by their bytes before they run.
#include <cstdint>
#include <span>

enum class StoppingKind { None, Privileged, SystemEntry };

// The kind of the instruction whose bytes (prefixes first) begin `code`.
StoppingKind stoppingKind(std::span<const std::uint8_t> code);
