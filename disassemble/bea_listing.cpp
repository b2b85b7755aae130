#include "bea_listing.h"

#include "bytelist/hex_number.h"
#include "engines/bea/bea_engine_record.h"
#include "x86/assembler.h"
#include "x86/decoder.h"
#include "x86/formatter.h"
#include "x86/listing.h"
#include "x86/read_back_memo.h"

#include <algorithm>
#include <array>
#include <cctype>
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

void replaceAll(std::string& text, std::string_view from, std::string_view to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// The listing leaves out "dword ptr " where another operand, or the instruction itself, still says
// the size: where the text without it assembles to the very bytes listed. Elsewhere (mov dword ptr
// [ebp-04h], 00000001h; inc dword ptr [eax]) the text would say nothing of the size and no
// assembler would take it.
void dropDwordPtrWhereSizeIsKnown(std::string& text, std::uint32_t address, std::span<const std::uint8_t> code)
{
    std::string shorter = text;
    replaceAll(shorter, "dword ptr ", "");
    if (shorter.size() == text.size())
        return;
    const x86::AssembleResult back = x86::assembleStatement(
        {shorter.data(), static_cast<std::uint32_t>(shorter.size())}, address, x86::kMasmDialect, {});
    if (back.ok && std::equal(code.begin(), code.end(), back.encoding.bytes, back.encoding.bytes + back.encoding.length))
        text = std::move(shorter);
}

// The line for the instruction the engine decoded as `length` bytes, `insn` as the codec decodes
// them: the engine's text, read from the record, or the codec's line with its words or as data
// (formatEngineListingLine).
std::string layoutKeepingText(const Sandbox32& sandbox, std::uint32_t record, const x86::Instruction& insn,
                              std::uint32_t length, x86::ReadBackMemo& memo)
{
    std::array<char, sizeof(BeaDisasmRecord::completeInstr)> field{};
    sandbox.read(record + offsetof(BeaDisasmRecord, completeInstr),
                 std::span(reinterpret_cast<std::uint8_t*>(field.data()), field.size()));
    const auto fieldLength = static_cast<std::uint32_t>(std::find(field.begin(), field.end(), 0) - field.begin());
    char text[std::max<std::size_t>(sizeof field + 1, x86::kMaxListingLineText)];
    return std::string(text, x86::formatEngineListingLine(insn, length, field.data(), fieldLength, x86::kBeaListing,
                                                          text, sizeof text, &memo));
}

// The target of a relative branch or call among the operands of `insn`, when the engine decoded
// the same instruction.
std::optional<std::uint32_t> relativeTarget(const x86::Instruction& insn, std::uint32_t length)
{
    if (insn.status != x86::DecodeStatus::Ok || insn.length != length)
        return std::nullopt;
    for (unsigned i = 0; i < insn.operandCount; ++i)
        if (insn.operands[i].type == x86::OperandType::Relative)
            return insn.operands[i].imm;
    return std::nullopt;
}

// A number as the MASM dialect writes it: hexadecimal digits and "h", a 0 before a letter.
std::optional<std::uint32_t> suffixedHexValue(std::string_view text)
{
    if (text.size() < 2 || (text.back() != 'h' && text.back() != 'H'))
        return std::nullopt;
    text.remove_suffix(1);
    std::uint64_t value = 0;
    for (char c : text) {
        const std::size_t digit = std::string_view("0123456789ABCDEF").find(static_cast<char>(std::toupper(c)));
        if (digit == std::string_view::npos || (value << 4 | digit) > 0xFFFFFFFFu)
            return std::nullopt;
        value = value << 4 | digit;
    }
    return static_cast<std::uint32_t>(value);
}

// The branch target at the end of `line`, written as `target`, replaced by `offset` in the same
// form, whatever width the old text had.
void rewriteTarget(std::string& line, std::uint32_t target, std::uint32_t offset)
{
    const std::size_t start = line.find_last_of(" ,") + 1;
    if (suffixedHexValue(std::string_view(line).substr(start)) != target)
        return;
    const std::string digits = formatHex8(offset);
    line.replace(start, std::string::npos, (digits.front() > '9' ? "0" : "") + digits + "h");
}

} // namespace

std::optional<std::string> beaEngineListing(Sandbox32& sandbox, std::uint32_t disasm, const ByteList& bytes,
                                            const BeaListingReport& report, const Progress& progress)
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
            x86::Instruction insn;
            x86::decode(bytes.data() + offset, std::min(size - offset, x86::kMaxInstructionLength), eip, insn);
            line.text = layoutKeepingText(sandbox, record.address(), insn, line.length, *memo);
            replaceAll(line.text, " , ", ",");
            dropDwordPtrWhereSizeIsKnown(line.text, eip, std::span(bytes).subspan(offset, line.length));
            line.target = relativeTarget(insn, line.length);
        }
        offset += line.length;
        report(line);
    }
    return std::nullopt;
}

std::string appendListingLine(BeaListingTexts& texts, const BeaListedLine& line)
{
    if (!texts.base)
        texts.base = line.address;
    std::string text = line.text;
    if (line.target)
        rewriteTarget(text, *line.target, *line.target - *texts.base);
    text += "\r\n";
    texts.listing += text;
    return text;
}
