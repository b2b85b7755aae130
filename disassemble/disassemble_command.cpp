#include "disassemble_command.h"

namespace {

// What the user is told, before the reason, when the engine did not run.
constexpr std::string_view kBuiltinEngineFailed = "内置引擎未能运行：";

} // namespace

BytesToList bytesToList(std::string_view boxText, const PendingEvents& pending)
{
    ByteListReading reading = parseByteListText(boxText, pending);
    if (!reading.ok())
        return {{}, misfitMessage(boxText, *reading.misfit)};
    if (reading.bytes.empty())
        return {{}, "机器码数据为空：没有可以转为汇编的字节"};
    return {std::move(reading.bytes), {}};
}

std::string listingFailureMessage(const Listing& listing)
{
    return std::string(kBuiltinEngineFailed) + listing.failure;
}
