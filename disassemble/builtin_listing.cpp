#include "builtin_listing.h"

#include <algorithm>
#include <array>

namespace {

// The record Disasm fills: 840 bytes, the instruction's text at offset 260, up to its first zero.
constexpr std::uint32_t kRecordSize = 840;
constexpr std::uint32_t kTextOffset = 260;
constexpr std::uint32_t kTextSize = 256;
// The most bytes one call is shown: no instruction is longer.
constexpr std::uint32_t kBytesPerCall = 256;
// What the caller asks Disasm for: the instruction's text.
constexpr std::uint32_t kTextMode = 4;

Listing failed(std::string failure)
{
    return {{}, std::move(failure)};
}

} // namespace

Listing builtinDisassemblyListing(const ByteList& bytes, BuiltinEngine& engine)
{
    if (std::optional<std::string> failure = engine.prepare())
        return failed(std::move(*failure));
    if (bytes.empty())
        return {};
    if (bytes.size() > Sandbox32::kMemoryLimit)
        return failed("the engine's memory has no room for the bytes");

    // The bytes go into the engine's memory once; every call is shown the rest of them from its
    // position, at most 256, so an instruction cut off at the end is never completed with bytes
    // that are not in the list.
    Sandbox32& sandbox = engine.sandbox();
    const auto size = static_cast<std::uint32_t>(bytes.size());
    const SandboxBlock block(sandbox, kRecordSize + size);
    if (block.address() == 0)
        return failed("the engine's memory has no room for the bytes");
    const std::uint32_t record = block.address();
    const std::uint32_t code = record + kRecordSize;
    sandbox.write(code, bytes);

    static constexpr std::array<std::uint8_t, kRecordSize> kZeros{};
    Listing listing;
    std::array<std::uint8_t, kTextSize> text{};
    for (std::uint32_t position = 0; position < size;) {
        sandbox.write(record, kZeros);
        const EngineCall call = engine.call(
            BuiltinExport::Disasm, {code + position, std::min(size - position, kBytesPerCall), position, record, kTextMode});
        if (!call.ok())
            return failed(call.failure);
        sandbox.read(record + kTextOffset, text);
        listing.text.append(text.begin(), std::find(text.begin(), text.end(), 0));
        listing.text += "\r\n";
        if (call.value == 0)
            break;
        position = call.value < size - position ? position + call.value : size;
    }
    return listing;
}
