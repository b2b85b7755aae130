#include "byte_list_commands.h"

#include "bytelist/byte_list.h"
#include "bytelist/copy_forms.h"

#include <iostream>

namespace {

int runHex(const Arguments& arguments)
{
    const auto input = readInput(arguments.file);
    if (!input)
        return kExitRejected;
    printText(convertToHexText(pastedText(*input)));
    return kExitDone;
}

int runDec(const Arguments& arguments)
{
    const auto input = readInput(arguments.file);
    if (!input)
        return kExitRejected;
    printText(convertToDecimalText(pastedText(*input)));
    return kExitDone;
}

int runCount(const Arguments& arguments)
{
    const auto input = readInput(arguments.file);
    if (!input)
        return kExitRejected;
    std::cout << parseByteListText(pastedText(*input)).size() << '\n';
    return kExitDone;
}

const OptionRule kFormat{"--format", OptionRule::Kind::Choice, {"dec", "hex", "escaped", "c"}};

int runBytes(const Arguments& arguments)
{
    if (!arguments.has(kFormat.name)) {
        std::cerr << "kodrel-cli: bytes takes --format " << listOfValues(kFormat.values) << '\n';
        return kExitUsage;
    }
    const auto input = readInput(arguments.file);
    if (!input)
        return kExitRejected;
    printText(copyTextAs(pastedText(*input), *copyFormNamed(arguments.options.at(std::string(kFormat.name)))));
    return kExitDone;
}

} // namespace

const CliCommand& hexCommand()
{
    static const CliCommand command{"hex", "hex [FILE]", "the box text after a click on \"显示十六进制\"\n", {}, runHex};
    return command;
}

const CliCommand& decCommand()
{
    static const CliCommand command{"dec", "dec [FILE]", "the box text after a click on \"显示十进制\"\n", {}, runDec};
    return command;
}

const CliCommand& countCommand()
{
    static const CliCommand command{"count", "count [FILE]",
                                    "the number of bytes the byte counter shows for the text\n", {}, runCount};
    return command;
}

const CliCommand& bytesCommand()
{
    static const CliCommand command{
        "bytes", "bytes --format dec|hex|escaped|c [FILE]",
        "the bytes of the text, read in either form, as the box's copy menu writes them:\n"
        "{85,139,236}, 55 8B EC, \\x55\\x8B\\xEC or 0x55, 0x8B, 0xEC\n",
        {kFormat}, runBytes};
    return command;
}
