// kodrel-cli: the main window's commands without a window, and the x86 codec on its own, for
// scripts and pipes. Standard input and output are UTF-8; the commands work on code page 936 text.
#include "cli/asm_command.h"
#include "cli/byte_list_commands.h"
#include "cli/cli_command.h"
#include "cli/codec_commands.h"
#include "cli/disasm_command.h"
#include "cli/run_command.h"

#include <iostream>
#include <string>
#include <string_view>
#include <vector>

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
    out << "hex, dec, count, bytes and disasm read a byte list in any form the box reads: {85,139,236},\n"
           "hexadecimal pairs with any blanks, line breaks or commas between them or none, \\x55 runs\n"
           "and 0x55 items, a C array's braces too. hex, dec, bytes and disasm name a text in no form\n"
           "on standard error (exit status 1).\n";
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

} // namespace

int main(int argc, char* argv[])
{
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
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
