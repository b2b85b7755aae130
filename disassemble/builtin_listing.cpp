#include "builtin_listing.h"

#include "engines/builtin/builtin_engine_records.h"
#include "x86/decoder.h"
#include "x86/listing.h"
#include "x86/read_back_memo.h"

#include <algorithm>
#include <array>
#include <memory>

namespace {

constexpr std::uint32_t kRecordSize = sizeof(BuiltinDisasmRecord);
// The most bytes one call is shown: no instruction is longer.
constexpr std::uint32_t kBytesPerCall = 256;

Listing failed(std::string failure)
{
    return {{}, std::move(failure)};
}

} // namespace

Listing builtinDisassemblyListing(const ByteList& bytes, BuiltinEngine& engine, const Progress& progress,
                                  const x86::CodeOrigin& origin)
{
    // One call per byte at most, and the engine's mapping.
    engine.sandbox().beginCommand(bytes.size() + 1);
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
    const auto memo = std::make_unique<x86::ReadBackMemo>();
    std::array<std::uint8_t, sizeof(BuiltinDisasmRecord::text)> text{};
    for (std::uint32_t position = 0; position < size;) {
        if (progress && !progress(position, size))
            return {{}, {}, true};
        sandbox.write(record, kZeros);
        const std::uint32_t available = std::min(size - position, kBytesPerCall);
        const auto address = static_cast<std::uint32_t>(origin.at(position));
        const EngineCall call =
            engine.call(BuiltinExport::Disasm, {code + position, available, address, record, kBuiltinDisasmTextMode});
        if (!call.ok())
            return failed(call.failure);
        sandbox.read(record + offsetof(BuiltinDisasmRecord, text), text);
        const auto textLength = static_cast<std::uint32_t>(std::find(text.begin(), text.end(), 0) - text.begin());
        x86::Instruction insn;
        x86::decode(bytes.data() + position, available, address, insn);
        const char* engineText = reinterpret_cast<const char*>(text.data());
        char line[std::max<std::size_t>(sizeof text + 1, x86::kMaxListingLineText)];
        listing.text.append(line, x86::formatEngineListingLine(insn, call.value, engineText, textLength,
                                                               x86::kBuiltinListing, line, sizeof line, memo.get()));
        listing.text += "\r\n";
        if (call.value == 0)
            break;
        position = call.value < size - position ? position + call.value : size;
    }
    return listing;
}
