#include "byte_list_commands.h"

#include "bytelist/byte_list.h"
#include "bytelist/copy_forms.h"

#include <iostream>
#include <utility>

namespace {

// The text's bytes written in `form`, or the reason it is no byte list on standard error.
int printBytesAs(const Arguments& arguments, CopyForm form)
{
    const auto input = readInput(arguments.file);
    if (!input)
        return kExitRejected;
    const std::string text = pastedText(std::move(*input));
    const CopyText copied = copyTextAs(text, form);
    if (copied.misfit) {
        std::cerr << misfitMessage(text, *copied.misfit) << '\n';
        return kExitRejected;
    }
    printText(copied.text);
    return kExitDone;
}

int runHex(const Arguments& arguments)
{
    return printBytesAs(arguments, CopyForm::Hex);
}

int runDec(const Arguments& arguments)
{
    return printBytesAs(arguments, CopyForm::Decimal);
}

int runCount(const Arguments& arguments)
{
    const auto input = readInput(arguments.file);
    if (!input)
        return kExitRejected;
    std::cout << parseByteListText(pastedText(std::move(*input))).bytes.size() << '\n';
    return kExitDone;
}

const OptionRule kFormat{"--format", OptionRule::Kind::Choice, {"dec", "hex", "escaped", "c"}};

int runBytes(const Arguments& arguments)
{
    if (!arguments.has(kFormat.name)) {
        std::cerr << "kodrel-cli: bytes takes --format " << listOfValues(kFormat.values) << '\n';
        return kExitUsage;
    }
    return printBytesAs(arguments, *copyFormNamed(arguments.options.at(std::string(kFormat.name))));
}

} // namespace

const char kByteListFormsHelp[] =
    "The text is read in any form the box reads, and only its bytes are taken:\n"
    "  {85,139,236} (numbers from -128 to 255), 55 8B EC, 558BEC, 0x55, 0x8B and \\x55\\x8B;\n"
    "  dumps with an address column: a debugger's (00401000  55 8B EC), xxd, hexdump -C,\n"
    "    od -t x1 (not the ASCII column or the final offset; a * line repeats the one before);\n"
    "  listings: objdump -d, address | bytes | text, OFFSET<TAB>BYTES<TAB>TEXT;\n"
    "  C and Python: \"\\x31\\xc0\", b\"\\x31\\xc0\", buf += b\"...\", unsigned char buf[] = \"...\";,\n"
    "    unsigned char buf[] = {0x55,0x8B};, [0x55, 0x8b], xxd -i (not its _len);\n"
    "  db lines: db 0x55,0x8B (NASM), db 55h,8Bh (MASM), DB 55,8B,EC ; PUSH EBP (the built-in\n"
    "    engine's; bare numbers are hexadecimal there, decimal beside 0x55 or 55h ones).\n"
    "A text it cannot read whole is named, with its line and column, on standard error\n"
    "(exit status 1).\n";

const CliCommand& hexCommand()
{
    static const std::string description = std::string("the box text after a click on \"显示十六进制\"\n") + kByteListFormsHelp;
    static const CliCommand command{"hex", "hex [FILE]", description, {}, runHex};
    return command;
}

const CliCommand& decCommand()
{
    static const std::string description = std::string("the box text after a click on \"显示十进制\"\n") + kByteListFormsHelp;
    static const CliCommand command{"dec", "dec [FILE]", description, {}, runDec};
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
        "the bytes of the text as the box's copy menu writes them:\n"
        "{85,139,236}, 55 8B EC, \\x55\\x8B\\xEC or 0x55, 0x8B, 0xEC\n",
        {kFormat}, runBytes};
    return command;
}
