/*
 * Runs a shell command with its standard input read from a temporary file and both outputs sent to
 * temporary files. It then reads those files back into a CommandResult and deletes all three.
 */
#include "run_command.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include <sys/wait.h>
#include <unistd.h>

namespace {

std::string contentsOf(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

CommandResult runCommand(const std::string& commandLine, const std::string& input)
{
    // The process id and this counter give every call its own base name, so the second call of
    // process 42 uses files ending in kodrel-command-42-2.
    static int calls = 0;
    const std::string base =
        testing::TempDir() + "kodrel-command-" + std::to_string(getpid()) + "-" + std::to_string(++calls);
    std::ofstream(base + ".in", std::ios::binary) << input;
    const std::string command = commandLine + " < " + base + ".in > " + base + ".out 2> " + base + ".err";
    const int status = std::system(command.c_str());
    CommandResult result{contentsOf(base + ".out"), contentsOf(base + ".err"), WEXITSTATUS(status)};
    for (const char* suffix : {".in", ".out", ".err"})
        std::remove((base + suffix).c_str());
    return result;
}
