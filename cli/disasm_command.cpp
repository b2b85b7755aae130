#include "disasm_command.h"

#include "cli/builtin_engine_instance.h"
#include "disassemble/disassemble_command.h"
#include "platform/code_page.h"

#include <iostream>
#include <string_view>

int runDisasmCommand(std::span<char* const> arguments, const std::string& boxText)
{
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--engine" && i + 1 < arguments.size() && std::string_view(arguments[i + 1]) == "builtin") {
            ++i;
        } else {
            std::cerr << "kodrel-cli: disasm takes [--engine builtin], not \"" << argument << "\"\n";
            return 2;
        }
    }
    const Listing listing = disassembleBoxText(boxText, cliBuiltinEngine());
    if (!listing.ok()) {
        std::cerr << listingFailureMessage(listing) << '\n';
        return 1;
    }
    std::string text = cp936ToUtf8(listing.text);
    // Scripts read lines ended by LF.
    std::erase(text, '\r');
    std::cout << text;
    return 0;
}
