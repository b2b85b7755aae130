// Any byte string decodes, instruction after instruction, without reading past its end, and
// every length is at least 1 and at most 15. With more input at hand than an instruction can
// take, it reads as it does with just 15 bytes: the decoder's short way and its whole way agree.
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
        if (size - pos >= 16) {
            x86::Instruction fifteen;
            x86::decode(data + pos, 15, static_cast<std::uint32_t>(pos), fifteen);
            if (fifteen.status != insn.status || fifteen.length != insn.length || fifteen.form != insn.form)
                std::abort();
        }
        pos += insn.length;
    }
    return 0;
}
