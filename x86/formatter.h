#pragma once
// One formatter; the two listing styles are presets of its options.
#include <cstdint>

#include "x86/instruction.h"

namespace x86 {

struct FormatStyle {
    bool upperCase;        // MOV EAX,... / mov eax,...
    bool hexSuffix;        // numbers as 0FFh (leading 0 before a letter) instead of FF
    bool spaceAfterComma;  // "mov eax, ecx"
    bool padNumbers;       // immediates and displacements to their field width: 08h, 00000001h
    // CALL NEAR 00401000: the built-in engine's statements read "call" and eight hexadecimal
    // digits as a call through EAX to that address, so a listed relative call says NEAR.
    bool nearCalls;
};

// The built-in engine: MOV EAX,DWORD PTR [EBP+8]; JMP 00401000; CALL NEAR 00401000.
inline constexpr FormatStyle kBuiltinStyle{true, false, false, false, true};
// The second disassembler: mov eax, dword ptr [ebp+08h]; jmp 00401000h.
inline constexpr FormatStyle kBeaStyle{false, true, true, true, false};

// Writes the text of `insn` into out (zero-terminated when capacity allows) and returns its
// length without the zero. A text longer than capacity-1 is cut. Unknown, Invalid and Truncated
// instructions come out as data bytes: "DB E8" / "db 0E8h".
std::uint32_t formatInstruction(const Instruction& insn, const FormatStyle& style, char* out,
                                std::uint32_t capacity);

// Room that is always enough for one instruction's text.
inline constexpr std::uint32_t kMaxInstructionText = 160;

} // namespace x86
