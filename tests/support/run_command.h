#pragma once
// Runs a program of the build as a script would: text on standard input, both outputs captured.
#include <string>

struct CommandResult {
    std::string output;  // standard output
    std::string errors;  // standard error
    int status = -1;
};

// `commandLine` goes to the shell as it is; `input` is written to a file of its own for each call,
// so tests that run side by side do not share one.
CommandResult runCommand(const std::string& commandLine, const std::string& input);
