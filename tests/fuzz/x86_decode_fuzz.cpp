// Any byte string decodes, instruction after instruction, without reading past its end, and
// every length is at least 1 and at most 15.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "x86/decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    for (std::size_t pos = 0; pos < size;) {
        x86::Instruction insn;
        x86::decode(data + pos, static_cast<std::uint32_t>(size - pos), static_cast<std::uint32_t>(pos), insn);
        if (insn.length < 1 || insn.length > 15 || insn.length > size - pos)
            std::abort();
        pos += insn.length;
    }
    return 0;
}
