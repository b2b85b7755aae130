#pragma once
// Where code is read and written: its mode, and the address of its first byte, from which
// relative branches, "$" and every listed address count.
#include "x86/mode.h"

#include <cstdint>

namespace x86 {

struct CodeOrigin {
    Mode mode = Mode::Bits32;
    std::uint64_t address = 0;

    // The address of the byte `offset` bytes after the first, wrapping as the mode's instruction
    // pointer does.
    constexpr std::uint64_t at(std::uint64_t offset) const
    {
        const std::uint64_t sum = address + offset;
        switch (mode) {
        case Mode::Bits16:
            return sum & 0xFFFF;
        case Mode::Bits32:
            return sum & 0xFFFFFFFF;
        case Mode::Bits64:
            break;
        }
        return sum;
    }

    bool operator==(const CodeOrigin&) const = default;
};

} // namespace x86
