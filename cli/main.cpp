// kodrel-cli: the main window's commands without a window, and the x86 codec on its own, for
// scripts and pipes. Standard input and output are UTF-8; the commands work on code page 936 text.
#include "cli/asm_command.h"
#include "cli/byte_list_commands.h"
#include "cli/cli_command.h"
#include "cli/codec_commands.h"
#include "cli/disasm_command.h"
#include "cli/run_command.h"

#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

const std::vector<const CliCommand*>& commands()
{
    static const std::vector<const CliCommand*> all = {
        &asmCommand(), &disasmCommand(), &hexCommand(), &decCommand(), &countCommand(),
        &bytesCommand(), &decodeCommand(), &encodeCommand(), &runCommand(),
    };
    return all;
}

void printUsage(std::ostream& out)
{
    out << "usage: kodrel-cli COMMAND [OPTIONS] [FILE]\n"
           "       kodrel-cli COMMAND --help\n"
           "       kodrel-cli --help | --version\n"
           "Each command reads FILE, or standard input without one or for \"-\", and writes its result\n"
           "to standard output. Exit status: 0 done, 1 an input rejected or a file not read, 2 a wrong\n"
           "command line.\n"
           "Commands:\n";
    for (const CliCommand* command : commands())
        out << "  kodrel-cli " << command->synopsis << '\n';
    out << "hex, dec, count, bytes and disasm read a byte list. " << kByteListFormsHelp;
}

void printCommandUsage(const CliCommand& command, std::ostream& out)
{
    out << "usage: kodrel-cli " << command.synopsis << '\n' << command.description;
}

int runCommand(const CliCommand& command, const std::vector<std::string>& arguments)
{
    const ArgumentsRead read = readArguments(arguments, command.options);
    if (!read.arguments) {
        std::cerr << "kodrel-cli: " << command.name << ": " << read.error << '\n';
        printCommandUsage(command, std::cerr);
        return kExitUsage;
    }
    if (read.arguments->help) {
        printCommandUsage(command, std::cout);
        return kExitDone;
    }
    return command.run(*read.arguments);
}

// Runs the command line; the end of what it printed may still be in std::cout's buffer.
int runCommandLine(const std::vector<std::string>& arguments)
{
    if (arguments.empty()) {
        printUsage(std::cerr);
        return kExitUsage;
    }
    const std::string_view first = arguments.front();
    if (first == "--help" || first == "-h") {
        printUsage(std::cout);
        return kExitDone;
    }
    if (first == "--version") {
        std::cout << "kodrel-cli " KODREL_VERSION "\n";
        return kExitDone;
    }
    for (const CliCommand* command : commands())
        if (command->name == first)
            return runCommand(*command, {arguments.begin() + 1, arguments.end()});
    std::cerr << "kodrel-cli: unknown command \"" << first << "\"\n";
    printUsage(std::cerr);
    return kExitUsage;
}

// A result that did not reach standard output (a full disk, a closed output) is no result: the
// command fails, whatever it printed before.
int withOutputWritten(int status)
{
    errno = 0;
    if (std::cout.flush())
        return status;
    const int error = errno != 0 ? errno : EIO;
    std::cerr << "kodrel-cli: cannot write standard output: " << std::strerror(error) << '\n';
    return status == kExitDone ? kExitRejected : status;
}

} // namespace

int main(int argc, char* argv[])
{
    std::ios::sync_with_stdio(false);
    // Without standard output the files the command opens could take its place.
    if (::fcntl(STDOUT_FILENO, F_GETFD) < 0) {
        std::cerr << "kodrel-cli: cannot write standard output: it is closed\n";
        return kExitRejected;
    }
    return withOutputWritten(runCommandLine(std::vector<std::string>(argv + 1, argv + argc)));
}
