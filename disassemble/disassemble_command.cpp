#include "disassemble_command.h"

Listing disassembleBoxText(std::string_view boxText, BuiltinEngine& engine, const PendingEvents& pending)
{
    return builtinDisassemblyListing(parseByteListText(boxText, pending), engine);
}

std::string listingFailureMessage(const Listing& listing)
{
    return std::string(kBuiltinEngineFailed) + listing.failure;
}
