/*
 * Runs the disasm command. It reads a byte list from a file or standard input, turns it into bytes
 * through bytesToList, and lists them with the Bea engine or the builtin one as --engine chooses.
 * Builtin is the default, being the rule's first value. A refused byte list or a failed listing
 * goes to standard error with status kExitRejected; otherwise the listing is printed with its
 * carriage returns removed.
 */
#include "disasm_command.h"

#include "cli/builtin_engine_instance.h"
#include "disassemble/disassemble_command.h"
#include "disassemble/program_bea_listing.h"
#include "bytelist/byte_list.h"

#include <iostream>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

namespace {

const OptionRule kOptions[] = {
    {"--engine", OptionRule::Kind::Choice, {"builtin", "bea"}},
};

// Scripts read lines ended by LF.
void printListing(const std::string& cp936Listing)
{
    std::string listing = cp936Listing;
    // Removes every CR, not only those before LF, so a lone CR disappears as well.
    std::erase(listing, '\r');
    // An empty listing prints nothing at all.
    if (!listing.empty())
        printText(listing);
}

int runDisasm(const Arguments& arguments)
{
    const auto input = readInput(arguments.file);
    if (!input)
        return kExitRejected;
    const BytesToList box = bytesToList(pastedText(std::move(*input)));
    if (!box.ok()) {
        std::cerr << box.refusal << '\n';
        return kExitRejected;
    }
    if (arguments.value("--engine", kOptions) == "bea") {
        BeaListingTexts texts;
        // A message returned here means failure; without one, texts holds the listing.
        if (const auto message = runBeaListing(box.bytes, texts)) {
            std::cerr << *message << '\n';
            return kExitRejected;
        }
        printListing(texts.listing);
        return kExitDone;
    }
    const Listing listing = builtinDisassemblyListing(box.bytes, cliBuiltinEngine());
    if (!listing.ok()) {
        std::cerr << listingFailureMessage(listing) << '\n';
        return kExitRejected;
    }
    printListing(listing.text);
    return kExitDone;
}

} // namespace

const CliCommand& disasmCommand()
{
    static const CliCommand command{
        "disasm", "disasm [--engine builtin|bea] [FILE]",
        "the editor text after a click on \"机器码转汇编\" with \"CE引擎\" checked (builtin, the\n"
        "default) or cleared (bea), lines ended by LF; the input is a byte list in any form\n",
        {std::begin(kOptions), std::end(kOptions)}, runDisasm};
    return command;
}
