#include "bea_listing.h"

#include "engines/bea/bea_engine_record.h"
#include "x86/decoder.h"
#include "x86/formatter.h"
#include "x86/listing.h"
#include "x86/read_back_memo.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <span>

namespace {

// Zeros after the copied bytes: nothing tells the engine where they end, and it reads up to
// one instruction's longest length from any position.
constexpr std::uint32_t kZeroTail = x86::kMaxInstructionLength;

std::string dataLine(std::uint8_t byte)
{
    x86::Instruction data;
    data.status = x86::DecodeStatus::Invalid;
    data.length = 1;
    data.bytes[0] = byte;
    char text[x86::kMaxInstructionText];
    return std::string(text, x86::formatInstruction(data, x86::kBeaStyle, text, sizeof text));
}

// The engine's text from the record, up to its first zero.
std::string engineText(const Sandbox32& sandbox, std::uint32_t record)
{
    std::array<char, sizeof(BeaDisasmRecord::completeInstr)> field{};
    sandbox.read(record + offsetof(BeaDisasmRecord, completeInstr),
                 std::span(reinterpret_cast<std::uint8_t*>(field.data()), field.size()));
    return std::string(field.data(), static_cast<size_t>(std::find(field.begin(), field.end(), 0) - field.begin()));
}

// True when `text` is the codec's text of `insn` in the engine's style: the engine decoded the
// instruction the codec decoded, and a line built from the codec's record says the same.
bool isCodecText(const x86::Instruction& insn, std::uint32_t length, std::string_view text)
{
    char codec[x86::kMaxInstructionText];
    return insn.length == length &&
           std::string_view(codec, x86::formatInstruction(insn, x86::kBeaStyle, codec, sizeof codec)) == text;
}

// `insn` with no size named on its doubleword memory operands; nullopt when it has none.
std::optional<x86::Instruction> withoutDwordSizes(const x86::Instruction& insn)
{
    if (insn.status != x86::DecodeStatus::Ok)
        return std::nullopt;
    x86::Instruction unsized = insn;
    bool any = false;
    for (unsigned i = 0; i < unsized.operandCount; ++i) {
        x86::Operand& o = unsized.operands[i];
        if (o.type == x86::OperandType::Memory && o.size == 4) {
            o.size = 0;
            any = true;
        }
    }
    return any ? std::optional(unsized) : std::nullopt;
}

// The line of an instruction decoded at its offset from the first listed byte, so that a branch
// names its target in the listing's own numbering (a 16-bit operand size cutting it to 16 bits
// there): the codec's text in the engine's style, without "dword ptr " where the text says the
// size without it (another operand or the instruction does: mov eax, [ebp+08h], but mov dword
// ptr [ebp-04h], 00000001h), or the bytes as data where the text would not read back.
std::string listedLine(const x86::Instruction& insn, x86::ReadBackMemo& memo)
{
    char text[x86::kMaxListingLineText];
    if (const auto unsized = withoutDwordSizes(insn); unsized && x86::readsBackExactly(*unsized, x86::kBeaListing))
        return std::string(text, x86::formatInstruction(*unsized, x86::kBeaStyle, text, sizeof text));
    return std::string(text, x86::formatListingLine(insn, x86::kBeaListing, text, sizeof text, &memo));
}

} // namespace

std::optional<std::string> beaEngineListing(Sandbox32& sandbox, std::uint32_t disasm, const ByteList& bytes,
                                            const BeaListingReport& report, const Progress& progress,
                                            const x86::CodeOrigin& origin)
{
    if (bytes.empty())
        return std::nullopt;
    const auto size = static_cast<std::uint32_t>(bytes.size());
    const SandboxBlock copy(sandbox, size + kZeroTail);
    // The record is zeroed once per listing (the sandbox's memory comes zeroed); the engine reads
    // EIP and writes the instruction's text into CompleteInstr.
    const SandboxBlock record(sandbox, sizeof(BeaDisasmRecord));
    if (copy.address() == 0 || record.address() == 0 || !sandbox.write(copy.address(), bytes))
        return "the sandbox has no room for " + std::to_string(size) + " bytes";
    const std::uint32_t start = copy.address();

    const auto memo = std::make_unique<x86::ReadBackMemo>();
    for (std::uint32_t offset = 0; offset < size;) {
        if (progress && !progress(offset, size))
            return std::nullopt;
        const std::uint32_t eip = start + offset;
        sandbox.write32(record.address() + offsetof(BeaDisasmRecord, eip), eip);
        const SandboxCall call = sandbox.callAddress(disasm, {record.address()});
        if (!call.ok())
            return "the call at byte " + std::to_string(offset) + " " + sandboxStatusText(call.status);
        const auto result = static_cast<std::int32_t>(call.value);
        // The engine's end of the listing before the last byte: the listing would be cut short.
        if (result == 0)
            return "the engine ended the listing at byte " + std::to_string(offset) + " of " + std::to_string(size);
        BeaListedLine line;
        line.address = eip;
        if (result < 0 || static_cast<std::uint32_t>(result) > size - offset) {
            line.text = dataLine(bytes[offset]);
        } else {
            line.length = static_cast<std::uint32_t>(result);
            const std::uint32_t available = std::min(size - offset, x86::kMaxInstructionLength);
            x86::Instruction insn;
            x86::decode(bytes.data() + offset, available, eip, insn);
            const std::string text = engineText(sandbox, record.address());
            if (isCodecText(insn, line.length, text)) {
                x86::decode(bytes.data() + offset, available, static_cast<std::uint32_t>(origin.at(offset)), insn);
                line.text = listedLine(insn, *memo);
            } else {
                // An engine that reads the bytes otherwise: its text as it stands, or the bytes as
                // data where the codec's text of the same instruction would not read back.
                char kept[std::max<std::size_t>(sizeof(BeaDisasmRecord::completeInstr) + 1, x86::kMaxListingLineText)];
                line.text.assign(kept, x86::formatEngineListingLine(insn, line.length, text.data(),
                                                                    static_cast<std::uint32_t>(text.size()),
                                                                    x86::kBeaListing, kept, sizeof kept, memo.get()));
            }
        }
        offset += line.length;
        report(line);
    }
    return std::nullopt;
}

std::string appendListingLine(BeaListingTexts& texts, const BeaListedLine& line)
{
    std::string text = line.text + "\r\n";
    texts.listing += text;
    return text;
}
