#pragma once
// Running another program to its end, as the program starts its assembler: no window, no input,
// its output kept for the caller, who may stop it on the way.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct ProcessResult {
    int exitStatus;      // the program's exit status; 128 + the signal number when a signal ended it
    std::string output;  // what it wrote to standard output and standard error, interleaved
    bool stopped = false; // keepRunning said no: the program was killed before it ended
};

// Asked every few milliseconds while the program runs; false stops it.
using KeepRunning = std::function<bool()>;

// Starts `program` with `arguments` (argv[1...]) in `workingDirectory` and waits without a time
// limit until it ends or `keepRunning`, when given, says no; a stopped program is killed and
// waited for, so that nothing of it is left. nullopt when it cannot be started.
std::optional<ProcessResult> runProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                                        const std::filesystem::path& workingDirectory,
                                        const KeepRunning& keepRunning = {});
