#include "builtin_listing.h"

#include "engines/builtin/builtin_engine_records.h"
#include "x86/decoder.h"
#include "x86/listing.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::uint32_t kRecordSize = sizeof(BuiltinDisasmRecord);
// The most bytes one call is shown: no instruction is longer.
constexpr std::uint32_t kBytesPerCall = 256;

Listing failed(std::string failure)
{
    return {{}, std::move(failure)};
}

// The engine writes the codec's text of every instruction. Where that text would assemble back to
// another length (a prefix or a form that no statement can ask for), the line lists the bytes
// instead, so that the listing keeps its layout when it is assembled again. The check is made
// here with the codec itself: inside the sandbox it would cost ten times the whole call.
void appendLayoutKeepingLine(std::string& listing, const char* engineText, std::size_t engineLength,
                             const ByteList& bytes, std::uint32_t position, std::uint32_t available)
{
    x86::Instruction insn;
    x86::decode(bytes.data() + position, available, position, insn);
    if (insn.status != x86::DecodeStatus::Ok || x86::readsBackAlike(insn, x86::kBuiltinListing)) {
        listing.append(engineText, engineLength);
        return;
    }
    char text[x86::kMaxInstructionText];
    listing.append(text, x86::formatListingLine(insn, x86::kBuiltinListing, text, sizeof text));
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
    std::array<std::uint8_t, sizeof(BuiltinDisasmRecord::text)> text{};
    for (std::uint32_t position = 0; position < size;) {
        sandbox.write(record, kZeros);
        const std::uint32_t available = std::min(size - position, kBytesPerCall);
        const EngineCall call =
            engine.call(BuiltinExport::Disasm, {code + position, available, position, record, kBuiltinDisasmTextMode});
        if (!call.ok())
            return failed(call.failure);
        sandbox.read(record + offsetof(BuiltinDisasmRecord, text), text);
        const auto textEnd = std::find(text.begin(), text.end(), 0);
        appendLayoutKeepingLine(listing.text, reinterpret_cast<const char*>(text.data()),
                                static_cast<std::size_t>(textEnd - text.begin()), bytes, position, available);
        listing.text += "\r\n";
        if (call.value == 0)
            break;
        position = call.value < size - position ? position + call.value : size;
    }
    return listing;
}
