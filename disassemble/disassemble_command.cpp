#include "disassemble_command.h"

namespace {

// What the user is told, before the reason, when the engine did not run.
constexpr std::string_view kBuiltinEngineFailed = "内置引擎未能运行：";

} // namespace

Listing disassembleBoxText(std::string_view boxText, BuiltinEngine& engine, const PendingEvents& pending)
{
    return builtinDisassemblyListing(parseByteListText(boxText, pending), engine);
}

std::string listingFailureMessage(const Listing& listing)
{
    return std::string(kBuiltinEngineFailed) + listing.failure;
}
