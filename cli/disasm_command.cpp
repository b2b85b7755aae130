#include "disasm_command.h"

#include "cli/builtin_engine_instance.h"
#include "disassemble/disassemble_command.h"
#include "disassemble/program_bea_listing.h"
#include "platform/code_page.h"

#include <iostream>
#include <string_view>

namespace {

// Scripts read lines ended by LF.
void printListing(const std::string& cp936Listing)
{
    std::string text = cp936ToUtf8(cp936Listing);
    std::erase(text, '\r');
    std::cout << text;
}

} // namespace

int runDisasmCommand(std::span<char* const> arguments, const std::string& boxText)
{
    bool bea = false;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        const std::string_view engine = i + 1 < arguments.size() ? arguments[i + 1] : "";
        if (argument == "--engine" && (engine == "builtin" || engine == "bea")) {
            bea = engine == "bea";
            ++i;
        } else {
            std::cerr << "kodrel-cli: disasm takes [--engine builtin|bea], not \"" << argument << "\"\n";
            return 2;
        }
    }
    const BytesToList box = bytesToList(boxText);
    if (!box.ok()) {
        std::cerr << box.refusal << '\n';
        return 1;
    }
    if (bea) {
        BeaListingTexts texts;
        if (const auto message = runBeaListing(box.bytes, texts)) {
            std::cerr << *message << '\n';
            return 1;
        }
        printListing(texts.listing);
        return 0;
    }
    const Listing listing = builtinDisassemblyListing(box.bytes, cliBuiltinEngine());
    if (!listing.ok()) {
        std::cerr << listingFailureMessage(listing) << '\n';
        return 1;
    }
    printListing(listing.text);
    return 0;
}
