// kodrel-cli: the main window's commands without a window, for scripts and tests.
// Standard input and output are UTF-8; the commands work on code page 936 text.
#include "bytelist/byte_list.h"
#include "bytelist/copy_forms.h"
#include "cli/asm_command.h"
#include "cli/disasm_command.h"
#include "platform/code_page.h"

#include <cstdio>
#include <iostream>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view kUsage =
    "usage: kodrel-cli COMMAND < TEXT\n"
    "  hex    the box text after a click on \"显示十六进制\"\n"
    "  dec    the box text after a click on \"显示十进制\"\n"
    "  count  the number of bytes the byte counter shows for the text\n"
    "  bytes --format dec|hex|escaped|c\n"
    "         the bytes of the text, read in either form, as the box's copy menu writes them:\n"
    "         {85,139,236}, 55 8B EC, \\x55\\x8B\\xEC or 0x55, 0x8B, 0xEC\n"
    "  asm [--engine masm|builtin] [--hex]\n"
    "         the box text after a click on \"汇编转机器码\"; the statements are the lines of\n"
    "         the text, a rejected statement is named on standard error (exit status 1)\n"
    "  asm --listing [--engine masm|builtin]\n"
    "         OFFSET<TAB>BYTES<TAB>TEXT for every line, as the editor's margin shows them;\n"
    "         a rejected line as OFFSET<TAB>?<TAB>TEXT<TAB>reason (exit status 1)\n"
    "  disasm [--engine builtin|bea]\n"
    "         the editor text after a click on \"机器码转汇编\" with \"CE引擎\" checked (builtin)\n"
    "         or cleared (bea), lines ended by LF\n";

// The text as a user would paste it: a file's final line break is not part of it.
std::string readInputText()
{
    std::string text((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
    if (text.ends_with("\r\n"))
        text.resize(text.size() - 2);
    else if (text.ends_with('\n'))
        text.pop_back();
    return utf8ToCp936(text);
}

void printText(const std::string& cp936Text)
{
    std::cout << cp936ToUtf8(cp936Text) << '\n';
}

// bytes --format NAME: the text's bytes in one of the copy forms.
int runBytesCommand(std::span<char* const> arguments)
{
    const std::optional<CopyForm> form =
        arguments.size() == 2 && std::string_view(arguments[0]) == "--format" ? copyFormNamed(arguments[1])
                                                                               : std::nullopt;
    if (!form) {
        std::cerr << "kodrel-cli: bytes takes --format dec, hex, escaped or c\n" << kUsage;
        return 2;
    }
    printText(copyTextAs(readInputText(), *form));
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    std::ios::sync_with_stdio(false);
    if (argc >= 2 && std::string_view(argv[1]) == "asm")
        return runAsmCommand({argv + 2, argv + argc}, readInputText());
    if (argc >= 2 && std::string_view(argv[1]) == "disasm")
        return runDisasmCommand({argv + 2, argv + argc}, readInputText());
    if (argc >= 2 && std::string_view(argv[1]) == "bytes")
        return runBytesCommand({argv + 2, argv + argc});
    if (argc != 2) {
        std::cerr << kUsage;
        return 2;
    }
    const std::string_view command = argv[1];
    if (command == "hex") {
        printText(convertToHexText(readInputText()));
    } else if (command == "dec") {
        printText(convertToDecimalText(readInputText()));
    } else if (command == "count") {
        std::cout << parseByteListText(readInputText()).size() << '\n';
    } else {
        std::cerr << "kodrel-cli: unknown command \"" << command << "\"\n" << kUsage;
        return 2;
    }
    return 0;
}
