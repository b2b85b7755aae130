#pragma once
#include <cstdint>

#include "x86/instruction.h"
#include "x86/mode.h"

namespace x86 {

// Decodes the instruction at bytes[0..size) placed at `address`, as code of `mode`. Never reads past
// bytes[size-1]. With size >= 1 the result always has length >= 1: Invalid and Truncated give
// length 1 (one data byte), Unknown gives the exact length of an instruction the table lacks.
// With size 0 the result is Truncated with length 0.
DecodeStatus decode(const std::uint8_t* bytes, std::uint32_t size, std::uint64_t address,
                    Instruction& out, Mode mode = Mode::Bits32);

} // namespace x86
