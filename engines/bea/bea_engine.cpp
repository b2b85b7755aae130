// The second disassembler: one export, _Disasm@4, that decodes the instruction at the record's
// EIP and writes the codec's text of it in the second style (lower case, "h" numbers). A
// freestanding PE32 DLL of the codec: the program writes it into the system folder and runs it in
// its sandbox, where checking that a text assembles back would cost ten times the call; the
// listing makes that check beside it.
#include <cstddef>
#include <cstdint>

#include "x86/decoder.h"
#include "x86/formatter.h"

namespace {

// The caller's record: the fields the engine reads and writes at their fixed places; the rest
// of its 1074 bytes is left as the caller passed it.
struct DisasmRecord {
    std::uint32_t eip;          // the address of the bytes to decode, also their numbering
    std::uint8_t virtualAddr[8];
    std::uint32_t securityBlock;
    char completeInstr[256];
};
static_assert(offsetof(DisasmRecord, eip) == 0);
static_assert(offsetof(DisasmRecord, virtualAddr) == 4);
static_assert(offsetof(DisasmRecord, securityBlock) == 12);
static_assert(offsetof(DisasmRecord, completeInstr) == 16);

constexpr std::int32_t kNothingDecoded = -1;

// The texts of instructions that follow from their bytes alone (all but relative branches and
// calls), kept by their bytes for as long as the engine is loaded: real code repeats most of its
// instructions, and in the sandbox a lookup costs a fraction of the formatting.
struct KeptText {
    std::uint8_t length;  // of the instruction; 0 for an empty slot
    std::uint8_t bytes[x86::kMaxInstructionLength];
    char text[112];
};
constexpr std::uint32_t kKeptTexts = 8192;
KeptText keptTexts[kKeptTexts];

KeptText& slotFor(const x86::Instruction& insn)
{
    std::uint32_t hash = 2166136261u;
    for (unsigned i = 0; i < insn.length; ++i)
        hash = (hash ^ insn.bytes[i]) * 16777619u;
    return keptTexts[hash % kKeptTexts];
}

bool sameBytes(const KeptText& kept, const x86::Instruction& insn)
{
    if (kept.length != insn.length)
        return false;
    for (unsigned i = 0; i < insn.length; ++i)
        if (kept.bytes[i] != insn.bytes[i])
            return false;
    return true;
}

bool followsFromBytes(const x86::Instruction& insn)
{
    for (unsigned i = 0; i < insn.operandCount; ++i)
        if (insn.operands[i].type == x86::OperandType::Relative)
            return false;
    return true;
}

void copyText(char* to, const char* from, std::uint32_t room)
{
    for (std::uint32_t i = 0; i + 1 < room && from[i] != 0; ++i, ++to)
        *to = from[i];
    *to = 0;
}

// The text of `insn` into `out`.
void instructionText(const x86::Instruction& insn, char* out, std::uint32_t room)
{
    if (!followsFromBytes(insn)) {
        x86::formatInstruction(insn, x86::kBeaStyle, out, room);
        return;
    }
    KeptText& kept = slotFor(insn);
    if (sameBytes(kept, insn)) {
        copyText(out, kept.text, room);
        return;
    }
    const std::uint32_t length = x86::formatInstruction(insn, x86::kBeaStyle, out, room);
    if (length >= sizeof kept.text)
        return;
    kept.length = insn.length;
    for (unsigned i = 0; i < insn.length; ++i)
        kept.bytes[i] = insn.bytes[i];
    copyText(kept.text, out, sizeof kept.text);
}

} // namespace

extern "C" {

// Exported as "_Disasm@4" (bea_engine.def): the length of the instruction at EIP, its text in
// CompleteInstr, or -1 when no instruction starts there. Nothing says where the caller's bytes
// end, so it reads at most one instruction's longest length from EIP.
std::int32_t __stdcall beaDisasm(DisasmRecord* record)
{
    x86::Instruction insn;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(static_cast<std::uintptr_t>(record->eip));
    x86::decode(bytes, x86::kMaxInstructionLength, record->eip, insn);
    if (insn.status == x86::DecodeStatus::Invalid || insn.status == x86::DecodeStatus::Truncated) {
        record->completeInstr[0] = 0;
        return kNothingDecoded;
    }
    instructionText(insn, record->completeInstr, sizeof record->completeInstr);
    return insn.length;
}

} // extern "C"
