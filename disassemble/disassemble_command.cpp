#include "disassemble_command.h"

Listing disassembleBoxText(std::string_view boxText, BuiltinEngine& engine, const PendingEvents& pending,
                           const Progress& progress)
{
    return builtinDisassemblyListing(parseByteListText(boxText, pending), engine, progress);
}

std::string listingFailureMessage(const Listing& listing)
{
    return std::string(kBuiltinEngineFailed) + listing.failure;
}
