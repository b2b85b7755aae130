#pragma once
// The processor mode code is read and written in: the default operand and address sizes, and
// which registers and instructions there are.
#include <cstdint>

namespace x86 {

enum class Mode : std::uint8_t { Bits16 = 16, Bits32 = 32, Bits64 = 64 };

} // namespace x86
