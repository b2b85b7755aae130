// The second disassembler: one export, _Disasm@4, that decodes the instruction at the record's
// EIP and writes the codec's text of it in the second style (lower case, "h" numbers). A
// freestanding PE32 DLL of the codec: the program writes it into the system folder and runs it in
// its sandbox, where checking that a text assembles back would cost ten times the call; the
// listing makes that check beside it.
#include <cstdint>

#include "engines/bea/bea_engine_record.h"
#include "engines/kept_texts.h"
#include "x86/decoder.h"
#include "x86/formatter.h"

namespace {

constexpr std::int32_t kNothingDecoded = -1;

// Decoding sets every field that formatting reads, so one instruction serves every call: a fresh
// one would be zeroed on every call, and stores are what the sandbox runs slowest.
constinit x86::Instruction decoded;
constinit engines::KeptTexts keptTexts;

} // namespace

extern "C" {

// Exported as "_Disasm@4" (bea_engine.def): the length of the instruction at EIP, its text in
// CompleteInstr, or -1 when no instruction starts there. Nothing says where the caller's bytes
// end, so it reads at most one instruction's longest length from EIP.
std::int32_t __stdcall beaDisasm(BeaDisasmRecord* record)
{
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(static_cast<std::uintptr_t>(record->eip));
    std::uint32_t length = 0;
    if (const char* kept = keptTexts.find(bytes, x86::kMaxInstructionLength, length)) {
        engines::KeptTexts::copyKeptText(record->completeInstr, kept);
        return static_cast<std::int32_t>(length);
    }
    x86::decode(bytes, x86::kMaxInstructionLength, record->eip, decoded);
    if (decoded.status == x86::DecodeStatus::Invalid || decoded.status == x86::DecodeStatus::Truncated) {
        record->completeInstr[0] = 0;
        return kNothingDecoded;
    }
    x86::formatInstruction(decoded, x86::kBeaStyle, record->completeInstr, sizeof record->completeInstr);
    keptTexts.keep(decoded, record->completeInstr);
    return decoded.length;
}

} // extern "C"
