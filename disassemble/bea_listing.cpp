#include "bea_listing.h"

#include "assemble/hex_number.h"
#include "x86/decoder.h"
#include "x86/formatter.h"
#include "x86/listing.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

// The DISASM record: 1074 bytes, zeroed once per listing; the engine reads EIP and writes the
// instruction's text into CompleteInstr.
constexpr std::uint32_t kRecordSize = 1074;
constexpr std::uint32_t kEipField = 0;
constexpr std::uint32_t kCompleteInstrField = 16;
constexpr std::uint32_t kCompleteInstrSize = 256;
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

std::string completeInstr(const Sandbox32& sandbox, std::uint32_t record)
{
    std::array<std::uint8_t, kCompleteInstrSize> field{};
    sandbox.read(record + kCompleteInstrField, field);
    return std::string(field.begin(), std::find(field.begin(), field.end(), 0));
}

// The engine's text, or the codec's data line where the text would assemble back to another
// length (a prefix or a form that no statement can ask for), so that the listing keeps its layout
// when it is assembled again. The check is made here with the codec itself: inside the sandbox it
// would cost ten times the whole call.
std::string layoutKeepingText(std::string engineText, std::uint32_t length, const std::uint8_t* bytes,
                              std::uint32_t available, std::uint32_t address)
{
    x86::Instruction insn;
    x86::decode(bytes, std::min(available, x86::kMaxInstructionLength), address, insn);
    if (insn.status != x86::DecodeStatus::Ok || insn.length != length || x86::readsBackAlike(insn, x86::kBeaListing))
        return engineText;
    char text[x86::kMaxInstructionText];
    return std::string(text, x86::formatListingLine(insn, x86::kBeaListing, text, sizeof text));
}

// The target of a relative branch or call among the instruction's operands.
std::optional<std::uint32_t> relativeTarget(const ByteList& bytes, std::uint32_t address)
{
    x86::Instruction insn;
    x86::decode(bytes.data(), static_cast<std::uint32_t>(bytes.size()), address, insn);
    if (insn.status != x86::DecodeStatus::Ok)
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
                                            const BeaListingReport& report)
{
    if (bytes.empty())
        return std::nullopt;
    const auto size = static_cast<std::uint32_t>(bytes.size());
    const SandboxBlock copy(sandbox, size + kZeroTail);
    const SandboxBlock record(sandbox, kRecordSize);
    if (copy.address() == 0 || record.address() == 0 || !sandbox.write(copy.address(), bytes))
        return "the sandbox has no room for " + std::to_string(size) + " bytes";
    const std::uint32_t start = copy.address();

    for (std::uint32_t offset = 0; offset < size;) {
        const std::uint32_t eip = start + offset;
        sandbox.write32(record.address() + kEipField, eip);
        const SandboxCall call = sandbox.callAddress(disasm, {record.address()});
        if (!call.ok())
            return "the call at byte " + std::to_string(offset) + " " + sandboxStatusText(call.status);
        const auto result = static_cast<std::int32_t>(call.value);
        if (result == 0)
            return std::nullopt;
        std::string text;
        std::uint32_t length = 1;
        if (result < 0 || static_cast<std::uint32_t>(result) > size - offset) {
            text = dataLine(bytes[offset]);
        } else {
            length = static_cast<std::uint32_t>(result);
            text = layoutKeepingText(completeInstr(sandbox, record.address()), length, bytes.data() + offset,
                                     size - offset, eip);
            replaceAll(text, " , ", ",");
            replaceAll(text, "dword ptr ", "");
        }
        const ByteList instructionBytes(bytes.begin() + offset, bytes.begin() + offset + length);
        offset += length;
        report(formatHex8(start + offset), text, formatHexByteList(instructionBytes));
    }
    return std::nullopt;
}

std::string appendListingLine(BeaListingTexts& texts, std::string_view address, std::string_view instruction,
                              std::string_view bytes)
{
    const ByteList instructionBytes = parseByteListText(bytes).bytes;
    const std::uint32_t instructionAddress = parseHexNumber(address) - static_cast<std::uint32_t>(instructionBytes.size());
    if (texts.addresses.empty())
        texts.base = instructionAddress;
    texts.addresses.append(address).append("\r\n");

    std::string line(instruction);
    if (const auto target = relativeTarget(instructionBytes, instructionAddress))
        rewriteTarget(line, *target, *target - texts.base);
    line += "\r\n";
    texts.listing += line;
    return line;
}
